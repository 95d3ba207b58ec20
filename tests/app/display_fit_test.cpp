/*
 * Checks how a device screen size becomes a design size: first the final result of
 * fitDesignResolution over a table of screens, then single calcFit steps for one screen. The rows
 * of the table keep the design width at 1280 and let only the height vary.
 */
#include <gtest/gtest.h>

#include "app/lib_display.h"

using kelp_lib::Lib_Display;

namespace {

struct FitCase {
  float screenW, screenH;
  float designW, designH;
};

class DisplayFit : public testing::TestWithParam<FitCase> {};

TEST_P(DisplayFit, GivesTheDesignResolutionOfTheLaunchSequence) {
  const FitCase& c = GetParam();
  engine::Size fit = Lib_Display::fitDesignResolution({c.screenW, c.screenH});
  EXPECT_FLOAT_EQ(fit.width, c.designW);
  // The tolerance lets the table hold rounded heights: 854 x 480 scales to 1281 x 720, and 720 *
  // 1281 / 1280 is 720.5625, which its row writes as 720.56.
  EXPECT_NEAR(fit.height, c.designH, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    ScreenSizes, DisplayFit,
    testing::Values(FitCase{1920, 1080, 1280, 720}, FitCase{2560, 1440, 1280, 720},
                    FitCase{1280, 720, 1280, 720}, FitCase{1280, 800, 1280, 800},
                    FitCase{2048, 1536, 1280, 960}, FitCase{2400, 1080, 1280, 900},
                    FitCase{2960, 1440, 1280, 832.5f}, FitCase{1024, 768, 1280, 810},
                    FitCase{854, 480, 1280, 720.56f}));

TEST(DisplayFitSteps, UsesAbsoluteDifferencesAndBothDirections) {
  // 1024 x 768: narrower than the design but taller.
  engine::Size w = Lib_Display::calcFit({1024, 768}, 1280, 720, Lib_Display::FitWidth, 1.0f);
  engine::Size h = Lib_Display::calcFit({1024, 768}, 1280, 720, Lib_Display::FitHeight, 1.0f);
  EXPECT_FLOAT_EQ(w.width, 1280);
  EXPECT_NEAR(w.height, 600, 0.01);
  EXPECT_NEAR(h.width, 1440, 0.01);
  EXPECT_FLOAT_EQ(h.height, 720);
  // Any type other than FitHeight fits the width.
  engine::Size other = Lib_Display::calcFit({1024, 768}, 1280, 720, 7, 1.0f);
  EXPECT_EQ(other, w);
}

}  // namespace
