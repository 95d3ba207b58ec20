/*
 * Gives each script test a canvas of its own and short ways to load motions, place objects, draw
 * maps, hold keys and run the interpreter. The stage is opened before the canvas is made, and
 * TearDown passes the canvas to its close. Objects and keys stay as they are between runs, so a
 * test that loops must place and release them itself.
 */
#include "world/script/script_fixture.h"

#include "formats/motion_source.h"
#include "world/record/data_files.h"

namespace world_test {

void ScriptTest::SetUp() {
  stage.open();
  canvas = std::make_unique<MyCanvas>();
  canvas->objectLimit = world::kPlacements;
  canvas->volumeLevel = 0;
  canvas->keyInput.reset(0);
}

void ScriptTest::motions(const std::string& source) {
  formats::MotionPack pack;
  std::vector<std::string> errors;
  const bool ok = formats::assembleMotions({{"test.vms", source}}, pack, errors);
  ASSERT_TRUE(ok) << (errors.empty() ? std::string("?") : errors.front());
  ASSERT_TRUE(world::readMotionPack(*canvas, formats::writeMotionPack(pack)));
}

world::ObjectRecord& ScriptTest::put(int slot, int motion, int x, int y) {
  world::ObjectRecord& o = canvas->objects[slot];
  // Clearing first lets a test reuse a slot with nothing carried over from the case before.
  o.clear();
  o.motion() = motion;
  o.x() = x;
  o.y() = y;
  return o;
}

void ScriptTest::drawMap(const std::vector<std::string>& rows) {
  const int width = static_cast<int>(rows.front().size());
  // Four empty rows lie above the drawing, so rows[r] starts at world y 16 * r. No row may be
  // shorter than the first, which sets the width.
  const int height = static_cast<int>(rows.size()) + 4;
  canvas->mapWidth = width;
  canvas->mapHeight = height;
  canvas->mapCells.fill(0);
  // Each tile's attribute equals its number, so the tile chosen for a character below also fixes
  // how it behaves.
  for (int t = 0; t < 256; ++t) canvas->tileAttr[t] = static_cast<std::uint8_t>(t);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < width; ++c) {
      int tile = 0;
      switch (rows[r][c]) {
        case '#':
          tile = 1;
          break;
        case '=':
          tile = 2;
          break;
        case '^':
          tile = 4;
          break;
        case 'B':
          tile = 5;
          break;
        case 'g':
          tile = 11;
          break;
        default:
          break;
      }
      canvas->mapCells[(r + 4) * width + c] = static_cast<std::uint8_t>(tile);
    }
  }
}

void ScriptTest::TearDown() { stage.close(canvas); }

void ScriptTest::press(int code) {
  canvas->keyInput._keyPressed(code);
  canvas->keyInput.update();
}

void ScriptTest::release(int code) {
  canvas->keyInput._keyReleased(code);
  canvas->keyInput.update();
}

void ScriptTest::run(int slot, int frames) {
  for (int f = 0; f < frames; ++f) canvas->RunScript(slot);
}

}  // namespace world_test
