// The shared display state and the display calls' own rules.
#include "handset/display_state.h"

#include <gtest/gtest.h>

#include "handset/graphics_brew.h"
#include "handset/graphics_ex.h"
#include "handset/headless_screen.h"
#include "handset/idisplay_wrapper.h"
#include "platform/engine/label.h"

using handset_test::opaque;

namespace {

using DisplayCalls = handset_test::HeadlessScreen;

// The last colour and alpha are remembered in push_rgb and push_alpha, and color_rgba is built
// again only when a call differs from them.
TEST_F(DisplayCalls, SetColorRebuildsOnlyWhenColourOrAlphaChanges) {
  const std::uint32_t red = handset_colour::fromRGB(0xFF0000);
  IDISPLAY_WRapper::_IDISPLAY_SetColor(nullptr, 1, red);
  EXPECT_EQ(color_rgba, (engine::Color4F{1, 0, 0, 1}));
  EXPECT_EQ(push_rgb, red);
  EXPECT_EQ(push_alpha, 1);

  // No call in this test produces this half-grey, so finding it intact afterwards proves that the
  // colour was not rebuilt.
  const engine::Color4F marker{0.5f, 0.5f, 0.5f, 0.5f};
  color_rgba = marker;
  IDISPLAY_WRapper::_IDISPLAY_SetColor(nullptr, 1, red);
  EXPECT_EQ(color_rgba, marker);  // the same call again does nothing
  IDISPLAY_WRapper::_IDISPLAY_SetColor(nullptr, 0, red);
  EXPECT_EQ(color_rgba, (engine::Color4F{1, 0, 0, 1}));  // another alpha: rebuilt, still opaque
  EXPECT_EQ(push_alpha, 0);
}

// The 2 by 2 rectangle at (3, 4) covers columns 3 and 4 and rows 4 and 5. Two opposite corners are
// sampled, then (5, 5), the first column beyond its right edge.
TEST_F(DisplayCalls, DrawRectTakesTheFillColourOnlyInModeSix) {
  const std::uint32_t frame = handset_colour::fromRGB(0xFF0000);
  const std::uint32_t fill = handset_colour::fromRGB(0x0000FF);
  const struct {
    std::uint32_t mode;
    std::uint32_t rgb;
  } cases[] = {{6, 0x0000FF}, {7, 0xFF0000}, {0, 0xFF0000}, {5, 0xFF0000}};
  for (const auto& c : cases) {
    const IDISPLAY_Rect r{3, 4, 2, 2};
    IDISPLAY_WRapper::_IDISPLAY_DrawRect(nullptr, &r, frame, fill, c.mode);
    const engine::Bitmap screen = drawFrame();
    EXPECT_EQ(screen.pixel(3, 4), opaque(c.rgb)) << "mode " << c.mode;
    EXPECT_EQ(screen.pixel(4, 5), opaque(c.rgb)) << "mode " << c.mode;
    EXPECT_EQ(screen.pixel(5, 5), handset_test::Transparent) << "mode " << c.mode;
    endFrame();
  }
}

// Handset y runs down and label y runs up from the bottom of a space 720 high, so the point (10,
// 20) lands at (30, 720 - 60) = (30, 660). Points off the screen are not clamped: y = 250 gives
// 720 - 750 = -30.
TEST_F(DisplayCalls, TextIsPlacedAtThreeTimesTheHandsetPoint) {
  // The text call takes no colour of its own; the label gets the shared one set here.
  push_rgb = handset_colour::fromRGB(0x10C020);
  const struct {
    int x, y;
    engine::Vec2 anchor;
    engine::Vec2 at;
  } cases[] = {
      {0, 0, {0, 1}, {0, 720}}, {10, 20, {0.5f, 1}, {30, 660}}, {-4, 250, {0, 1}, {-12, -30}}};
  for (const auto& c : cases) {
    IDISPLAY_WRapper::_IDISPLAY_DrawText("A", c.x, c.y, 240, 12, c.anchor);
    ASSERT_EQ(manager().pool.size(), 1u);
    const auto& entry = manager().pool[0];
    EXPECT_EQ(entry.kind, kelp_lib::_RENDER_OBJECT::Text);
    auto* label = static_cast<engine::Label*>(entry.object);
    EXPECT_EQ(label->position(), c.at);
    EXPECT_EQ(label->anchorPoint(), c.anchor);
    // The font size is scaled like the position: 12 * 3 = 36.
    EXPECT_EQ(label->fontSize(), 36.0f);
    EXPECT_EQ(label->textColor(), (engine::Color3B{0x10, 0xC0, 0x20}));
    // The pool has to be emptied here, since the next case expects to find exactly one entry in
    // it.
    endFrame();
  }
}

// The result of update tells whether the pool had anything to draw: false when new, true with the
// rectangle queued, and false again once cleared.
TEST_F(DisplayCalls, AnOffScreenPoolLeftEmptyDrawsNothing) {
  engine::RenderTexture* target = engine::RenderTexture::create(4, 4);
  // The test holds its own reference until the release at the end, because it reads the texture
  // after the pool has finished with it.
  target->retain();
  kelp_lib::Lib_Render2_Manager pool(target);
  EXPECT_FALSE(pool.update());
  const IDISPLAY_Rect r{0, 236, 4, 4};  // the bottom-left handset corner: storage row 0
  IDISPLAY_WRapper::_IDISPLAY_DrawRect(&pool, &r, 0, handset_colour::fromRGB(0xFFFFFF), 6);
  EXPECT_TRUE(manager().pool.empty());  // into the off-screen pool, not the frame's
  EXPECT_TRUE(pool.update());
  pool.clear();
  EXPECT_FALSE(pool.update());
  engine::Bitmap pixels;
  ASSERT_TRUE(target->texture()->readPixels(pixels));
  EXPECT_EQ(pixels.pixel(0, 0), opaque(0xFFFFFF));  // kept after the empty update
  target->release();
}

using TextPlacement = handset_test::HeadlessScreen;

// The expected points follow from adding the translation, taking off 24 across and 8 down, and
// then scaling by three with y turned over. For "translated", x is (30 + 10 - 24) * 3 = 48 and y
// is 720 - (20 + 4 - 8) * 3 = 672. Centred text ignores both x and the horizontal translation and
// sits at 120 * 3 = 360.
TEST_F(TextPlacement, DrawStringPlacesTextFromTheContext) {
  struct Case {
    const char* what;
    int shift;  // -1: the screen context
    int x, y, align, tx, ty;
    engine::Vec2 at, anchor;
    float size;
  };
  const Case cases[] = {
      {"left aligned", -1, 30, 20, 1, 0, 0, {18, 684}, {0, 1}, 36},
      {"translated", -1, 30, 20, 1, 10, 4, {48, 672}, {0, 1}, 36},
      {"centred whatever x", -1, 200, 20, 0, 10, 4, {360, 672}, {0.5f, 1}, 36},
      {"off-screen context doubles x and y, size 12", 1, 30, 20, 1, 0, 0, {108, 624}, {0, 1}, 36},
  };
  for (const Case& c : cases) {
    // The negative shift only selects the kind of context and is never stored in one.
    if (c.shift < 0) {
      GraphicsBrew g(nullptr);
      g.translateX = c.tx;
      g.translateY = c.ty;
      g.drawString("A", c.x, c.y, c.align, 12);
    } else {
      GraphicsEx g(nullptr);
      g.shift = c.shift;
      // The shift is applied before the 24 and 8 come off: x is (30 * 2 - 24) * 3 = 108 and y is
      // 720 - (20 * 2 - 8) * 3 = 624. No size is passed, and the text still comes out at 36, not
      // doubled.
      g.drawString("A", c.x, c.y, c.align);
    }
    ASSERT_EQ(manager().pool.size(), 1u) << c.what;  // text always goes to the frame's pool
    auto* label = static_cast<engine::Label*>(manager().pool[0].object);
    EXPECT_EQ(label->position(), c.at) << c.what;
    EXPECT_EQ(label->anchorPoint(), c.anchor) << c.what;
    EXPECT_EQ(label->fontSize(), c.size) << c.what;
    endFrame();
  }
}

}  // namespace
