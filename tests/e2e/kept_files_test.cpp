// The player's kept files (the save, the unlocked achievements, the profile) in whole runs:
// a folder in a file's place, a save folder that is a file, a save of the wrong size. The
// run never stops; each problem is one line, and nothing the player kept is lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/picture_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

// Environment settings in NAME=value form for runProgram. SDL's dummy drivers need no display and
// no sound device, so the runs work on a bare machine.
const std::vector<std::string> kDummyDrivers = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

// Counts the places where a text stands, overlaps included, since each search resumes one
// character after the last match began: "aa" stands twice in "aaa". An empty text would match at
// every position, so callers pass a file name. An exact count over the whole error output is how
// the tests catch a problem reported twice.
std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

// Past the logo, when the profile has been made and the title is up.
constexpr const char* kPastTheLogo = "200";

TEST(KeptFiles, AFolderInAKeptFilesPlaceIsOneLineAndStaysAFolder) {
  struct Row {
    const char* file;
    const char* instead;
  };
  const Row rows[] = {
      {"scratchpad", "the game plays without saving, and the file is left as it is"},
      {"achievements.txt",
       "earlier unlocks are not shown, and new ones are kept for this run only"},
      {"profile.txt", "signed in for this run, and the file is left as it is"}};
  // Each row gets its own folder and its own run, so one blocked file can't hide or cause the line
  // of another.
  for (const Row& row : rows) {
    TempDir t;
    // Makes the save folder as well as the folder that stands in the file's place, so the rest of
    // the save folder is ordinary.
    std::filesystem::create_directories(t.file(std::string("save/") + row.file));
    const auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", kPastTheLogo,
                               "--save-dir", t.file("save")},
                              kDummyDrivers);
    EXPECT_EQ(r.status, 0) << row.file << ": " << r.err;
    // The closing newline is part of the match, so extra words at the end of the message fail the
    // test.
    const std::string line = "vantor: " + t.file(std::string("save/") + row.file) +
                             ": cannot be read (is a folder); " + row.instead + "\n";
    EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
    // The expected line names the file once, in its path; any second mention, from a retry or a
    // later write, raises the count to 2.
    EXPECT_EQ(occurrences(r.err, row.file), 1u) << r.err;
    EXPECT_TRUE(std::filesystem::is_directory(t.file(std::string("save/") + row.file)));
  }
}

TEST(KeptFiles, ASaveWithATrailingNewlineIsKeptBesideTheFreshOne) {
  TempDir t;
  // Built by length, because a literal of zero bytes would end at its first one.
  std::string played(150, '\0');
  // The high byte comes first: byte 18 holds 0x57 and byte 19 holds 0x21.
  played[19] = 0x21;
  played[18] = 0x57;  // file A's progress, 0x5721
  t.write("save/scratchpad", played + "\n");
  const auto r = runProgram(
      {testing_support::gamePath(), "--headless", "--frames", "30", "--save-dir", t.file("save")},
      kDummyDrivers);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(occurrences(r.err, "scratchpad"), 2u)
      << "the file and the name it is kept as: " << r.err;
  std::string aside;
  // The end of the kept name isn't known beforehand, so the folder is searched for the prefix;
  // rfind from position 0 matches at the start of the name only.
  for (const auto& e : std::filesystem::directory_iterator(t.file("save"))) {
    const std::string name = e.path().filename().string();
    if (name.rfind("scratchpad.bad-", 0) == 0) aside = name;
  }
  // Stops here when nothing was set aside, as the checks below build their path and message from
  // the name.
  ASSERT_FALSE(aside.empty());
  EXPECT_NE(r.err.find("vantor: " + t.file("save/scratchpad") +
                       ": holds 151 bytes where a save holds 150; it is kept as " + aside +
                       ", and a fresh one takes its place\n"),
            std::string::npos)
      << r.err;
  // The newline must survive too: all 151 bytes are kept, not a copy trimmed to size.
  EXPECT_EQ(readText(t.file("save/" + aside)), played + "\n");
  EXPECT_EQ(readText(t.file("save/scratchpad")).size(), 150u);
}

// The 720 x 720 game screen in the middle of the 1280 x 720 headless window, and the band
// at its foot where the caption of a failed save shows.
constexpr int kGameLeft = 280, kGameWidth = 720, kCaptionTop = 663, kCaptionBottom = 717;

struct CaptionColours {
  int white = 0, black = 0, other = 0;
};

// Sorts the band's pixels into pure white, pure black and the rest. The band is 720 by 54 pixels,
// so the three counts add up to 38880.
CaptionColours captionBand(const engine::Bitmap& shot) {
  CaptionColours c;
  for (int y = kCaptionTop; y < kCaptionBottom; ++y) {
    for (int x = kGameLeft; x < kGameLeft + kGameWidth; ++x) {
      // Fills the lowest byte, the alpha, so that only red, green and blue decide the colour.
      const std::uint32_t p = shot.pixel(x, y) | 0xFF;
      if (p == 0xFFFFFFFFu) {
        ++c.white;
      } else if (p == 0x000000FFu) {
        ++c.black;
      } else {
        ++c.other;
      }
    }
  }
  return c;
}

TEST(KeptFiles, ASaveFolderThatIsAFileIsSaidOnceAndShownOnTheScreen) {
  TempDir t;
  // A path below a regular file fails with "Not a directory" even for root, so this case needs no
  // skip.
  t.write("not-a-folder", "mine");
  const auto r =
      runProgram({testing_support::gamePath(), "--headless", "--seed", "1", "--frames", "100",
                  "--save-dir", t.file("not-a-folder"), "--screenshot", t.file("failed.png")},
                 kDummyDrivers);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("vantor: " + t.file("not-a-folder/scratchpad") +
                       ": cannot be written (Not a directory); the game goes on and tries "
                       "again at the next save\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(occurrences(r.err, "scratchpad"), 1u) << "the fresh save and the sign-in's: " << r.err;
  EXPECT_EQ(readText(t.file("not-a-folder")), "mine");

  // The same seed and frame count with a usable folder give the picture to compare with, so white
  // in the band can be put down to the caption.
  const auto normal =
      runProgram({testing_support::gamePath(), "--headless", "--seed", "1", "--frames", "100",
                  "--save-dir", t.file("save"), "--screenshot", t.file("saved.png")},
                 kDummyDrivers);
  ASSERT_EQ(normal.status, 0) << normal.err;
  const CaptionColours failed = captionBand(testing_support::readPicture(t.file("failed.png")));
  const CaptionColours saved = captionBand(testing_support::readPicture(t.file("saved.png")));
  EXPECT_GT(failed.white, 0) << "the caption's letters";
  // Black must fill more than nine tenths of the band: over 34992 of its 38880 pixels.
  EXPECT_GT(failed.black, 9 * (failed.white + failed.other)) << "on a band of black";
  EXPECT_EQ(saved.white, 0) << "no caption when the save is written";
}

// File modes stop an ordinary user only: as root (as the tests run here) these two are
// skipped, and the fault hook's tests (KeptFile, CanvasTest, HostTest) stand for them.
TEST(KeptFiles, AsAnOrdinaryUserAFileOfModeZeroIsNeverWrittenOver) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 000";
  for (const char* file : {"scratchpad", "achievements.txt", "profile.txt"}) {
    TempDir t;
    // 150 bytes is the right size for a save, so the scratchpad can't be turned down for its
    // length.
    const std::string path = t.write(std::string("save/") + file, std::string(150, '\x11'));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", kPastTheLogo,
                               "--save-dir", t.file("save")},
                              kDummyDrivers);
    // Reading is given back once the run is over, or readText below could not see whether the
    // bytes changed.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_EQ(r.status, 0) << file << ": " << r.err;
    EXPECT_NE(r.err.find("vantor: " + path + ": cannot be read (Permission denied); "),
              std::string::npos)
        << r.err;
    EXPECT_EQ(occurrences(r.err, file), 1u) << r.err;
    EXPECT_EQ(readText(path), std::string(150, '\x11')) << file;
  }
}

TEST(KeptFiles, AsAnOrdinaryUserAReadOnlySaveFolderIsSaidOnce) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a folder of mode 555";
  TempDir t;
  std::filesystem::create_directory(t.file("save"));
  // Read and search without write: names in the folder can be looked up, but no file can be
  // created there.
  std::filesystem::permissions(
      t.file("save"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", kPastTheLogo,
                             "--save-dir", t.file("save")},
                            kDummyDrivers);
  // Full access returns before the first check, so a failing one can't leave the folder locked.
  std::filesystem::permissions(t.file("save"), std::filesystem::perms::owner_all);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("vantor: " + t.file("save/scratchpad") +
                       ": cannot be written (Permission denied); the game goes on and tries "
                       "again at the next save\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(occurrences(r.err, "scratchpad"), 1u) << r.err;
}

}  // namespace
