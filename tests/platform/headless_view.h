#pragma once
// A headless view of the default design size for one test, closed afterwards, with small
// helpers to build pictures and look at pixels.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/director.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/node.h"
#include "platform/engine/ref.h"
#include "platform/engine/texture.h"
#include "support/headless_view.h"

namespace engine_test {

constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kGreen = 0x00FF00FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0x000000FF;

inline engine::Bitmap solidBitmap(int w, int h, std::uint32_t rgba) {
  engine::Bitmap b;
  b.width = w;
  b.height = h;
  for (int i = 0; i < w * h; ++i) {
    for (int shift = 24; shift >= 0; shift -= 8) b.rgba.push_back(std::uint8_t(rgba >> shift));
  }
  return b;
}

inline void setPixel(engine::Bitmap& b, int x, int y, std::uint32_t rgba) {
  for (int i = 0; i < 4; ++i)
    b.rgba[std::size_t((y * b.width + x) * 4 + i)] = std::uint8_t(rgba >> (24 - 8 * i));
}

// A draw node filling the box [x0, x1] x [y0, y1] of its own space.
inline engine::DrawNode* filledBox(float x0, float y0, float x1, float y1, engine::Color4F colour) {
  engine::DrawNode* node = engine::DrawNode::create();
  const engine::Vec2 corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  node->drawSolidPoly(corners, 4, colour);
  return node;
}

class HeadlessView : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::ensureHeadlessView();
    if (HasFatalFailure()) return;
    scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
  }

  void TearDown() override {
    engine::AutoreleasePool::instance().drain();
    engine::Director::instance().destroyView();
  }

  // Draws one frame and reads the composed screen.
  engine::Bitmap frame() {
    engine::Director::instance().drawFrame();
    engine::Bitmap screen;
    EXPECT_TRUE(engine::Director::instance().readScreen(screen));
    return screen;
  }

  // Design point (y up) to the screen picture's row (top first).
  static int row(int designY) { return 720 - 1 - designY; }

  engine::Scene* scene = nullptr;
};

}  // namespace engine_test
