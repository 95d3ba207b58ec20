// The map picture on a fixture pack: tiles where play shows them, objects at their
// placements in their first frames (through a motion that only branches, too), a marker for
// an object that draws nothing, the player at the start, and the exits' targets.
#include "formats/map_render.h"

#include <gtest/gtest.h>

#include "formats/motion_source.h"
#include "formats/png_write.h"
#include "support/temp_dir.h"

// Its own namespace: the test files are compiled as one unit.
namespace map_render_test {
namespace {

using testing_support::TempDir;

using Colour = std::array<uint8_t, 4>;
// Red, blue, cyan and green are painted into the fixture's pictures; black, magenta, yellow and
// white are not, so finding one of those shows what the renderer adds itself.
constexpr Colour kRed = {255, 0, 0, 255}, kBlue = {0, 0, 255, 255}, kCyan = {0, 255, 255, 255},
                 kGreen = {0, 255, 0, 255}, kBlack = {0, 0, 0, 255}, kMagenta = {255, 0, 255, 255},
                 kYellow = {255, 230, 0, 255}, kWhite = {255, 255, 255, 255};

// Each box is x, y, width, height on a transparent ground, and must fit inside w by h because
// nothing clips it. A failed ASSERT here ends only this helper, not the test that called it.
void writePng(const TempDir& t, int n, int w, int h,
              const std::vector<std::pair<std::array<int, 4>, Colour>>& boxes) {
  std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, 0), png;
  for (const auto& [box, c] : boxes)
    for (int y = box[1]; y < box[1] + box[3]; ++y)
      for (int x = box[0]; x < box[0] + box[2]; ++x)
        std::copy(c.begin(), c.end(), rgba.begin() + long((size_t(y) * size_t(w) + size_t(x)) * 4));
  std::string error;
  ASSERT_TRUE(formats::writeRGBAPNG(png, w, h, rgba, error)) << error;
  t.write("png/" + std::to_string(n) + ".png", std::string(png.begin(), png.end()));
}

formats::MapRecord room(int width, uint8_t picture) {
  formats::MapRecord r;
  r.width = width;
  r.height = 20;
  r.tilePicture = picture;
  r.cells.assign(size_t(width) * 20, 0);
  // Cell value 1 picks the second 16-pixel tile of the picture, the one writePack paints red.
  for (int x = 0; x < width; ++x) r.cells[size_t(16 * width + x)] = 1;
  r.startX = 48;
  r.startY = 224;
  return r;
}

// Map 1 opens stage 0 with tile picture 6; map 2 names picture 7, which play draws from the
// slot that holds map 1's.
void writePack(const TempDir& t) {
  std::vector<formats::MapRecord> maps = {room(18, 6), room(20, 6), room(18, 7)};
  // An exit byte holds the target map plus one, which leaves 0 for no exit.
  maps[1].exits[formats::kExitLeft] = 1;   // map 0
  maps[1].exits[formats::kExitRight] = 3;  // map 2
  const formats::Bytes pack = formats::writeMapPack(maps);
  t.write("map/map.pac", std::string(pack.begin(), pack.end()));

  std::vector<formats::Placement> placements(8);
  for (formats::Placement& p : placements) p.map = -1;
  // The fields are map, x, y, motion, flags and first slot; x is the middle of the object's frame
  // and y the line just under it.
  placements[1] = {1, 100, 192, 300, 0, 1};
  placements[2] = {1, 200, 192, 301, 0, 1};
  placements[3] = {1, 250, 100, 303, 0, 1};
  placements[4] = {0, 150, 192, 300, 0, 1};
  const formats::Bytes list = formats::writePlacements(placements);
  t.write("bin/haichi.d", std::string(list.begin(), list.end()));

  // Motion 301 has no frame of its own and goes to 302 whichever way its comparison falls, so the
  // frame found does not depend on the field's value. Motion 303 has no move at all, which is the
  // case that needs a marker.
  formats::MotionPack motions;
  std::vector<std::string> errors;
  ASSERT_TRUE(formats::assembleMotions({{"m.vms",
                                         "motion 300\n  move img=20 frames=1 src=0,0 size=16,16\n"
                                         "motion 301\n  cmpfield field=4 less=302 equal=302 "
                                         "greater=302\n"
                                         "motion 302\n  move img=20 frames=1 src=16,0 size=8,8 "
                                         "off=2,0\n"
                                         "motion 303\n  flags class=60\n"}},
                                       motions, errors))
      << errors[0];
  const formats::Bytes script = formats::writeMotionPack(motions);
  t.write("bin/allscript.d", std::string(script.begin(), script.end()));

  writePng(t, 6, 256, 32, {{{16, 0, 16, 16}, kRed}});
  writePng(t, 20, 32, 16, {{{0, 0, 16, 16}, kBlue}, {{16, 0, 8, 8}, kCyan}});
  // A single green pixel stands for the player's feet, and the clear rest of the picture lets the
  // floor show through. Picture 7 is not written, so it cannot be the source of map 2's floor.
  writePng(t, 2, 32, 32, {{{16, 23, 1, 1}, kGreen}});
}

Colour pixel(const formats::RgbaPicture& p, int x, int y) {
  const uint8_t* c = p.at(x, y);
  return {c[0], c[1], c[2], c[3]};
}

TEST(MapRender, DrawsTilesObjectsStartAndExitsWherePlayShowsThem) {
  TempDir t;
  writePack(t);
  formats::MapRenderer renderer;
  std::string error;
  ASSERT_TRUE(renderer.load(t.path(), error)) << error;
  formats::RgbaPicture p;
  ASSERT_TRUE(renderer.render(1, p, error)) << error;
  EXPECT_EQ(p.width, 19 * 16);   // columns 1..19
  EXPECT_EQ(p.height, 15 * 16);  // rows 4..18
  struct Spot {
    const char* what;
    int x, y;
    Colour colour;
  };
  // The view starts at column 1, row 4, so floor row 16 begins at y (16 - 4) * 16 = 192. The
  // 16-pixel frame placed at 100,192 covers x 92 to 107 and y 176 to 191; the branch's 8-pixel
  // frame placed at 200 starts at 200 - 4 + 2 = 198. Air is probed at y 151 to stay clear of the
  // player's frame, whose corner is at y 168.
  const Spot spots[] = {
      {"the floor, row 16", 40, 192, kRed},
      {"air above the floor", 40, 191 - 40, kBlack},
      {"the object's frame, left edge", 92, 184, kBlue},
      {"just left of the frame", 91, 184, kBlack},
      {"the frame's bottom row", 107, 191, kBlue},
      {"just below the frame: the floor", 107, 192, kRed},
      {"the branch's frame, moved by its offset", 198, 184, kCyan},
      {"just left of the branch's frame", 197, 184, kBlack},
      {"the marker of an object without a frame", 245, 89, kMagenta},
      {"another map's object is not drawn", 150, 184, kBlack},
      {"the player's feet at the start", 40, 191, kGreen},
      {"the start frame's corner", 24, 168, kYellow},
      {"the left exit's arrow", 6, 115, kWhite},
      {"the right exit's target", 288, 115, kWhite},
  };
  for (const Spot& s : spots) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(pixel(p, s.x, s.y), s.colour);
  }

  // Map 2's picture 7 is the stage's slot: its floor comes from map 1's picture.
  ASSERT_TRUE(renderer.render(2, p, error)) << error;
  EXPECT_EQ(pixel(p, 40, 192), kRed);
  EXPECT_FALSE(renderer.render(3, p, error));
  EXPECT_NE(error.find("map 3 is not in the map pack (maps 0..2)"), std::string::npos) << error;
}

TEST(MapRender, ALoadNamesTheFileItMisses) {
  TempDir t;
  formats::MapRenderer renderer;
  std::string error;
  EXPECT_FALSE(renderer.load(t.path(), error));
  // The error gives the path relative to the data folder, so it does not vary with the temporary
  // folder's name.
  EXPECT_EQ(error, "map/map.pac: missing");
}

TEST(MapRender, AStagesRunEndsWhereTheNextBegins) {
  struct Run {
    int stage, first, last;  // first -1: empty
  };
  // Both ends count, so stage 7 has 93 - 85 + 1 = 9 maps. Stages 7 and 8 meet at 93 and 94, and -1
  // and 16 lie just outside the stages.
  const Run runs[] = {{-1, -1, -1}, {0, 1, 16},     {7, 85, 93},
                      {8, 94, 102}, {15, 178, 182}, {16, -1, -1}};
  for (const Run& r : runs) {
    SCOPED_TRACE(r.stage);
    const std::vector<int> run = formats::stageMapRun(r.stage);
    if (r.first < 0) {
      EXPECT_TRUE(run.empty());
      continue;
    }
    // The size has to hold before front and back are read, since neither may be called on an empty
    // vector.
    ASSERT_EQ(run.size(), size_t(r.last - r.first + 1));
    EXPECT_EQ(run.front(), r.first);
    EXPECT_EQ(run.back(), r.last);
  }
}

}  // namespace
}  // namespace map_render_test
