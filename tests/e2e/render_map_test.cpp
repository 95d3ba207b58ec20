// vantor-render-map on the built pack: one map to one picture as wide as the map, a stage
// to one picture per map of its run, and operands that do not fit refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/map_pack.h"
#include "formats/png_read.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::binPath;
using testing_support::runProgram;
using testing_support::TempDir;

TEST(RenderMap, AMapBecomesAPictureOfWhatPlayShows) {
  TempDir t;
  auto r = runProgram(
      {binPath("vantor-render-map"), "--data", VANTOR_DATA_DIR, "1", t.file("map-1.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  formats::Bytes png, pack;
  ASSERT_TRUE(formats::readFile(t.file("map-1.png"), png));
  ASSERT_TRUE(formats::readFile(std::string(VANTOR_DATA_DIR) + "/map/map.pac", pack));
  std::vector<formats::MapRecord> maps;
  std::string error;
  ASSERT_TRUE(formats::readMapPack(pack, maps, error)) << error;
  formats::PngInfo info;
  ASSERT_TRUE(formats::inspectPNG(png, info, error)) << error;
  // A cell is 16 pixels wide and the picture is one column short of the map: a map 18 cells wide
  // gives 17 * 16 = 272. The records are indexed by map number, so maps[1] is the map asked for.
  EXPECT_EQ(info.width, (maps[1].width - 1) * 16);
  // The height is fixed at 15 cells of 16 pixels and is not taken from the map's record.
  EXPECT_EQ(info.height, 240);
}

TEST(RenderMap, AStageBecomesOnePicturePerMapOfItsRun) {
  TempDir t;
  auto r = runProgram({binPath("vantor-render-map"), "--data", VANTOR_DATA_DIR, "--stage", "15",
                       t.file("stage15")});
  ASSERT_EQ(r.status, 0) << r.err;
  // Stage 15 is maps 178 to 182. Checking that 183 is absent as well catches a run that goes one
  // map too far.
  for (int m = 178; m <= 182; ++m)
    EXPECT_TRUE(std::filesystem::exists(t.file("stage15/map-" + std::to_string(m) + ".png"))) << m;
  EXPECT_FALSE(std::filesystem::exists(t.file("stage15/map-183.png")));
}

TEST(RenderMap, OperandsThatDoNotFitAreRefused) {
  TempDir t;
  struct Row {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  // Status 2 is for operands wrong in themselves, such as a stage above 15 or a map that is no
  // number. Status 1 is for a well-formed map number that the pack does not hold.
  const Row rows[] = {
      {{"--stage", "3", t.file("a"), t.file("b")}, 2, "--stage takes one operand"},
      {{t.file("a")}, 2, "MAP and OUT.png are needed"},
      {{"--stage", "16", t.file("a")}, 2, "--stage"},
      {{"x", t.file("a.png")}, 2, "MAP 'x' is not a map number"},
      {{"250", t.file("a.png")}, 1, "map 250 is not in the map pack"},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = {binPath("vantor-render-map"), "--data", VANTOR_DATA_DIR};
    args.insert(args.end(), row.args.begin(), row.args.end());
    auto r = runProgram(args);
    // Adds the row's expected text to any failure below, since the checks do not otherwise tell
    // which row was running.
    SCOPED_TRACE(row.says);
    EXPECT_EQ(r.status, row.status) << r.err;
    EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
  }
}

}  // namespace
