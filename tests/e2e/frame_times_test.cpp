#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::runProgram;
using testing_support::TempDir;

// What the benchmark reads: one line per frame that ran, as many floor frames, the palette
// swaps, and the clock at the end of the first frame. Only the shape is checked here; the
// figures themselves belong to the benchmark.
TEST(FrameTimes, WritesEveryFrameTheFloorAndTheSwaps) {
  TempDir t;
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "40", "--seed", "1",
                       "--save-dir", t.file("save"), "--frame-times", t.file("times.txt")});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream in(testing_support::readText(t.file("times.txt")));
  std::string kind;
  int frames = 0, floor = 0, swaps = 0, starts = 0;
  while (in >> kind) {
    double value = -1;
    in >> value;
    EXPECT_GE(value, 0) << kind;
    if (kind == "frame") ++frames;
    if (kind == "floor") ++floor;
    if (kind == "swap") ++swaps;
    if (kind == "first-frame-end-ns") ++starts;
  }
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(frames, 40);
  EXPECT_EQ(floor, 40);
  EXPECT_EQ(swaps, 1000);
}

}  // namespace
