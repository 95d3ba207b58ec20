/*
 * Checks the arithmetic that turns pattern numbers, text and string lengths into positions on a
 * cell sheet and on the screen. A pattern number is split into column and row by how many whole
 * cells fit across the sheet of its slot. Text is first looked up in the character sets to get
 * such numbers, then laid out one cell every 8 pixels.
 */
#include "world/objects/pattern_layout.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PatternSource, CellsFollowTheSheetWidthOfTheirSlot) {
  struct Case {
    int slot, w, h, n, sx, sy;
  };
  const Case cases[] = {
      {1, 8, 8, 27, 216, 0},  // 256 wide: 32 columns, still on the first row
      {1, 8, 8, 40, 64, 8},   // second row
      {1, 8, 8, 31, 248, 0},  // last cell of the first row
      {1, 8, 8, 32, 0, 8},    // first cell of the second row
      {0, 8, 8, 27, 0, 8},    // 216 wide: 27 columns, so 27 wraps
      {0, 8, 8, 26, 208, 0},   {3, 16, 16, 9, 144, 0},   // 160 wide: 10 columns
      {3, 16, 16, 10, 0, 16},                            // pattern 10 starts the second row
      {3, 16, 16, 25, 80, 32}, {4, 16, 16, 66, 32, 64},  // a frame tile of slot 4
      {2, 24, 32, 11, 24, 32},                           // 256 / 24 = 10 columns
  };
  for (const Case& c : cases) {
    int sx = -1;
    int sy = -1;
    ASSERT_TRUE(world::cellSource(c.slot, c.w, c.h, c.n, sx, sy));
    EXPECT_EQ(sx, c.sx) << "slot " << c.slot << " pattern " << c.n;
    EXPECT_EQ(sy, c.sy) << "slot " << c.slot << " pattern " << c.n;
  }
}

TEST(PatternSource, CellWiderThanAnySheetIsRefused) {
  int sx = 0;
  int sy = 0;
  // The column count is the sheet width divided by the cell width, so zero has to be refused
  // before dividing, and a 200 wide cell on the 160 wide sheet of slot 3 leaves no column at all.
  EXPECT_FALSE(world::cellSource(1, 0, 8, 3, sx, sy));
  EXPECT_FALSE(world::cellSource(1, -8, 8, 3, sx, sy));
  EXPECT_FALSE(world::cellSource(3, 200, 8, 3, sx, sy));
}

TEST(PatternVisibility, OnlyCellsTouchingTheScreenAreDrawn) {
  struct Case {
    int x, y, w, h;
    bool shown;
  };
  // The edges are not symmetric: x 256 and y 240 still count as shown, but on the left and top a
  // pixel must reach in, so -7 passes for an 8 wide cell and -8 does not.
  const Case cases[] = {
      {257, 0, 8, 8, false}, {256, 0, 8, 8, true}, {0, 241, 8, 8, false},
      {0, 240, 8, 8, true},  {-7, 0, 8, 8, true},  {-8, 0, 8, 8, false},
      {0, -8, 8, 8, false},  {0, -7, 8, 8, true},  {100, 100, 16, 16, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(world::cellOnScreen(c.x, c.y, c.w, c.h), c.shown) << c.x << "," << c.y;
}

TEST(TextCells, CharactersBecomeCellsOfBothSetsAndTheSigns) {
  // A character of the first set gives its index, one of the second gives 90 plus its index: 'A'
  // is at 10 and at 3, hence patterns 10 and 93.
  const vantor::String first("0123456789ABC");
  const vantor::String second("abcA");
  const auto cells = world::textCells("A1-&z", first, second, 40, true);
  struct Expect {
    int x, pattern;
  };
  // 'A' is in both sets and is drawn twice; 'z' is nowhere and leaves a gap.
  const Expect expected[] = {{40, 10}, {40, 93}, {48, 1}, {56, 245}, {64, 244}};
  ASSERT_EQ(cells.size(), std::size(expected));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i].x, expected[i].x) << i;
    EXPECT_EQ(cells[i].pattern, expected[i].pattern) << i;
  }
  // Without the second set, 'a' finds nothing.
  EXPECT_TRUE(world::textCells("a", first, second, 0, false).empty());
}

TEST(TextCells, DoubleByteSignsAreCountedAsOneCharacter) {
  const char text[] = {'\x81', '\x95', '\x81', '\x7C', 0};
  const auto cells = world::textCells(text, "", "", 0, false);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].pattern, 244);
  EXPECT_EQ(cells[1].pattern, 245);
  EXPECT_EQ(cells[1].x, 8);
}

TEST(TextCells, CentredStringsStartWhereTheirLengthSays) {
  // Each character takes 8 pixels, so the start is 120 - 4 * 3 = 108 on the screen and 128 - 4 * 3
  // = 116 on the layer.
  EXPECT_EQ(world::centredScreenX(vantor::String("ABC").length()), 108);
  EXPECT_EQ(world::centredLayerX(vantor::String("ABC").length()), 116);
  EXPECT_EQ(world::centredScreenX(30), 0);
  EXPECT_EQ(world::centredScreenX(0), 120);
}

}  // namespace

namespace {

TEST(PatternLimits, ScriptSizedValuesNeverOverflow) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_FALSE(world::cellOnScreen(kMax, 0, 8, 8));
  EXPECT_FALSE(world::cellOnScreen(kMin, 0, 8, 8));
  EXPECT_TRUE(world::cellOnScreen(-8, 0, kMax, 8));
  int sx = 0;
  int sy = 0;
  EXPECT_TRUE(world::cellSource(1, 8, kMax, kMax, sx, sy));
  EXPECT_TRUE(world::cellSource(1, 8, 8, kMin, sx, sy));
  // The next cell would start at kMax + 5, past the range of int, and even the first one is left
  // out of the result.
  EXPECT_TRUE(world::textCells("AAAA", "A", "", kMax - 3, false).empty());
}

}  // namespace
