// The display settings file: what it reads, what a bad line costs, and what a run writes
// back (never what a flag set for that run).
#include "app/display_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/printable.h"
#include "support/temp_dir.h"

namespace {

using app::DisplaySettings;
using app::WindowPlace;

// One line of a settings file and whether the parser should take it without complaint; name
// becomes the test's suffix.
struct LineCase {
  const char* name;
  const char* line;
  bool parses;
};

class SettingsLine : public ::testing::TestWithParam<LineCase> {};

// The comment put in front makes the tested line the second one, so the expected number also
// proves that comment lines are counted.
TEST_P(SettingsLine, ParsesOrIsSkippedWithItsLineNumber) {
  std::vector<std::string> problems;
  app::parseDisplaySettings(std::string("# first\n") + GetParam().line + "\n", problems);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty vector.
  if (GetParam().parses) {
    EXPECT_TRUE(problems.empty()) << problems.front();
  } else {
    ASSERT_EQ(problems.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // rest of the wording free.
    EXPECT_EQ(problems[0].rfind("line 2: ", 0), 0u) << problems[0];
  }
}

// The limits are tested in pairs, the last value accepted and the first refused: 120 and 119 for
// the smallest side, 16384 and 16385 for the largest, 100000 and 100001 for a position. An unknown
// key counts as a problem, while a line of spaces does not. The names must stay unique and free of
// punctuation, since gtest builds test names from them.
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

// The switches are all turned on, so a setting lost in the writing would come back as its default
// and fail the comparison. The position of -20 checks that a minus sign survives.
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

// The bad line comes first, so a parser that stopped at it would miss the scale mode. The refused
// value leaves fullscreen at its default of false.
TEST(DisplaySettingsFile, ABadLineLeavesTheOthersRead) {
  std::vector<std::string> problems;
  const DisplaySettings s =
      app::parseDisplaySettings("fullscreen = often\nscale-mode = integer\n", problems);
  EXPECT_EQ(problems.size(), 1u);
  EXPECT_FALSE(s.fullscreen);
  EXPECT_TRUE(s.integerScale);
}

// Options with nothing set take all three values from the file.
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

  // Here integerScale is false because the command line chose it, which looks the same as never
  // having been set. Only scaleModeSet tells the two apart and keeps the file's true from being
  // applied.
  app::Options fit;
  fit.scaleModeSet = true;  // --scale-mode fit
  app::applyDisplaySettings(file, fit);
  EXPECT_FALSE(fit.integerScale);
}

// The two flags are what the command line gave, left and leftFullscreen are the state at the end
// of the run, and the kept fields are what should go into the file.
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

// Each case starts from a file with an 800x600 window at 10,20 and fullscreen off. reduceFlashes
// is on in that file and no case touches it, so it has to come through unchanged.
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

// A run that ends without a known window keeps the 800x600 read at the start. A fullscreen flag
// does not reach the file even though the run ended fullscreen. With a scale of 3 the window's
// size came from the flag, so 3840x2160 is dropped for the old place.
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

// The first save differs from the defaults and must write. The second passes the same settings as
// before and after, and must not.
TEST(DisplaySettingsFile, SavedOnlyWhenSomethingChanged) {
  testing_support::TempDir t;
  const std::string path = t.file("config/vantor/settings.cfg");
  DisplaySettings s;
  s.window = {900, 500, true, 1, 2};
  std::string error;
  ASSERT_TRUE(app::saveDisplaySettings(path, DisplaySettings{}, s, error)) << error;
  EXPECT_EQ(app::loadDisplaySettings(path), s);

  // The file now disagrees with s, having no window size at all. It still stays as it is, because
  // the decision compares the two settings passed in and not the file's contents.
  t.write("config/vantor/settings.cfg", "# the player's own note\nfullscreen = no\n");
  ASSERT_TRUE(app::saveDisplaySettings(path, s, s, error));
  EXPECT_EQ(testing_support::readText(path), "# the player's own note\nfullscreen = no\n")
      << "an unchanged run leaves the file alone";
}

// The player's own lines in the file outlive a rewrite: comments and blank lines in their
// place, settings this version does not know as they were; a setting written twice becomes
// one line, and one the file lacked goes at the end.
TEST(DisplaySettingsFile, ARewriteKeepsThePlayersCommentsAndUnknownLines) {
  testing_support::TempDir t;
  const std::string path = t.write("settings.cfg",
                                   "# my laptop's settings\n"
                                   "\n"
                                   "fullscreen = yes\n"
                                   "future-option = 7\n"
                                   "# smaller, for the train\n"
                                   "window-size = 800x600\n"
                                   "fullscreen = maybe\n");
  // The second fullscreen line has a bad value, so loading reports it; the capture keeps that
  // report out of the test's output.
  testing::internal::CaptureStderr();
  const DisplaySettings read = app::loadDisplaySettings(path);
  testing::internal::GetCapturedStderr();
  DisplaySettings after = read;
  after.fullscreen = false;
  after.window = {1024, 768, true, 5, 6};
  std::string error;
  ASSERT_TRUE(app::saveDisplaySettings(path, read, after, error)) << error;
  // The one fullscreen line left stands where the first one stood, and the later duplicate is
  // gone. The three settings the file lacked follow the last line that was kept.
  EXPECT_EQ(testing_support::readText(path),
            "# my laptop's settings\n"
            "\n"
            "fullscreen = no\n"
            "future-option = 7\n"
            "# smaller, for the train\n"
            "window-size = 1024x768\n"
            "window-position = 5,6\n"
            "scale-mode = fit\n"
            "reduce-flashes = no\n");
  // Reading the result back still reports future-option as unknown, so only the settings are
  // compared and the problems are left unchecked.
  std::vector<std::string> problems;
  EXPECT_EQ(app::parseDisplaySettings(testing_support::readText(path), problems), after);
}

// A settings file the game cannot read gives the defaults with one line, and is never
// written over at the end of the run; a garbage one prints a few plain lines, not one for
// each of its lines and never its control bytes.
TEST(DisplaySettingsFile, ABadFileCostsAFewPlainLinesAndIsNotWrittenOver) {
  // A folder under the file's name cannot be read as a file by any user, root included, so the
  // test does not depend on permissions.
  testing_support::TempDir t;
  const std::string folder = t.file("settings.cfg");
  std::filesystem::create_directory(folder);
  testing::internal::CaptureStderr();
  EXPECT_EQ(app::loadDisplaySettings(folder), DisplaySettings{});
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "vantor: " + folder +
                     ": cannot be read (is a folder); the default display settings are used and "
                     "it is not written\n");
  // The settings differ, so a write would be due here. Saving answers true, prints nothing and
  // leaves the folder in place: declining to write is not an error.
  DisplaySettings changed;
  changed.fullscreen = true;
  std::string error;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(app::saveDisplaySettings(folder, DisplaySettings{}, changed, error)) << error;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the start said it already";
  EXPECT_TRUE(std::filesystem::is_directory(folder));

  // Every line has an equals sign and a key made of control bytes, so each of the 200000 is a
  // problem of its own.
  std::string garbage;
  for (int i = 0; i < 200000; ++i) garbage += "\x1b[31m=\x1b[0m\n";
  const std::string noisy = t.write("noisy.cfg", garbage);
  testing::internal::CaptureStderr();
  EXPECT_EQ(app::loadDisplaySettings(noisy), DisplaySettings{});
  // The output is the problems shown plus one line that counts the rest: 5 shown and 199995 more
  // make 200000, in 6 lines.
  err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::size_t(std::count(err.begin(), err.end(), '\n')),
            engine::ProblemReport::kShown + 1)
      << err;
  EXPECT_EQ(err.find('\x1b'), std::string::npos);
  EXPECT_NE(err.find("199995 more problems"), std::string::npos) << err;
}

}  // namespace
