// Headless pixel checks of what is drawn without blending: an opaque picture or fill, and a
// magnified copy, must show exactly what blending them would.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "headless_view.h"
#include "platform/engine/director.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/sprite.h"

namespace engine_test {
namespace {

constexpr std::uint32_t kHalfGreen = 0x00FF0080;

std::uint8_t channel(std::uint32_t rgba, int shift) { return std::uint8_t(rgba >> shift); }

// `over` blended onto the opaque `below` with `alpha` (0 to 1) on top of its own.
std::uint32_t blended(std::uint32_t over, std::uint32_t below, float alpha) {
  const float a = float(channel(over, 0)) / 255.0f * alpha;
  std::uint32_t out = 0xFF;
  for (int shift = 8; shift <= 24; shift += 8) {
    const float mix = float(channel(over, shift)) * a + float(channel(below, shift)) * (1 - a);
    out |= std::uint32_t(std::lround(mix)) << shift;
  }
  return out;
}

// Exact where nothing is see-through, within rounding where something is.
::testing::AssertionResult showsAsBlended(std::uint32_t got, std::uint32_t want) {
  for (int shift = 0; shift <= 24; shift += 8) {
    if (std::abs(int(channel(got, shift)) - int(channel(want, shift))) > 2) {
      return ::testing::AssertionFailure() << std::hex << got << ", expected " << want;
    }
  }
  return ::testing::AssertionSuccess();
}

using UnblendedDrawing = HeadlessView;

// Each picture is a blue square over a red backdrop, with at most one texel of its own.
TEST_F(UnblendedDrawing, PicturesShowWhatBlendingThemWould) {
  struct Case {
    const char* what;
    int side;
    int oddX, oddY;  // the texel that differs (-1: none)
    std::uint32_t odd;
    float alpha;  // the sprite's own opacity
    float scale;
  };
  const Case cases[] = {
      {"opaque", 2, -1, -1, 0, 1.0f, 1},
      {"opaque, magnified", 2, -1, -1, 0, 1.0f, 3},
      {"first texel clear", 3, 0, 0, 0, 1.0f, 1},
      {"last texel clear", 3, 2, 2, 0, 1.0f, 1},
      {"last texel clear, magnified", 3, 2, 2, 0, 1.0f, 3},
      {"one texel nearly opaque", 3, 1, 1, 0x00FF00FE, 1.0f, 1},
      {"one texel half clear, magnified more", 4, 1, 2, kHalfGreen, 1.0f, 4},
      {"opaque, faded", 2, -1, -1, 0, 0.5f, 1},
      {"opaque, faded and magnified", 2, -1, -1, 0, 0.5f, 3},
      {"opaque, faded away", 2, -1, -1, 0, 0.0f, 1},
      {"opaque, all but faded away", 2, -1, -1, 0, 1.0f / 255.0f, 1},
  };
  scene->addChild(filledBox(0, 0, 200, 200, {1, 0, 0, 1}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Bitmap picture = solidBitmap(c.side, c.side, kBlue);
    if (c.oddX >= 0) setPixel(picture, c.oddX, c.oddY, c.odd);
    engine::Texture* texture = engine::Texture::createWithBitmap(picture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->isOpaque(), c.oddX < 0);
    texture->setAliasTexParameters();
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(50, 50);
    sprite->setScale(c.scale);
    sprite->setColor({1, 1, 1, c.alpha});
    scene->addChild(sprite);
    const engine::Bitmap screen = frame();
    sprite->removeFromParent();
    const int shown = int(c.side * c.scale);
    for (int y = -1; y <= shown; ++y) {
      for (int x = -1; x <= shown; ++x) {
        const bool inside = x >= 0 && x < shown && y >= 0 && y < shown;
        // Screen row `y` below the top of the picture shows texel row `y / scale`.
        const int tx = int(float(x) / c.scale);
        const int ty = int(float(y) / c.scale);
        const std::uint32_t texel = (tx == c.oddX && ty == c.oddY) ? c.odd : kBlue;
        const std::uint32_t want = inside ? blended(texel, kRed, c.alpha) : kRed;
        ASSERT_TRUE(showsAsBlended(screen.pixel(50 + x, row(50 + shown - 1 - y)), want))
            << "at " << x << "," << y;
      }
    }
  }
}

TEST_F(UnblendedDrawing, FillsShowWhatBlendingThemWould) {
  struct Case {
    const char* what;
    engine::Color4F colour;
    std::uint32_t want;
  };
  const Case cases[] = {
      {"opaque", {0, 0, 1, 1}, kBlue},
      {"nearly opaque", {0, 0, 1, 254.0f / 255.0f}, blended(kBlue, kRed, 254.0f / 255.0f)},
      {"half clear", {0, 0, 1, 0.5f}, blended(kBlue, kRed, 0.5f)},
      {"clear", {0, 0, 1, 0}, kRed},
  };
  scene->addChild(filledBox(0, 0, 200, 200, {1, 0, 0, 1}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::DrawNode* fill = filledBox(50, 50, 60, 60, c.colour);
    scene->addChild(fill);
    const engine::Bitmap screen = frame();
    fill->removeFromParent();
    EXPECT_TRUE(showsAsBlended(screen.pixel(55, row(55)), c.want));
    EXPECT_EQ(screen.pixel(61, row(55)), kRed);
  }
}

// A target its owner keeps opaque is shown without blending; one that is not is blended,
// its clear parts showing what lies below. Both the right way up, magnified or not.
TEST_F(UnblendedDrawing, OpaqueTargetsCoverAndOthersShowWhatLiesBelow) {
  struct Case {
    const char* what;
    bool opaque;
    float scale;
  };
  const Case cases[] = {{"opaque", true, 1},
                        {"opaque, magnified", true, 3},
                        {"see-through", false, 1},
                        {"see-through, magnified", false, 3}};
  scene->addChild(filledBox(0, 0, 200, 200, {1, 0, 0, 1}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RenderTexture* target = engine::RenderTexture::create(8, 8);
    ASSERT_NE(target->texture(), nullptr);
    // Its top half blue; the bottom half black when opaque, clear otherwise.
    target->beginWithClear({0, 0, 0, c.opaque ? 1.0f : 0.0f});
    filledBox(0, 4, 8, 8, {0, 0, 1, 1})->visit();
    target->end();
    target->texture()->setOpaque(c.opaque);
    target->texture()->setAliasTexParameters();
    target->setPosition(100, 100);
    target->setScale(c.scale);
    scene->addChild(target);
    const engine::Bitmap screen = frame();
    target->removeFromParent();
    const int half = int(4 * c.scale);
    for (int y = -half; y < half; ++y) {
      const std::uint32_t want = y >= 0 ? kBlue : (c.opaque ? kBlack : kRed);
      ASSERT_EQ(screen.pixel(100, row(100 + y)), want) << "design y " << 100 + y;
    }
    EXPECT_EQ(screen.pixel(100, row(100 + half)), kRed);
    EXPECT_EQ(screen.pixel(100, row(100 - half - 1)), kRed);
  }
}

}  // namespace
}  // namespace engine_test
