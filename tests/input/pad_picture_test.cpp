/*
 * Draws the pad through the real engine into a headless view and judges single pixels: buttons
 * must show where touches land, a hidden pad must leave the picture alone yet still answer
 * touches, and the layout chooser must mark the chosen cell. The fixture puts the view, scene,
 * layer and data directory in place before the base fixture's set-up and undoes them after its
 * tear-down. Most colour checks compare channels with each other instead of naming exact values.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_manager.h"
#include "app/lib_display.h"
#include "pad_fixture.h"
#include "platform/anim/anim_library.h"
#include "platform/engine/files.h"
#include "platform/engine/texture.h"
#include "support/headless_view.h"

namespace {

// The pad drawn by the engine in a headless view, with the data pack the build writes.
class PadPictureTest : public PadTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(std::string(VANTOR_DATA_DIR) + "/pad/vantor_ui.ssbp"))
        << "build the data pack first (the vantor_pack_data target)";
    testing_support::ensureHeadlessView();
    // An ASSERT that fails inside a helper returns from that helper only, so the failure is looked
    // for here before a scene is built on a view that may not exist.
    if (HasFatalFailure()) return;
    scene_ = engine::Scene::create();
    engine::Director::instance().runWithScene(scene_);
    layer_ = engine::Layer::create();
    scene_->addChild(layer_);
    kelp_lib::Lib_GameManager::game_layer = layer_;
    oldDir_ = engine::FileUtils::instance().dataDirectory();
    engine::FileUtils::instance().setDataDirectory(VANTOR_DATA_DIR);
    // The library is shared by the whole process, so it is emptied here and again in TearDown to
    // keep one test's entries out of the next.
    anim::Library::instance().clear();
    PadTest::SetUp();
  }
  void TearDown() override {
    PadTest::TearDown();
    anim::Library::instance().clear();
    kelp_lib::Lib_GameManager::game_layer = nullptr;
    engine::FileUtils::instance().setDataDirectory(oldDir_);
    // Drained before the view goes, so that objects waiting in the pool are released while it
    // still exists.
    engine::AutoreleasePool::instance().drain();
    engine::Director::instance().destroyView();
  }

  // The colour at a design point (y up) after drawing a frame, as 0xRRGGBBAA.
  std::uint32_t at(int x, int y) {
    engine::Director::instance().drawFrame();
    engine::Bitmap screen;
    EXPECT_TRUE(engine::Director::instance().readScreen(screen));
    // Bitmap rows count down from the top, so design y 60 is row 720 - 1 - 60 = 659.
    return screen.pixel(x, 720 - 1 - y);
  }
  static int red(std::uint32_t c) { return int(c >> 24); }
  static int green(std::uint32_t c) { return int((c >> 16) & 0xFF); }
  static int blue(std::uint32_t c) { return int((c >> 8) & 0xFF); }

 private:
  engine::Scene* scene_ = nullptr;
  engine::Layer* layer_ = nullptr;
  std::string oldDir_;
};

TEST_F(PadPictureTest, GamePadButtonsAreDrawnWhereTheyAreTouched) {
  // Taken before the pad is switched on. It also stands for the background at other points, which
  // relies on the bare scene being one colour.
  const std::uint32_t empty = at(1174, 100);
  pad->set(2);
  input::setPadVisibilityMode(input::PadVisibility::Show);
  frame();
  const std::uint32_t jump = at(1174, 60);  // below the icon, inside the green disc
  EXPECT_NE(jump, empty);
  EXPECT_GT(green(jump), red(jump));
  EXPECT_GT(green(jump), blue(jump));
  const std::uint32_t shot = at(1088, 213);  // orange
  EXPECT_GT(red(shot), blue(shot));
  const std::uint32_t weapon = at(1173, 369);  // blue
  EXPECT_GT(blue(weapon), red(weapon));
  const std::uint32_t upArrow = at(141, 272);  // the light arrow on the up arm
  EXPECT_GT(red(upArrow), 140);
  EXPECT_NE(at(60, 178), empty) << "the cross's left arm";
}

TEST_F(PadPictureTest, HiddenPadDrawsNothingButStillWorks) {
  const std::uint32_t empty = at(1174, 60);
  pad->set(2);
  input::setPadVisibilityMode(input::PadVisibility::Hide);
  down(0, 1174, 100);
  EXPECT_EQ(frame(), pad_bits::Jump);
  EXPECT_EQ(at(1174, 60), empty);
  EXPECT_EQ(at(141, 272), empty);
}

TEST_F(PadPictureTest, ChooserHighlightsTheChosenLayout) {
  const float h = kelp_lib::Lib_Display::getInstance()->visibleSize.height;
  const int top = int(h * 0.5f + 80.0f);
  pad->updateGamePad(2);
  pad->setPadSelect();
  // Each cell's border, a few pixels in from its left edge.
  const std::uint32_t chosen = at(641 - 92 + 6, top);
  // Both samples lie 6 pixels inside a cell's left edge: x 555 for the chosen cell and x 353 for
  // this one.
  const std::uint32_t other = at(439 - 92 + 6, top);
  EXPECT_GT(red(chosen), 180) << "gold";
  EXPECT_GT(red(chosen), blue(chosen) + 60);
  EXPECT_GT(blue(other), red(other)) << "grey-blue";
  pad->releasePadSelect();
  EXPECT_NE(at(641 - 92 + 6, top), chosen) << "the chooser is hidden again";
}

}  // namespace
