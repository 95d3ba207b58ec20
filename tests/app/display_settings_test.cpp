// The display settings file: what it reads, what a bad line costs, and what a run writes
// back (never what a flag set for that run).
#include "app/display_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using app::DisplaySettings;
using app::WindowPlace;

struct LineCase {
  const char* name;
  const char* line;
  bool parses;
};

class SettingsLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(SettingsLine, ParsesOrIsSkippedWithItsLineNumber) {
  std::vector<std::string> problems;
  app::parseDisplaySettings(std::string("# first\n") + GetParam().line + "\n", problems);
  if (GetParam().parses) {
    // The streamed front() is evaluated only when the check fails, that is when there is at least
    // one problem, so it is not called on an empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
  } else {
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("line 2: ", 0), 0u) << problems[0];
  }
}

// The size rows sit on both sides of the limits: 120 and 16384 are accepted, 119 and 16385 are
// not, and one side out of range is enough to refuse the line. The row names become test names, so
// they must be unique and hold only characters GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLine,
    ::testing::Values(LineCase{"SmallestWindow", "window-size = 120x120", true},
                      LineCase{"BelowTheSmallest", "window-size = 119x300", false},
                      LineCase{"LargestWindow", "window-size = 16384x16384", true},
                      LineCase{"AboveTheLargest", "window-size = 800x16385", false},
                      LineCase{"SizeWithoutX", "window-size = 800", false},
                      LineCase{"FarthestPlace", "window-position = -100000, 100000", true},
                      LineCase{"BeyondTheFarthest", "window-position = 0,100001", false},
                      LineCase{"PlaceWithoutComma", "window-position = 10", false},
                      LineCase{"FullscreenYes", "fullscreen = yes", true},
                      LineCase{"FullscreenMaybe", "fullscreen = maybe", false},
                      LineCase{"ScaleInteger", "scale-mode = integer", true},
                      LineCase{"ScaleStretch", "scale-mode = stretch", false},
                      LineCase{"FlashesNo", "reduce-flashes = no", true},
                      LineCase{"UnknownKey", "vsync = yes", false},
                      LineCase{"NoEquals", "fullscreen yes", false},
                      LineCase{"BlankLine", "   ", true}),
    [](const auto& row) { return std::string(row.param.name); });

// fullscreen is switched on because it is false when no line sets it, so a key lost in writing
// would break the comparison. The -20 takes a minus sign through the round trip.
TEST(DisplaySettingsFile, WhatIsWrittenReadsBackTheSame) {
  DisplaySettings s;
  s.window = {1000, 640, true, -20, 35};
  s.fullscreen = true;
  s.integerScale = true;
  s.reduceFlashes = true;
  std::vector<std::string> problems;
  EXPECT_EQ(app::parseDisplaySettings(app::displaySettingsText(s), problems), s);
  EXPECT_TRUE(problems.empty());
}

TEST(DisplaySettingsFile, ABadLineLeavesTheOthersRead) {
  std::vector<std::string> problems;
  const DisplaySettings s =
      app::parseDisplaySettings("fullscreen = often\nscale-mode = integer\n", problems);
  EXPECT_EQ(problems.size(), 1u);
  EXPECT_FALSE(s.fullscreen);
  EXPECT_TRUE(s.integerScale);
}

TEST(DisplaySettingsFile, TheFileFillsInOnlyWhatTheCommandLineLeftUnsaid) {
  DisplaySettings file;
  file.fullscreen = true;
  file.integerScale = true;
  file.reduceFlashes = true;
  app::Options plain;
  app::applyDisplaySettings(file, plain);
  EXPECT_TRUE(plain.fullscreen);
  EXPECT_TRUE(plain.integerScale);
  EXPECT_TRUE(plain.reduceFlashes);

  app::Options fit;
  // integerScale is false here just as it is by default, so its value alone cannot tell
  // "--scale-mode fit" from no flag at all. scaleModeSet carries that difference and keeps the
  // file's integer setting out.
  fit.scaleModeSet = true;  // --scale-mode fit
  app::applyDisplaySettings(file, fit);
  EXPECT_FALSE(fit.integerScale);
}

// One finished run: the flags it was given, the window and mode it ended with, and what should be
// saved. A scaleFlag of 0 stands for no scale flag.
struct AfterRunCase {
  const char* name;
  bool fullscreenFlag;
  int scaleFlag;
  WindowPlace left;
  bool leftFullscreen;
  WindowPlace keptWindow;
  bool keptFullscreen;
};

class AfterRun : public ::testing::TestWithParam<AfterRunCase> {};

TEST_P(AfterRun, KeepsTheWindowButNotWhatAFlagSet) {
  const AfterRunCase& k = GetParam();
  DisplaySettings read;
  read.window = {800, 600, true, 10, 20};
  read.reduceFlashes = true;
  app::Options given;
  given.fullscreen = k.fullscreenFlag;
  given.scale = k.scaleFlag;
  const DisplaySettings after = app::settingsAfterRun(read, given, k.left, k.leftFullscreen);
  EXPECT_EQ(after.window, k.keptWindow);
  EXPECT_EQ(after.fullscreen, k.keptFullscreen);
  EXPECT_TRUE(after.reduceFlashes);
}

// With scale 3 the window ends at 3840 x 2160, which is 3 times 1280 x 720 and so comes from the
// flag; the stored 800 x 600 stays. An empty place also keeps the stored window, though the
// fullscreen state is still taken over. With the fullscreen flag the run ends fullscreen, yet the
// false that was read is what is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, AfterRun,
    ::testing::Values(
        AfterRunCase{"MovedAndResized",
                     false,
                     0,
                     {1024, 700, true, 50, 60},
                     false,
                     {1024, 700, true, 50, 60},
                     false},
        AfterRunCase{"LeftFullscreen",
                     false,
                     0,
                     {1024, 700, true, 50, 60},
                     true,
                     {1024, 700, true, 50, 60},
                     true},
        AfterRunCase{
            "StartedFullscreenNoWindowKnown", false, 0, {}, true, {800, 600, true, 10, 20}, true},
        AfterRunCase{"FullscreenFlagIsNotKept",
                     true,
                     0,
                     {1024, 700, true, 50, 60},
                     true,
                     {1024, 700, true, 50, 60},
                     false},
        AfterRunCase{"ScaleFlagKeepsTheOldWindow",
                     false,
                     3,
                     {3840, 2160, true, 0, 0},
                     false,
                     {800, 600, true, 10, 20},
                     false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DisplaySettingsFile, SavedOnlyWhenSomethingChanged) {
  testing_support::TempDir t;
  const std::string path = t.file("config/vantor/settings.cfg");
  DisplaySettings s;
  s.window = {900, 500, true, 1, 2};
  std::string error;
  ASSERT_TRUE(app::saveDisplaySettings(path, DisplaySettings{}, s, error)) << error;
  EXPECT_EQ(app::loadDisplaySettings(path), s);

  // The file now holds text that does not match s. The next save gets s as both the old and the
  // new settings, and since those two are what is compared, not the file, the note survives.
  t.write("config/vantor/settings.cfg", "# the player's own note\nfullscreen = no\n");
  ASSERT_TRUE(app::saveDisplaySettings(path, s, s, error));
  EXPECT_EQ(testing_support::readText(path), "# the player's own note\nfullscreen = no\n")
      << "an unchanged run leaves the file alone";
}

}  // namespace
