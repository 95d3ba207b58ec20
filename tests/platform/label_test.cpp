/*
 * Checks the text labels from the font sheet up to the pixels of a rendered frame. Each fixture
 * test works with a block test font, so the expected sizes can be added up from letter widths and
 * multiplied by a whole scale. Some tests only measure a label or compare its texture with
 * another's, others put it in the scene and count pixels in a captured frame. The last test loads
 * a font directly, with no view.
 */
#include "platform/engine/label.h"

#include <gtest/gtest.h>

#include "headless_view.h"
#include "platform/engine/label_font.h"
#include "support/label_font.h"

namespace engine_test {
namespace {

using testing_support::kLabelShadow;

class LabelTest : public HeadlessView {
 protected:
  void SetUp() override {
    testing_support::useBlockLabelFont();
    HeadlessView::SetUp();
  }
};

// 'H' is 5 columns of ink and its shadow's column: 7 pixels with the gap; 'I' 1 and 3.
TEST_F(LabelTest, DrawsTextInItsColourAtWholeFontPixels) {
  engine::Label* label = engine::Label::createWithSystemFont("HI", "arial", 36);
  ASSERT_NE(label, nullptr);
  label->setTextColor({255, 0, 0});
  ASSERT_NE(label->texture(), nullptr);
  const engine::Size size = label->contentSize();
  EXPECT_EQ(size, (engine::Size{(7 + 3) * 3, 8 * 3}));
  EXPECT_EQ(size, label->texture()->contentSize());
  label->setAnchorPoint({0, 0});
  label->setPosition(100, 100);
  scene->addChild(label);

  // Size 36 gives scale 3, so the box is 30 x 24. With its anchor at its lower left corner, it
  // covers x from 100 to 129 and reaches 24 rows up from y = 100.
  const engine::Bitmap screen = frame();
  int red = 0;
  int shadow = 0;
  int other = 0;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const std::uint32_t p = screen.pixel(x, y);
      if (p == kBlack) continue;
      // The bitmap's rows run from the top while the scene's y runs upwards, so the box's upper
      // edge gives the smaller row and the two bounds change sides.
      const bool inBox =
          x >= 100 && x < 100 + size.width && y > row(100 + int(size.height)) && y <= row(100);
      if (inBox && p == kRed) {
        ++red;
      } else if (inBox && (p & 0xFFFFFF00u) == 0x10000000u) {
        ++shadow;  // the dark shadow tinted by red keeps only its red part
      } else {
        ++other;
      }
    }
  }
  EXPECT_EQ(red, (5 * 7 + 1 * 7) * 9);  // no smoothing: every font pixel is 3 x 3, whole
  EXPECT_GT(shadow, 0);
  EXPECT_EQ(other, 0);
}

TEST_F(LabelTest, TheSizeChoosesAWholeNumberOfPixelsPerFontPixel) {
  struct Case {
    float size;
    int scale;
  };
  // The scale is the size divided by 12 and rounded up: 12 stays at 1, 13 is already 2, 72 is 6
  // and 73 is 7.
  const Case cases[] = {{1, 1},  {12, 1}, {13, 2}, {24, 2}, {25, 3},
                        {27, 3}, {36, 3}, {37, 4}, {72, 6}, {73, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size);
    engine::Label* label = engine::Label::createWithSystemFont("H", "arial", c.size);
    EXPECT_EQ(label->contentSize(), (engine::Size{7.0f * c.scale, 8.0f * c.scale}));
  }
}

TEST_F(LabelTest, LinesStackAndTheWidestSetsTheWidth) {
  engine::Label* label = engine::Label::createWithSystemFont("H\nHH I", "arial", 12);
  // The second line is the widest, with two H, a space and an I. The height is two lines of 8 with
  // 2 rows between them.
  EXPECT_EQ(label->contentSize(),
            (engine::Size{7 + 7 + engine::LabelFont::kSpaceAdvance + 3, 8 + 2 + 8}));
}

TEST_F(LabelTest, ACharacterOutsideTheSetTakesTheQuestionMarksPlace) {
  const engine::LabelFont& font = engine::labelFont();
  EXPECT_EQ(font.advance(0xC3), font.advance('?'));
  EXPECT_EQ(font.render("\xC3", 1, 255, 255, 255).rgba, font.render("?", 1, 255, 255, 255).rgba);
}

TEST_F(LabelTest, TheSameTextSizeAndColourShareOnePicture) {
  engine::Label* a = engine::Label::createWithSystemFont("Score 100", "arial", 24);
  engine::Label* b = engine::Label::createWithSystemFont("Score 100", "arial", 24);
  engine::Label* otherColour = engine::Label::createWithSystemFont("Score 100", "arial", 24);
  otherColour->setTextColor({0, 255, 0});
  EXPECT_EQ(a->texture(), b->texture());
  EXPECT_NE(a->texture(), otherColour->texture());
  EXPECT_EQ(a->contentSize(), otherColour->contentSize());
}

TEST_F(LabelTest, EmptyTextDrawsNothing) {
  engine::Label* label = engine::Label::createWithSystemFont("", "arial", 24);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->texture(), nullptr);
  EXPECT_EQ(label->contentSize(), (engine::Size{0, 0}));
  // A label without a texture still goes through a whole frame, so drawing has to cope with the
  // null.
  scene->addChild(label);
  const engine::Bitmap screen = frame();
  EXPECT_EQ(screen.pixel(640, 360), kBlack);
}

TEST(LabelFont, ASheetTooSmallForTheCellsIsRefused) {
  engine::Bitmap sheet = testing_support::blockLabelSheet();
  engine::LabelFont font;
  EXPECT_TRUE(font.load(sheet));
  // The pixels shrink with the height, so the sheet agrees with itself and is merely one row
  // short. The same font object loaded well before, which shows that a refused load also empties
  // it.
  sheet.height -= 1;
  sheet.rgba.resize(std::size_t(sheet.width) * std::size_t(sheet.height) * 4);
  EXPECT_FALSE(font.load(sheet));
  EXPECT_TRUE(font.empty());
  EXPECT_EQ(font.width("HH"), 0);
}

}  // namespace
}  // namespace engine_test
