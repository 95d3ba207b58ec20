/*
 * Runs DrawScript on a real canvas and counts what reaches the render manager's pool. Figures are
 * placed straight into object slots, some to be shown and some to be left out for one reason each.
 */
#include <gtest/gtest.h>

#include <memory>

#include "handset/render_manager.h"
#include "support/canvas_stage.h"
#include "world/my_canvas.h"

namespace {

class DrawScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.open();
    canvas = std::make_unique<MyCanvas>();
    canvas->images[3] = vantor::Image::createImage(64, 64, 0);
    // The render manager is shared, so entries from before would spoil the count.
    kelp_lib::Lib_Render_Manager::getInstance()->clear();
  }
  void TearDown() override { stage.close(canvas); }

  world::ObjectRecord& figure(int slot, int image) {
    world::ObjectRecord& o = canvas->objects[slot];
    o.motion() = 300;
    o.x() = 120;
    o.y() = 100;
    o.image() = image;
    o.frameW() = 16;
    o.frameH() = 16;
    return o;
  }

  testing_support::CanvasStage stage;
  std::unique_ptr<MyCanvas> canvas;
};

TEST_F(DrawScriptTest, DrawsEachShownFigureOnceAndLeavesNoFlipBehind) {
  figure(5, 3).flags() = world::kFlagMirrorX | world::kFlagMirrorY;
  figure(150, 3);
  figure(6, 3).hurtTimer() = 5;  // blinking off
  figure(7, 3).x() = 120 + 321;  // out of range
  figure(8, 60);                 // an image slot no table has: nothing drawn, reported once
  canvas->DrawScript();
  // Only slots 5 and 150 remain; the other three drop out.
  EXPECT_EQ(kelp_lib::Lib_Render_Manager::getInstance()->pool.size(), 2u);
  // Slot 5 is mirrored both ways, so the flip it needs must be undone after drawing.
  EXPECT_EQ(canvas->drawFlip, 0);
  EXPECT_EQ(world::checked::count(), 1);
}

}  // namespace
