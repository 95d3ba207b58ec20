/*
 * Sets up a canvas without a window for the script tests and gives them short ways to fill it.
 * Motion source is assembled, written out as pack bytes and read back by the loader, so a test
 * runs what a data file would give. A test loads its motions first, then places objects, draws a
 * map or holds keys, and runs one object's script at a time. TearDown undoes the shared state that
 * SetUp put in place.
 */
#include "world/script_fixture.h"

#include "app/game_manager.h"
#include "app/lib_display.h"
#include "formats/motion_source.h"
#include "handset/render_manager.h"
#include "platform/engine/files.h"
#include "platform/engine/ref.h"
#include "support/headless_view.h"
#include "world/data_files.h"

namespace world_test {

void ScriptTest::SetUp() {
  testing_support::ensureHeadlessView();
  kelp_lib::Lib_Display::getInstance()->visibleSize = engine::Director::instance().visibleSize();
  engine::FileUtils::instance().setDataDirectory(data_.path());
  engine::FileUtils::instance().setWritableDirectory(save_.path());
  layer_ = engine::Layer::create();
  // The fixture's own reference, given back in TearDown, so the layer outlives a drain of the
  // autorelease pool.
  layer_->retain();
  kelp_lib::Lib_GameManager::game_layer = layer_;
  // Report counts are not part of the canvas and would carry over from an earlier test.
  world::checked::resetForTest();
  canvas = std::make_unique<MyCanvas>();
  canvas->objectLimit = world::kPlacements;
  canvas->volumeLevel = 0;
  canvas->keyInput.reset(0);
}

void ScriptTest::motions(const std::string& source) {
  formats::MotionPack pack;
  std::vector<std::string> errors;
  const bool ok = formats::assembleMotions({{"test.vms", source}}, pack, errors);
  // A failed assertion leaves only this function. A caller that must not go on without its pack
  // has to wrap the call in ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(ok) << (errors.empty() ? std::string("?") : errors.front());
  ASSERT_TRUE(world::readMotionPack(*canvas, formats::writeMotionPack(pack)));
}

world::ObjectRecord& ScriptTest::put(int slot, int motion, int x, int y) {
  world::ObjectRecord& o = canvas->objects[slot];
  // Wipes what an earlier use of the slot left, such as step and counter. The reference is to the
  // slot itself, so one taken before a second put sees the new object.
  o.clear();
  o.motion() = motion;
  o.x() = x;
  o.y() = y;
  return o;
}

void ScriptTest::drawMap(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be at least one row and none may be shorter. Three
  // rows of 22 give a map of 22 by 7, and the second character of the first row lands in cell 4 *
  // 22 + 1 = 89.
  const int width = static_cast<int>(rows.front().size());
  const int height = static_cast<int>(rows.size()) + 4;
  canvas->mapWidth = width;
  canvas->mapHeight = height;
  canvas->mapCells.fill(0);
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

void ScriptTest::TearDown() {
  kelp_lib::Lib_Render_Manager::getInstance()->clear();
  canvas.reset();
  // Cleared before the release, so the shared pointer does not outlast the layer.
  kelp_lib::Lib_GameManager::game_layer = nullptr;
  if (layer_ != nullptr) layer_->release();
  engine::AutoreleasePool::instance().drain();
}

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
