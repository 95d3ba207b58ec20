// The rooms whose water moves draw the view shifted down by the water's offset and, under
// it, the map's lower part in its place. Were the band the map's top instead, the foot of
// the screen would repeat the rows shown at the offset: the sky where the walkway is.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/files.h"
#include "support/dump_fields.h"
#include "support/picture_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

constexpr int kWaterOffsetVar = 82;
constexpr int kShotFrame = 120;

struct MovingWaterRoom {
  const char* warp;
  int bandTop;  // the screen row the band in place starts at
};
constexpr MovingWaterRoom kRooms[] = {{"1:23", 128}, {"1:25", 128}, {"7:88", 192}};

// Whether the screen's rows from `a` and from `b` are the same for `rows` rows.
bool sameRows(const engine::Bitmap& shot, int a, int b, int rows) {
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (shot.pixel(x, a + y) != shot.pixel(x, b + y)) return false;
  return true;
}

TEST(MovingWaterRooms, DrawTheMapsLowerPartInPlaceUnderTheShiftedView) {
  for (const MovingWaterRoom& room : kRooms) {
    const char* map = room.warp;
    TempDir t;
    const std::string shot = t.file("shot.png");
    const std::string dump = t.file("dump.json");
    const std::string at = "@" + std::to_string(kShotFrame);
    const auto r = testing_support::runProgram(
        {testing_support::gamePath(), "--headless", "--seed", "1", "--warp", map, "--frames",
         std::to_string(kShotFrame + 1), "--save-dir", t.file("save"), "--screen-shot", shot + at,
         "--dump-state", dump + at});
    ASSERT_EQ(r.status, 0) << r.err;
    const engine::Bitmap picture = testing_support::readPicture(shot);
    ASSERT_EQ(picture.width, 240) << map;
    const auto text = engine::FileUtils::readFile(dump);
    ASSERT_TRUE(text) << map;
    const int offset = testing_support::dumpItem(std::string(text->begin(), text->end()),
                                                 "scriptVars", kWaterOffsetVar);
    ASSERT_TRUE(offset >= 0 && offset < room.bandTop) << map << " " << offset;
    EXPECT_FALSE(sameRows(picture, room.bandTop, offset, 16)) << map;
  }
}

}  // namespace
