#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::runProgram;
using testing_support::TempDir;

// What the benchmark reads: one line per frame that ran, one present per frame (its moment
// on the monotonic clock, in order, and the frame interval in force), as many floor frames,
// the palette swaps, and the clock at the end of the first frame. Only the shape is checked
// here; the figures themselves belong to the benchmark.
TEST(FrameTimes, WritesEveryFrameItsPresentTheFloorAndTheSwaps) {
  TempDir t;
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "40", "--seed", "1",
                       "--save-dir", t.file("save"), "--frame-times", t.file("times.txt")});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream in(testing_support::readText(t.file("times.txt")));
  int frames = 0, floor = 0, swaps = 0, starts = 0, presents = 0, keys = 0;
  long long lastPresent = 0;
  for (std::string text; std::getline(in, text);) {
    std::istringstream line(text);
    std::string kind;
    double value = -1;
    line >> kind >> value;
    EXPECT_GE(value, 0) << text;
    if (kind == "frame") ++frames;
    if (kind == "floor") ++floor;
    if (kind == "swap") ++swaps;
    if (kind == "first-frame-end-ns") ++starts;
    if (kind == "key-shown-ns") ++keys;
    if (kind == "present-ns") {
      ++presents;
      const long long ns = std::stoll(text.substr(text.find(' ') + 1));
      EXPECT_GT(ns, lastPresent) << text;
      lastPresent = ns;
      double interval = 0;
      line >> interval;
      EXPECT_GT(interval, 0) << text;
    }
  }
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(frames, 40);
  EXPECT_EQ(presents, 40);
  EXPECT_EQ(keys, 0) << "a headless run reads no key from a window";
  EXPECT_EQ(floor, 40);
  EXPECT_EQ(swaps, 1000);
}

}  // namespace
