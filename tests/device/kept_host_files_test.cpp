// The unlocked achievements and the profile, the player's files the desktop host keeps:
// rewritten with the player's own lines, never written over when they could not be read, and
// a failed write said once. Root ignores file modes, so EACCES and a full disk come through
// the file fault hook.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "device/achievements.h"
#include "device/google_play_games_manager.h"
#include "host_fixture.h"

namespace device_test {
namespace {

using engine::FileStep;
using engine::FileUtils;
using kelp_lib::GooglePlayGamesManager;
using testing_support::readText;

// Fails `step` on the file at `target` with `error` while it lives.
struct Fault {
  // Installs the hook through a static call, so there is one hook for the whole program and the
  // test must keep a Fault's scope tight. Returning 0 lets a step go ahead, so a row whose error
  // is 0 meets the real file system.
  Fault(const std::string& target, FileStep step, int error) {
    FileUtils::setFault([target, step, error](FileStep s, const std::string& path) {
      return s == step && path == target ? error : 0;
    });
  }
  // Clears the hook outright instead of putting back an earlier one, so two Faults must not
  // overlap.
  ~Fault() { FileUtils::setFault({}); }
};

host::DesktopHost& desk() { return host::DesktopHost::instance(); }

TEST_F(HostTest, AnUnlockKeepsThePlayersOwnLinesInTheFile) {
  const std::string mine =
      "# my notes\r\ntest.ach.3\r\nnot an id but mine\n\n#  the end, no newline";
  save.write("achievements.txt", mine);
  // SetUp installed the host while the save folder was still empty; installing again makes it read
  // the file just written.
  desk().install();
  EXPECT_TRUE(desk().isUnlocked("test.ach.3")) << "a CRLF line is read";
  EXPECT_TRUE(desk().unlock("test.ach.5"));
  // The text ends without a newline, so one has to go in first; otherwise the identifier would run
  // on from the player's last line.
  EXPECT_EQ(readText(save.file("achievements.txt")), mine + "\ntest.ach.5\n");
  EXPECT_TRUE(desk().unlock("test.ach.6"));
  EXPECT_EQ(readText(save.file("achievements.txt")), mine + "\ntest.ach.5\ntest.ach.6\n");

  // A first unlock starts the file with a line that says what it holds.
  std::filesystem::remove(save.file("achievements.txt"));
  // With the file gone, this install has to drop the unlocks held in memory, or test.ach.5 and
  // test.ach.6 would turn up in the new file.
  desk().install();
  EXPECT_TRUE(desk().unlock("test.ach.1"));
  EXPECT_EQ(readText(save.file("achievements.txt")),
            "# Achievements unlocked in this game, one identifier a line.\ntest.ach.1\n");
}

TEST_F(HostTest, UnlocksThatCannotBeReadAreNeverWrittenOver) {
  struct Row {
    const char* kind;
    bool folder;
    int error;
    const char* reason;
  };
  // The folder row needs no injected error, since the folder itself makes the read fail.
  const Row rows[] = {{"a folder in its place", true, 0, "is a folder"},
                      {"refused", false, EACCES, "Permission denied"},
                      {"a failing disk", false, EIO, "Input/output error"}};
  for (const Row& row : rows) {
    const std::string path = save.file("achievements.txt");
    std::filesystem::remove_all(path);
    if (row.folder) {
      std::filesystem::create_directory(path);
    } else {
      save.write("achievements.txt", "test.ach.2\n");
    }
    testing::internal::CaptureStderr();
    {
      // The fault covers the install alone, so the unlock further down meets a file that can be
      // opened again.
      Fault fault(path, FileStep::Open, row.error);
      desk().install();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vantor: " + path + ": cannot be read (" + row.reason +
                  "); earlier unlocks are not shown, and new ones are kept for this run only\n")
        << row.kind;
    testing::internal::CaptureStderr();
    // Only the host's memory of the failed read holds back the write here; in the refused rows,
    // writing now would lose test.ach.2.
    EXPECT_TRUE(desk().unlock("test.ach.7")) << row.kind;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << row.kind;
    EXPECT_TRUE(desk().isUnlocked("test.ach.7")) << "kept for the run, " << row.kind;
    if (row.folder) {
      EXPECT_TRUE(std::filesystem::is_directory(path)) << row.kind;
    } else {
      EXPECT_EQ(readText(path), "test.ach.2\n") << row.kind;
    }
  }
  std::filesystem::remove_all(save.file("achievements.txt"));
}

TEST_F(HostTest, AnUnlockThatCannotBeWrittenIsSaidOnceAndWrittenWithTheNext) {
  testing::internal::CaptureStderr();
  {
    // Failing the write step and not the open gives the effect of a full disk.
    Fault full(save.file("achievements.txt"), FileStep::Write, ENOSPC);
    EXPECT_TRUE(desk().unlock("test.ach.1"));
    EXPECT_TRUE(desk().unlock("test.ach.2"));
  }
  // Two unlocks failed, but the whole captured text must equal one message, so a repeat would
  // break the match.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vantor: " + save.file("achievements.txt") +
                ": cannot be written (No space left on device); the unlock is kept for this run, "
                "and written at the next one\n");
  EXPECT_TRUE(desk().unlock("test.ach.3"));
  const std::string file = readText(save.file("achievements.txt"));
  // The third unlock has to bring the two unwritten ones along from memory; their order in the
  // file is left open.
  for (const char* id : {"test.ach.1\n", "test.ach.2\n", "test.ach.3\n"})
    EXPECT_NE(file.find(id), std::string::npos) << id;
}

TEST_F(HostTest, AProfileThatCannotBeReadIsLeftAsItIsAndTheSignInGoesOn) {
  struct Row {
    bool folder;
    int error;
    const char* reason;
  };
  const Row rows[] = {{true, 0, "is a folder"}, {false, EACCES, "Permission denied"}};
  for (const Row& row : rows) {
    const std::string path = save.file("profile.txt");
    std::filesystem::remove_all(path);
    if (row.folder) {
      std::filesystem::create_directory(path);
    } else {
      save.write("profile.txt", "player someone\n");
    }
    // Runs before the fault is set, so that only the sign-in's own read of the profile fails.
    desk().install();
    testing::internal::CaptureStderr();
    {
      Fault fault(path, FileStep::Open, row.error);
      GooglePlayGamesManager::GooglePlayGamesSignIn();
      // The wait belongs inside the block: the sign-in has to finish while the fault is set and
      // stderr is still captured.
      desk().waitForSignIn();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vantor: " + path + ": cannot be read (" + row.reason +
                  "); signed in for this run, and the file is left as it is\n");
    EXPECT_EQ(GooglePlayGamesManager::isSignInConnect(), 2) << row.reason;
    if (row.folder) {
      EXPECT_TRUE(std::filesystem::is_directory(path));
    } else {
      EXPECT_EQ(readText(path), "player someone\n");
    }
  }
  std::filesystem::remove_all(save.file("profile.txt"));
}

}  // namespace
}  // namespace device_test
