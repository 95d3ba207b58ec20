// The player's kept files when the system refuses them. The tests run as root, whom file
// modes do not stop, so refusals (EACCES, EIO, a read-only or full disk) come through the
// fault hook; the one real failure here is a file-size limit, which binds root too.
#include "platform/engine/kept_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/files.h"
#include "support/temp_dir.h"

namespace {

using engine::FileStep;
using engine::FileUtils;
using engine::KeptFile;
using testing_support::readText;
using testing_support::TempDir;

// Fails `step` with `error` on every file while it lives.
struct Fault {
  // Installs a hook that answers every file step: the chosen step gets the error number, any other
  // gets 0 and goes ahead. The path is ignored, so the fault strikes whichever file reaches that
  // step while this object lives.
  Fault(FileStep step, int error) {
    FileUtils::setFault(
        [step, error](FileStep s, const std::string&) { return s == step ? error : 0; });
  }
  // Sets an empty hook instead of putting back an earlier one, so two of these must not overlap:
  // the end of the inner one would also end the outer one's fault.
  ~Fault() { FileUtils::setFault({}); }
};

// The first phrase closes the line printed when a file cannot be read, the second the line printed
// when it cannot be written; the expected texts below depend on both.
KeptFile keptFile() { return KeptFile("played without it", "tried again later"); }

engine::Bytes bytes(const std::string& text) { return engine::Bytes(text.begin(), text.end()); }

// Counts newlines, which equals the number of messages because each message ends with one.
std::size_t lines(const std::string& text) {
  return std::size_t(std::count(text.begin(), text.end(), '\n'));
}

// The fault covers only the read. The later write meets no injected error, so its refusal can come
// only from what the KeptFile remembers of the failed read. That keeps defaults from replacing a
// player's file that may be intact but was unreadable for a moment.
TEST(KeptFile, AFileThatCannotBeReadIsSaidOnceAndNeverWrittenOver) {
  struct Row {
    FileStep step;
    int error;
    const char* reason;
  };
  const Row rows[] = {{FileStep::Open, EACCES, "Permission denied"},
                      {FileStep::Open, EIO, "Input/output error"},
                      {FileStep::Read, EIO, "Input/output error"},
                      {FileStep::Read, EACCES, "Permission denied"}};
  for (const Row& row : rows) {
    // A new folder and a new KeptFile for each row, so a failure already reported in one row
    // cannot silence the next.
    TempDir t;
    const std::string path = t.write("kept", "the player's own");
    KeptFile kept = keptFile();
    testing::internal::CaptureStderr();
    engine::FileRead read;
    {
      Fault fault(row.step, row.error);
      read = kept.read(path, 1024);
    }
    // The capture has to end before the next one starts, since GoogleTest allows only one stderr
    // capture at a time. The whole text is compared, so an extra line fails the test too.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(read.bytes) << row.reason;
    EXPECT_FALSE(read.missing) << row.reason;
    EXPECT_EQ(err,
              "vantor: " + path + ": cannot be read (" + row.reason + "); played without it\n");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(kept.write(path, bytes("defaults")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said once, at the read";
    EXPECT_FALSE(kept.writable());
    EXPECT_EQ(readText(path), "the player's own");
    // The refused write printed nothing, yet it still counts as a failure to show the player: the
    // stderr line and this flag are tracked apart.
    EXPECT_TRUE(kept.takeFirstFailure()) << "the player is told the change was not kept";
  }
}

TEST(KeptFile, AFolderInTheFilesPlaceIsUnreadableAndAMissingFileIsWrittenFresh) {
  TempDir t;
  std::filesystem::create_directory(t.file("kept"));
  KeptFile folder = keptFile();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(folder.read(t.file("kept"), 1024).bytes);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vantor: " + t.file("kept") + ": cannot be read (is a folder); played without it\n");
  // An unreadable folder bars writing just as an unreadable file does, and the check after this
  // one shows that the folder was not replaced.
  EXPECT_FALSE(folder.write(t.file("kept"), bytes("x")));
  EXPECT_TRUE(std::filesystem::is_directory(t.file("kept")));

  // A file gone before it is opened is a missing one: the game starts it anew, silently.
  KeptFile gone = keptFile();
  testing::internal::CaptureStderr();
  engine::FileRead read;
  {
    Fault vanished(FileStep::Open, ENOENT);
    read = gone.read(t.file("other"), 1024);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(read.missing);
  // Missing is not a refusal: the KeptFile stays writable, and no failure is left waiting for the
  // player.
  EXPECT_TRUE(gone.write(t.file("other"), bytes("fresh")));
  EXPECT_EQ(readText(t.file("other")), "fresh");
  EXPECT_FALSE(gone.takeFirstFailure());
}

// The rows follow the steps of an atomic write, from creating the temporary file to flushing the
// folder. Two writes fail under the same fault and must give one line between them; the third
// comes after the fault is lifted and must succeed.
TEST(KeptFile, AFailedWriteIsSaidOnceForEachKindAndTriedAgainAtTheNext) {
  struct Row {
    const char* kind;
    FileStep step;
    int error;
    const char* reason;
  };
  const Row rows[] = {
      {"a read-only folder", FileStep::CreateTemporary, EROFS, "Read-only file system"},
      {"a folder the game may not write", FileStep::CreateTemporary, EACCES, "Permission denied"},
      {"a full disk", FileStep::Write, ENOSPC, "No space left on device"},
      {"a disk that fails the flush", FileStep::Flush, EIO, "Input/output error"},
      {"a rename refused", FileStep::Rename, EACCES, "Permission denied"},
      {"a folder flush that fails", FileStep::FlushFolder, EIO, "Input/output error"},
  };
  for (const Row& row : rows) {
    TempDir t;
    const std::string path = t.write("kept", "old");
    KeptFile kept = keptFile();
    ASSERT_FALSE(kept.read(path, 1024).missing);
    testing::internal::CaptureStderr();
    {
      Fault fault(row.step, row.error);
      EXPECT_FALSE(kept.write(path, bytes("first"))) << row.kind;
      EXPECT_FALSE(kept.write(path, bytes("second"))) << row.kind;
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "vantor: " + path + ": cannot be written (" + row.reason + "); tried again later\n")
        << row.kind;
    EXPECT_TRUE(kept.takeFirstFailure()) << row.kind;
    // Two writes failed, but taking the flag once clears it, so the player gets one notice and not
    // two.
    EXPECT_FALSE(kept.takeFirstFailure()) << "shown once, " << row.kind;
    // Only a failed folder flush comes after the rename: the content is in place, not sure.
    if (row.step != FileStep::FlushFolder) {
      EXPECT_EQ(readText(path), "old") << row.kind;
    }
    // Unlike a failed read, a failed write leaves the file writable, which is what lets the next
    // save try again.
    EXPECT_TRUE(kept.writable()) << row.kind;
    EXPECT_TRUE(kept.write(path, bytes("third"))) << "tried again, " << row.kind;
    EXPECT_EQ(readText(path), "third") << row.kind;
  }
}

// Four failed writes give two lines. "a" reports the full disk and "b" the read-only folder; "c"
// repeats the latter and is silent. "d" is silent as well, although another kind came in between,
// so remembering only the latest kind would print a third line.
TEST(KeptFile, EachKindOfFailureHasItsOwnLine) {
  TempDir t;
  const std::string path = t.file("kept");
  KeptFile kept = keptFile();
  testing::internal::CaptureStderr();
  {
    Fault full(FileStep::Write, ENOSPC);
    EXPECT_FALSE(kept.write(path, bytes("a")));
  }
  {
    Fault readOnly(FileStep::CreateTemporary, EROFS);
    EXPECT_FALSE(kept.write(path, bytes("b")));
    EXPECT_FALSE(kept.write(path, bytes("c")));
  }
  {
    Fault full(FileStep::Write, ENOSPC);
    EXPECT_FALSE(kept.write(path, bytes("d")));
  }
  EXPECT_EQ(lines(testing::internal::GetCapturedStderr()), 2u);
}

// A real refusal, not an injected one: the file-size limit stops the write part-way as a
// full disk does.
TEST(KeptFile, AWriteCutShortByTheSystemIsAFailureAndTheOldFileStays) {
  TempDir t;
  const std::string path = t.write("kept", "old");
  KeptFile kept = keptFile();
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with EFBIG, the "File too large" expected below.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Room for the captured line, none for the file.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  testing::internal::CaptureStderr();
  // 65536 bytes against a limit of 4096, so the content cannot fit.
  const bool written = kept.write(path, engine::Bytes(65536, 'n'));
  // The limit holds for the whole process, so it is lifted before any check can print. The signal
  // handler is restored only after that, while no write can hit the small limit any more.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vantor: " + path + ": cannot be written (File too large); tried again later\n");
  EXPECT_EQ(readText(path), "old");
}

TEST(KeptFile, AFileOfTheWrongFormIsKeptBesideItUnderADatedName) {
  TempDir t;
  const std::string path = t.write("kept", "not what it should be");
  KeptFile kept = keptFile();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(kept.setAside(path, "holds 21 bytes"));
  const std::string err = testing::internal::GetCapturedStderr();
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(t.path()))
    names.push_back(e.path().filename().string());
  // A single entry shows that the file was renamed and not copied: the old name is gone.
  ASSERT_EQ(names.size(), 1u);
  const std::string& aside = names[0];
  // kept.bad-YYYYMMDD-HHMMSS
  ASSERT_EQ(aside.size(), std::string("kept.bad-").size() + 15) << aside;
  EXPECT_EQ(aside.rfind("kept.bad-", 0), 0u) << aside;
  // The prefix "kept.bad-" takes indexes 0 to 8 and the date 9 to 16, so the dash is at 17.
  EXPECT_EQ(aside[9 + 8], '-') << aside;
  EXPECT_TRUE(std::all_of(aside.begin() + 9, aside.begin() + 17, ::isdigit)) << aside;
  EXPECT_EQ(readText(t.file(aside)), "not what it should be");
  EXPECT_EQ(err, "vantor: " + path + ": holds 21 bytes; it is kept as " + aside +
                     ", and a fresh one takes its place\n");
  // Once the bad file is safe under its other name, the path is free and writing is allowed.
  EXPECT_TRUE(kept.write(path, bytes("fresh")));

  // A second bad file in the same second takes the next free name.
  t.write("kept", "again");
  // The first file set aside is still on disk under its dated name, so the name given here must
  // differ from it.
  const std::string second = engine::setAsideName(path);
  EXPECT_NE(std::filesystem::path(second).filename().string(), aside);
}

TEST(KeptFile, AFileThatCannotBeKeptAsideStaysAndIsNotWrittenOver) {
  TempDir t;
  const std::string path = t.file("gone");  // nothing there to rename
  KeptFile kept = keptFile();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(kept.setAside(path, "holds 3 bytes"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vantor: " + path +
                ": holds 3 bytes, and cannot be kept aside (No such file or directory); played "
                "without it\n");
  // The failed rename bars writing even though nothing is at the path, and the next check confirms
  // that no file was created.
  EXPECT_FALSE(kept.write(path, bytes("x")));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Files, ANewFolderIsFlushedIntoItsParentAndAFailedFolderFlushIsAFailedWrite) {
  TempDir t;
  int flushes = 0;
  // Returning 0 lets every step go ahead, so this hook only counts. It holds a reference to a
  // local variable and must be cleared before the test ends.
  FileUtils::setFault([&flushes](FileStep s, const std::string&) {
    if (s == FileStep::FlushFolder) ++flushes;
    return 0;
  });
  EXPECT_TRUE(FileUtils::createDirectories(t.file("a/b/c")));
  EXPECT_EQ(flushes, 3) << "a into the test folder, b into a, c into b";
  flushes = 0;
  EXPECT_TRUE(FileUtils::createDirectories(t.file("a/b/c")));
  EXPECT_EQ(flushes, 0) << "nothing new";
  FileUtils::setFault({});

  // Set only after the counting hook is cleared, and it lasts to the end of the test. The write
  // must return false and hand the injected error number back through its last argument.
  Fault folderFlush(FileStep::FlushFolder, EIO);
  int error = 0;
  const std::string data = "new";
  EXPECT_FALSE(FileUtils::writeFileAtomically(
      t.file("f"), reinterpret_cast<const std::uint8_t*>(data.data()), data.size(), &error));
  EXPECT_EQ(error, EIO);
}

}  // namespace
