// Integer scaling as the player sees it: windows of several sizes, a checkered 240 x 240
// screen magnified three times at the centre of the design area and a pad colour around
// it, read back pixel by pixel from the window itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "headless_view.h"
#include "platform/engine/director.h"
#include "platform/engine/sprite.h"

namespace engine_test {
namespace {

constexpr int kScreen = 240;

std::uint32_t checker(int x, int y) { return (x + y) % 2 == 0 ? kRed : kGreen; }

struct WindowCase {
  int width, height;
  engine::Size design;
  int times;  // window pixels to a screen pixel
};

class IntegerScaleWindow : public ::testing::TestWithParam<WindowCase> {
 protected:
  void TearDown() override {
    engine::AutoreleasePool::instance().drain();
    engine::Director::instance().destroyView();
  }
};

TEST_P(IntegerScaleWindow, EveryScreenPixelIsTheSameWholeSquareWithThePadAround) {
  const WindowCase& c = GetParam();
  engine::Director& director = engine::Director::instance();
  engine::ViewConfig config;
  config.integerScale = true;
  config.wholePixels = {kScreen, kScreen};
  config.wholeUnit = 3.0f;
  config.windowWidth = c.width;
  config.windowHeight = c.height;
  std::string error;
  // The test main selects SDL's dummy video driver, whose windows are drawn in memory.
  ASSERT_TRUE(director.createView(config, error)) << error;
  director.setDesignResolutionSize(c.design.width, c.design.height,
                                   engine::ResolutionPolicy::ShowAll);
  ASSERT_EQ(director.frameSize(), (engine::Size{float(c.width), float(c.height)}));

  engine::Bitmap art = solidBitmap(kScreen, kScreen, kRed);
  for (int y = 0; y < kScreen; ++y) {
    for (int x = 0; x < kScreen; ++x) setPixel(art, x, y, checker(x, y));
  }
  engine::Texture* texture = engine::Texture::createWithBitmap(art);
  ASSERT_NE(texture, nullptr);
  texture->setAliasTexParameters();
  engine::Sprite* screen = engine::Sprite::createWithTexture(texture);
  screen->setPosition(c.design.width / 2, c.design.height / 2);
  screen->setScale(3.0f);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(filledBox(0, 0, c.design.width, c.design.height, {0, 0, 1, 1}));
  scene->addChild(screen);
  director.runWithScene(scene);
  director.drawFrame();

  engine::Bitmap window;
  ASSERT_TRUE(director.readWindow(window));
  ASSERT_EQ(window.width, c.width);
  ASSERT_EQ(window.height, c.height);
  const int left = int(std::floor((c.width - kScreen * c.times) / 2.0));
  const int top = int(std::floor((c.height - kScreen * c.times) / 2.0));
  int wrong = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const bool inScreen =
          x >= left && x < left + kScreen * c.times && y >= top && y < top + kScreen * c.times;
      // Outside the screen: the pad colour, or the black bars beyond the design area.
      const std::uint32_t seen = window.pixel(x, y);
      const bool right = inScreen ? seen == checker((x - left) / c.times, (y - top) / c.times)
                                  : seen == kBlue || seen == kBlack;
      if (!right && ++wrong <= 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << seen;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  // The pad colour reaches the screen's edge where the design area is larger than the screen
  // and the window shows it.
  if (left > 0) {
    EXPECT_EQ(window.pixel(left - 1, c.height / 2), kBlue);
  }
  if (top > 0 && c.design.height > 720) {
    EXPECT_EQ(window.pixel(c.width / 2, top - 1), kBlue);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, IntegerScaleWindow,
    ::testing::Values(WindowCase{1000, 700, {1280, 720}, 2},
                      // Square: the pad area is cut at the sides, the screen keeps 2x.
                      WindowCase{700, 700, {1280, 1035}, 2},
                      // Just under and at three times the screen.
                      WindowCase{719, 719, {1280, 720}, 2}, WindowCase{720, 720, {1280, 720}, 3},
                      WindowCase{1024, 768, {1280, 800}, 3},
                      // Smaller than the screen: once, cut by the window's edges.
                      WindowCase{200, 230, {1280, 720}, 1}));

}  // namespace
}  // namespace engine_test
