// The show-all fit of the design area into windows of any shape, and what the director
// reports about its screen in headless and windowed views.
#include "platform/engine/director.h"

#include <gtest/gtest.h>

#include "headless_view.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/view_fit.h"

namespace engine_test {
namespace {

using engine::Size;
using engine::Vec2;

struct FitCase {
  Size window;
  Size design;
  float scale, offsetX, offsetY;
};

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, ScalesUniformlyAndCentresWithBars) {
  const FitCase& c = GetParam();
  const engine::internal::ViewFit fit = engine::internal::fitDesign(c.window, c.design);
  EXPECT_FLOAT_EQ(fit.scale, c.scale);
  EXPECT_FLOAT_EQ(fit.offsetX, c.offsetX);
  EXPECT_FLOAT_EQ(fit.offsetY, c.offsetY);
  // The design area's top-left and bottom-right corners sit where the bars end.
  const Vec2 topLeft = engine::internal::outputToDesign(fit, c.design, c.offsetX, c.offsetY);
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, c.design.height);
  const Vec2 bottomRight = engine::internal::outputToDesign(
      fit, c.design, c.offsetX + c.design.width * c.scale, c.offsetY + c.design.height * c.scale);
  EXPECT_NEAR(bottomRight.x, c.design.width, 1e-3);
  EXPECT_NEAR(bottomRight.y, 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Windows, FitTest,
                         ::testing::Values(FitCase{{1280, 720}, {1280, 720}, 1, 0, 0},
                                           FitCase{{1920, 1080}, {1280, 720}, 1.5f, 0, 0},
                                           FitCase{{3840, 2160}, {1280, 720}, 3, 0, 0},
                                           // Wider than the design: bars left and right.
                                           FitCase{{2560, 1080}, {1280, 720}, 1.5f, 320, 0},
                                           // Taller: bars above and below, offsets on whole pixels.
                                           FitCase{{1000, 1000}, {1280, 720}, 0.78125f, 0, 218},
                                           FitCase{{800, 600}, {1280, 900}, 0.625f, 0, 18},
                                           FitCase{{1280, 720}, {1280, 900}, 0.8f, 128, 0}));

// Whole multiples of the 240-pixel handset screen, three design units to its pixel, at the
// centre of the design area: where its top-left pixel lands and how big each pixel is.
struct GridCase {
  Size window;
  Size design;
  int times;
  float left, top;
};

class GridFitTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridFitTest, ShowsTheScreenAtTheLargestWholeMultipleThatFits) {
  const GridCase& c = GetParam();
  const engine::internal::PixelGrid grid{3.0f, {240, 240}};
  const engine::internal::ViewFit fit = engine::internal::fitDesign(c.window, c.design, grid);
  EXPECT_NEAR(fit.scale * 3.0f, float(c.times), 1e-5);
  // The screen's corner in the design area, y up, back to output pixels.
  const float cornerX = (c.design.width - 720.0f) / 2.0f;
  const float cornerY = (c.design.height + 720.0f) / 2.0f;
  EXPECT_NEAR(fit.offsetX + cornerX * fit.scale, c.left, 1e-3);
  EXPECT_NEAR(fit.offsetY + (c.design.height - cornerY) * fit.scale, c.top, 1e-3);
  const Vec2 back = engine::internal::outputToDesign(fit, c.design, c.left, c.top);
  EXPECT_NEAR(back.x, cornerX, 1e-3);
  EXPECT_NEAR(back.y, cornerY, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, GridFitTest,
    ::testing::Values(GridCase{{1280, 720}, {1280, 720}, 3, 280, 0},
                      // The default window on a 1280 x 800 screen: twice, not 2.85 times.
                      GridCase{{1216, 684}, {1280, 720}, 2, 368, 102},
                      // A square window: the pad area is cut at the sides, the screen is not.
                      GridCase{{700, 700}, {1280, 1035}, 2, 110, 110},
                      // Just under and at three times the screen.
                      GridCase{{719, 1000}, {1280, 720}, 2, 119, 260},
                      GridCase{{720, 1000}, {1280, 720}, 3, 0, 140},
                      GridCase{{3840, 2160}, {1280, 720}, 9, 840, 0},
                      // Smaller than the screen: still once, centred, cut on every side.
                      GridCase{{200, 239}, {1280, 720}, 1, -20, -1}));

TEST(Director, HeadlessReportsTheDeviceScreenUntilADesignSizeIsSet) {
  engine::Director& director = engine::Director::instance();
  engine::ViewConfig config;
  config.headless = true;
  config.deviceScreen = {2400, 1080};
  std::string error;
  ASSERT_TRUE(director.createView(config, error)) << error;
  EXPECT_EQ(director.frameSize(), (Size{2400, 1080}));
  EXPECT_EQ(director.visibleSize(), (Size{2400, 1080}));

  // The headless screen takes the design size, and pictures come out that size.
  director.setDesignResolutionSize(1280, 900, engine::ResolutionPolicy::ShowAll);
  EXPECT_EQ(director.visibleSize(), (Size{1280, 900}));
  EXPECT_EQ(director.visibleOrigin(), (Vec2{0, 0}));
  // The design size changes what is visible, while the device screen is still reported as it was
  // configured.
  EXPECT_EQ(director.frameSize(), (Size{2400, 1080}));
  engine::Scene* scene = engine::Scene::create();
  engine::DrawNode* mark = engine::DrawNode::create();
  // One design unit in the top-left corner. Only if the picture is exactly 900 rows high and the
  // right way up does it fill pixel (0, 0) and leave the pixel below black.
  const Vec2 corners[] = {{0, 899}, {1, 899}, {1, 900}, {0, 900}};
  mark->drawSolidPoly(corners, 4, {1, 0, 0, 1});
  scene->addChild(mark);
  director.runWithScene(scene);
  director.drawFrame();
  engine::Bitmap screen;
  ASSERT_TRUE(director.readScreen(screen));
  EXPECT_EQ(screen.width, 1280);
  EXPECT_EQ(screen.height, 900);
  EXPECT_EQ(screen.pixel(0, 0), kRed);
  EXPECT_EQ(screen.pixel(0, 1), kBlack);
  EXPECT_EQ(director.framesDrawn(), 1u);
  director.destroyView();
  EXPECT_FALSE(director.hasView());
  // Destroying the view also drops the running scene, so nothing is left to draw into a later
  // view.
  EXPECT_EQ(director.runningScene(), nullptr);
}

TEST(Director, AWindowAtWholeScaleFitsExactlyAndReadsBackTheDesignArea) {
  engine::Director& director = engine::Director::instance();
  engine::ViewConfig config;
  config.scale = 2;
  std::string error;
  // The test main selects SDL's dummy video driver, which still gives a window.
  ASSERT_TRUE(director.createView(config, error)) << error;
  director.setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ShowAll);
  EXPECT_EQ(director.frameSize(), (Size{2560, 1440}));
  EXPECT_EQ(director.windowToDesign(0, 0), (Vec2{0, 720}));
  EXPECT_EQ(director.windowToDesign(2560, 1440), (Vec2{1280, 0}));
  // Odd window pixels fall on half design units: 1001 / 2 = 500.5, and 720 - 501 / 2 = 469.5.
  EXPECT_EQ(director.windowToDesign(1001, 501), (Vec2{500.5f, 469.5f}));

  engine::Scene* scene = engine::Scene::create();
  engine::DrawNode* mark = engine::DrawNode::create();
  // Design y 700 to 710 is rows 10 to 19 of the picture, so row 15 is inside the mark while rows 5
  // and 25 lie on either side of it.
  const Vec2 corners[] = {{10, 700}, {20, 700}, {20, 710}, {10, 710}};
  mark->drawSolidPoly(corners, 4, {0, 1, 0, 1});
  scene->addChild(mark);
  director.runWithScene(scene);
  director.drawFrame();
  engine::Bitmap screen;
  ASSERT_TRUE(director.readScreen(screen));
  // The window is twice this size, but the picture read back is that of the design area.
  ASSERT_EQ(screen.width, 1280);
  ASSERT_EQ(screen.height, 720);
  EXPECT_EQ(screen.pixel(15, 15), kGreen);
  EXPECT_EQ(screen.pixel(15, 25), kBlack);
  EXPECT_EQ(screen.pixel(15, 5), kBlack);
  director.destroyView();
}

TEST(Director, TexturesOutlivingTheirViewDrawNothingAndFreeSafely) {
  engine::Director& director = engine::Director::instance();
  engine::ViewConfig config;
  config.headless = true;
  std::string error;
  ASSERT_TRUE(director.createView(config, error)) << error;
  engine::Texture* texture = engine::Texture::createWithBitmap(solidBitmap(2, 2, kRed));
  ASSERT_NE(texture, nullptr);
  // This extra reference keeps the texture alive past the end of its view, and the release below
  // gives it back.
  texture->retain();
  director.destroyView();
  ASSERT_TRUE(director.createView(config, error)) << error;
  engine::Bitmap pixels;
  // A new view does not bring the old pixels back. Reading them fails, while the size is still
  // known.
  EXPECT_FALSE(texture->readPixels(pixels));
  EXPECT_EQ(texture->pixelsWide(), 2);
  texture->release();
  engine::AutoreleasePool::instance().drain();
  director.destroyView();
}

// Counts its updates and keeps the last time step, so a test can tell frames given to the game
// from frames merely drawn.
class CountingNode : public engine::Node {
 public:
  void update(float dt) override {
    ++updates;
    lastDt = dt;
  }
  int updates = 0;
  float lastDt = 0;
};

using DirectorFrameTest = HeadlessView;

TEST_F(DirectorFrameTest, UpdatesOnlyWhileAnimatingAndDrainsThePoolEachFrame) {
  engine::Director& director = engine::Director::instance();
  // An unusual interval, so that the step received below can be recognised as this one. Nodes are
  // handed the interval itself, not measured time.
  director.setAnimationInterval(1.0 / 17);
  auto* node = new CountingNode();
  node->scheduleUpdate();
  scene->addChild(node);
  // Gives up the reference that came with new. The scene holds its own, which keeps the plain
  // pointer valid for the rest of the test.
  node->release();

  director.drawFrame();
  EXPECT_EQ(node->updates, 1);
  EXPECT_FLOAT_EQ(node->lastDt, 1.0f / 17);

  // A stopped loop still shows the scene but gives the game no frame.
  director.stopAnimation();
  director.drawFrame();
  director.drawFrame();
  EXPECT_EQ(node->updates, 1);
  director.startAnimation();
  director.drawFrame();
  EXPECT_EQ(node->updates, 2);
  // One frame, two while stopped, and one after restarting: drawing is counted even when no update
  // runs.
  EXPECT_EQ(director.framesDrawn(), 4u);

  engine::Node* passing = engine::Node::create();
  // Without this the drain at the end of the frame would free the node, and the checks after it
  // would read freed memory.
  passing->retain();
  EXPECT_TRUE(engine::AutoreleasePool::instance().contains(passing));
  director.drawFrame();
  EXPECT_FALSE(engine::AutoreleasePool::instance().contains(passing));
  // The pool has given up its reference, leaving only the one taken above.
  EXPECT_EQ(passing->referenceCount(), 1);
  passing->release();
  node->unscheduleUpdate();
}

}  // namespace
}  // namespace engine_test
