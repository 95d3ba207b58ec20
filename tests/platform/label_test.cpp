/*
 * Checks text labels through their texture, their size and the pixels of a drawn frame. The
 * fixture skips a test when no font file is found and otherwise sets up the headless view, so a
 * label can be added to the scene and read back from the screen. Picture sharing is checked by
 * comparing texture pointers.
 */
#include "platform/engine/label.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "headless_view.h"

namespace engine_test {
namespace {

class LabelTest : public HeadlessView {
 protected:
  void SetUp() override {
    const std::string font = engine::systemFontPath();
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so a path that
    // cannot be examined skips the test.
    if (font.empty() || !std::filesystem::is_regular_file(font, ec)) {
      GTEST_SKIP() << "no system font installed";
    }
    HeadlessView::SetUp();
  }
};

TEST_F(LabelTest, DrawsTextInItsColourAndSizesToIt) {
  engine::Label* label = engine::Label::createWithSystemFont("HELLO", "arial", 48);
  ASSERT_NE(label, nullptr);
  label->setTextColor({255, 0, 0});
  ASSERT_NE(label->texture(), nullptr);
  const engine::Size size = label->contentSize();
  EXPECT_GT(size.width, 48);
  EXPECT_GT(size.height, 30);
  EXPECT_EQ(size, label->texture()->contentSize());
  label->setAnchorPoint({0, 0});
  label->setPosition(100, 100);
  scene->addChild(label);

  const engine::Bitmap screen = frame();
  int red = 0;
  int other = 0;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const std::uint32_t p = screen.pixel(x, y);
      if (p == kBlack) continue;
      // Screen rows run downwards, so the label's top has the smaller row: a height of 50 gives
      // rows above 569 and up to 619, exactly 50 of them.
      const bool inBox =
          x >= 100 && x < 100 + size.width && y > row(100 + int(size.height)) && y <= row(100);
      // Anti-aliased edges blend red into black: no green or blue ever appears.
      if (inBox && (p & 0x00FFFF00u) == 0) {
        ++red;
      } else {
        ++other;
      }
    }
  }
  EXPECT_GT(red, 200);
  EXPECT_EQ(other, 0);
}

TEST_F(LabelTest, TheSameTextSizeAndColourShareOnePicture) {
  engine::Label* a = engine::Label::createWithSystemFont("Score 100", "arial", 24);
  engine::Label* b = engine::Label::createWithSystemFont("Score 100", "arial", 24);
  engine::Label* otherColour = engine::Label::createWithSystemFont("Score 100", "arial", 24);
  otherColour->setTextColor({0, 255, 0});
  // Equal pointers prove the sharing; another colour needs its own picture but must not change the
  // measured size.
  EXPECT_EQ(a->texture(), b->texture());
  EXPECT_NE(a->texture(), otherColour->texture());
  EXPECT_EQ(a->contentSize(), otherColour->contentSize());
}

TEST_F(LabelTest, EmptyTextDrawsNothing) {
  engine::Label* label = engine::Label::createWithSystemFont("", "arial", 24);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->texture(), nullptr);
  EXPECT_EQ(label->contentSize(), (engine::Size{0, 0}));
  scene->addChild(label);
  const engine::Bitmap screen = frame();
  EXPECT_EQ(screen.pixel(640, 360), kBlack);
}

}  // namespace
}  // namespace engine_test
