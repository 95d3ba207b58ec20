// The clip of a graphics context: its fields after setClip, clipRect and rollbackClip.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "handset/graphics_brew.h"
#include "handset/graphics_ex.h"
#include "handset/graphics_helpers.h"

namespace {

// The right and bottom edges are held beside the size because they are not always x + w and y + h:
// an empty clip has zero size but can keep other edges.
struct Clip {
  int x, y, w, h, right, bottom, dirty;
};

// The values fill Clip by position, so their order must follow its declaration.
Clip clipOf(const GraphicsBrew& g) {
  return {g.clipX, g.clipY, g.clipW, g.clipH, g.clipRight, g.clipBottom, g.clipDirty};
}

void expectClip(const GraphicsBrew& g, const Clip& want, const std::string& what) {
  const Clip got = clipOf(g);
  EXPECT_EQ(got.x, want.x) << what;
  EXPECT_EQ(got.y, want.y) << what;
  EXPECT_EQ(got.w, want.w) << what;
  EXPECT_EQ(got.h, want.h) << what;
  EXPECT_EQ(got.right, want.right) << what;
  EXPECT_EQ(got.bottom, want.bottom) << what;
  EXPECT_EQ(got.dirty, want.dirty) << what;
}

// The steps run on a fresh context, and want is the full set of fields afterwards, including those
// that the steps should leave alone.
struct ClipCase {
  const char* what;
  std::function<void(GraphicsBrew&)> steps;
  Clip want;
};

// The expected edges tell two kinds of empty clip apart. An empty setClip goes back to the origin
// with edges of 240, while an empty clipRect keeps the edges that the intersection gave.
TEST(HandsetClip, FieldsAfterEachOperation) {
  const ClipCase cases[] = {
      {"fresh", [](GraphicsBrew&) {}, {0, 0, 240, 240, 240, 240, 0}},
      {"setClip to the whole screen leaves the flag",
       [](GraphicsBrew& g) { g.setClip(0, 0, 240, 240); },
       {0, 0, 240, 240, 240, 240, 0}},
      {"setClip larger than the screen is the whole screen",
       [](GraphicsBrew& g) { g.setClip(-5, -5, 400, 400); },
       {0, 0, 240, 240, 240, 240, 0}},
      {"setClip inside",
       [](GraphicsBrew& g) { g.setClip(10, 20, 30, 40); },
       {10, 20, 30, 40, 40, 60, 1}},
      {"setClip over the right edge is cut",
       [](GraphicsBrew& g) { g.setClip(200, 0, 100, 10); },
       {200, 0, 40, 10, 240, 10, 1}},
      {"setClip starting left of the screen",
       [](GraphicsBrew& g) { g.setClip(-10, 5, 50, 10); },
       {0, 5, 40, 10, 40, 15, 1}},
      {"setClip outside the screen is a zero clip",
       [](GraphicsBrew& g) { g.setClip(300, 0, 10, 10); },
       {0, 0, 0, 0, 240, 240, 1}},
      {"setClip of no width is a zero clip",
       [](GraphicsBrew& g) { g.setClip(10, 10, 0, 10); },
       {0, 0, 0, 0, 240, 240, 1}},
      {"setClip adds the translation",
       [](GraphicsBrew& g) {
         // The translation moves the position and not the size: 10 + 5 = 15 and 10 + 7 = 17, with
         // edges at 15 + 20 = 35 and 17 + 20 = 37.
         g.translateX = 5;
         g.translateY = 7;
         g.setClip(10, 10, 20, 20);
       },
       {15, 17, 20, 20, 35, 37, 1}},
      {"clipRect inside narrows",
       [](GraphicsBrew& g) { g.clipRect(10, 20, 100, 50); },
       {10, 20, 100, 50, 110, 70, 1}},
      {"clipRect twice keeps the intersection",
       [](GraphicsBrew& g) {
         // Across, 10 to 110 meets 50 to 250 and leaves 50 to 110; down, 20 to 70 meets 0 to 40
         // and leaves 20 to 40. The size is therefore 60 by 20.
         g.clipRect(10, 20, 100, 50);
         g.clipRect(50, 0, 200, 40);
       },
       {50, 20, 60, 20, 110, 40, 1}},
      {"clipRect outside gives a zero size where it moved",
       [](GraphicsBrew& g) {
         // The larger start is 100 and the smaller end is 30. The size becomes 0 and not -70,
         // while both numbers stay in the fields.
         g.clipRect(10, 10, 20, 20);
         g.clipRect(100, 100, 20, 20);
       },
       {100, 100, 0, 0, 30, 30, 1}},
      {"a clip made empty stays empty",
       [](GraphicsBrew& g) {
         // Only the horizontal ranges miss each other, 100 to 120 against 0 to 50, yet the height
         // becomes zero as well.
         g.clipRect(100, 0, 20, 240);
         g.clipRect(0, 0, 50, 240);
       },
       {100, 0, 0, 0, 50, 240, 1}},
      {"clipRect over the whole screen changes nothing",
       [](GraphicsBrew& g) { g.clipRect(-10, -10, 500, 500); },
       {0, 0, 240, 240, 240, 240, 0}},
      {"rollbackClip restores the previous clip",
       [](GraphicsBrew& g) {
         g.setClip(10, 20, 30, 40);
         g.setClip(50, 50, 10, 10);
         g.rollbackClip();
       },
       {10, 20, 30, 40, 40, 60, 1}},
      {"a second rollbackClip swaps back",
       [](GraphicsBrew& g) {
         // The two clips change places on a rollback, so a second one undoes the first and does
         // not reach further back.
         g.setClip(10, 20, 30, 40);
         g.setClip(50, 50, 10, 10);
         g.rollbackClip();
         g.rollbackClip();
       },
       {50, 50, 10, 10, 60, 60, 1}},
      {"rollbackClip under a translation",
       [](GraphicsBrew& g) {
         // The clip was stored with its translation, as x = 14. Restoring it must not add the 4
         // again, which would give 18.
         g.translateX = 4;
         g.setClip(10, 20, 30, 40);
         g.setClip(50, 50, 10, 10);
         g.rollbackClip();
       },
       {14, 20, 30, 40, 44, 60, 1}},
      {"setClipToWidth",
       [](GraphicsBrew& g) { setClipToWidth(g, 120); },
       {0, 0, 120, 240, 120, 240, 1}},
  };
  // A new context for each case keeps the clip, the saved clip and the translation of one case out
  // of the next.
  for (const ClipCase& c : cases) {
    GraphicsBrew g(nullptr);
    c.steps(g);
    expectClip(g, c.want, c.what);
  }
}

// A shift of 1 doubles position and size alike, so 10, 20, 30, 40 becomes 20, 40, 60, 80, with
// edges at 80 and 120.
TEST(HandsetClip, AnOffScreenContextScalesTheClip) {
  GraphicsEx g(nullptr);
  g.shift = 1;
  g.setClip(10, 20, 30, 40);
  expectClip(g, {20, 40, 60, 80, 80, 120, 1}, "setClip doubled");
  g.rollbackClip();  // the base's, not doubled again
  // The clip is the whole screen again, but the flag stays 1, unlike in a fresh context.
  expectClip(g, {0, 0, 240, 240, 240, 240, 1}, "rollbackClip");
  setClipToHalf(g, 240, 240);
  expectClip(g, {0, 0, 240, 240, 240, 240, 1}, "setClipToHalf doubled back");
  g.translate(3, 4);
  EXPECT_EQ(g.translateX, 6);
  EXPECT_EQ(g.translateY, 8);
}

// Bits pushed past the top are lost: a shift of 31 leaves only the sign bit of 1, and 32 or more
// leaves 0. A bare C++ shift is undefined for such counts, and a processor that uses only the low
// five bits of the count would turn 7 << 40 into 7 << 8 = 1792.
TEST(HandsetClip, ShiftScalesAsThirtyTwoBits) {
  GraphicsEx g(nullptr);
  const struct {
    int shift;
    int value;
    int scaled;
  } cases[] = {{1, 8, 16}, {1, -3, -6}, {0, 5, 5}, {4, 1, 16}, {31, 1, int(0x80000000u)},
               {32, 1, 0}, {40, 7, 0}};
  for (const auto& c : cases) {
    g.shift = c.shift;
    EXPECT_EQ(g.scaled(c.value), c.scaled) << c.value << " << " << c.shift;
  }
}

TEST(HandsetGraphics, ColourAndFontQueries) {
  GraphicsBrew g(nullptr);
  g.setColor(0x123456);
  EXPECT_EQ(g.colour, 0x123456u);
  EXPECT_EQ(g.red, 0x12);
  EXPECT_EQ(g.green, 0x34);
  EXPECT_EQ(g.blue, 0x56);
  // The packed value holds the channels in reverse, blue in the top byte, then green, then red,
  // above a low byte of zero.
  EXPECT_EQ(g.colourValue(), 0x56341200u);
  EXPECT_EQ(g.getFontWidth(), 24);
  EXPECT_EQ(g.getFontHeight(), 8);
  EXPECT_EQ(g.pool, nullptr);
}

}  // namespace
