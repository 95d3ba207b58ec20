#include "platform/engine/pause_card.h"

#include <gtest/gtest.h>

#include "headless_view.h"
#include "support/label_font.h"

namespace engine_test {
namespace {

class PauseCardTest : public HeadlessView {
 protected:
  void SetUp() override {
    testing_support::useBlockLabelFont();
    HeadlessView::SetUp();
  }
  void TearDown() override {
    engine::showPauseCard(false);
    HeadlessView::TearDown();
  }

  // Pixels of the middle row that are neither the black scene nor the card's dark fill.
  static int lightPixelsAcrossTheMiddle(const engine::Bitmap& screen) {
    int light = 0;
    for (int x = 0; x < screen.width; ++x)
      if ((screen.pixel(x, 360) >> 24) > 0x80) ++light;
    return light;
  }
};

TEST_F(PauseCardTest, TheCardStandsInTheMiddleWhilePausedAndGoesAfter) {
  EXPECT_EQ(lightPixelsAcrossTheMiddle(frame()), 0);
  engine::showPauseCard(true);
  EXPECT_TRUE(engine::pauseCardShown());
  const engine::Bitmap paused = frame();
  EXPECT_GT(lightPixelsAcrossTheMiddle(paused), 0);  // the border and the text
  EXPECT_NE(paused.pixel(640, 360), kBlack);
  EXPECT_EQ(paused.pixel(100, 360), kBlack);  // a small card, not a curtain
  engine::showPauseCard(false);
  EXPECT_FALSE(engine::pauseCardShown());
  EXPECT_EQ(lightPixelsAcrossTheMiddle(frame()), 0);
}

TEST_F(PauseCardTest, ShowingItTwiceMakesOneCard) {
  engine::showPauseCard(true);
  const std::size_t children = scene->children().size();
  engine::showPauseCard(true);
  EXPECT_EQ(scene->children().size(), children);
  engine::showPauseCard(false);
  EXPECT_EQ(scene->children().size(), children - 1);
}

}  // namespace
}  // namespace engine_test
