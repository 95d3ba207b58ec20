#include "platform/engine/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>

#include "support/temp_dir.h"

namespace {

using engine::FileUtils;
using testing_support::TempDir;

struct EnvGuard {
  std::string name;
  std::string old;
  bool had;
  EnvGuard(const char* n, const char* value) : name(n) {
    const char* o = std::getenv(n);
    had = o != nullptr;
    if (had) old = o;
    if (value != nullptr) {
      setenv(n, value, 1);
    } else {
      unsetenv(n);
    }
  }
  ~EnvGuard() {
    if (had) {
      setenv(name.c_str(), old.c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
};

TEST(DataDirectory, LookupOrder) {
  TempDir t;
  t.write("flag/x", "");
  t.write("env/x", "");
  t.write("bin/x", "");
  t.write("data/x", "");
  {
    EnvGuard env("VANTOR_DATA", t.file("env").c_str());
    EXPECT_EQ(FileUtils::findDataDirectory(t.file("flag"), t.file("bin")), t.file("flag"));
    EXPECT_EQ(FileUtils::findDataDirectory("", t.file("bin")), t.file("env"));
    // A named folder that does not exist is an error, not a silent fallback.
    EXPECT_EQ(FileUtils::findDataDirectory(t.file("nowhere"), t.file("bin")), "");
  }
  EnvGuard noEnv("VANTOR_DATA", nullptr);
  EXPECT_EQ(FileUtils::findDataDirectory("", t.file("bin")), t.file("data"));
  // Installed: no built pack beside the program, the installed one under its prefix.
  t.write("prefix/bin/x", "");
  t.write("prefix/share/vantor/x", "");
  EXPECT_EQ(FileUtils::findDataDirectory("", t.file("prefix/bin")), t.file("prefix/share/vantor"));
}

TEST(DataDirectory, WritableDirectoryFollowsXdg) {
  EnvGuard xdg("XDG_DATA_HOME", "/tmp/xdg-here");
  EXPECT_EQ(FileUtils::findWritableDirectory("/saves"), "/saves");
  EXPECT_EQ(FileUtils::findWritableDirectory(""), "/tmp/xdg-here/vantor");
  EnvGuard noXdg("XDG_DATA_HOME", nullptr);
  EnvGuard home("HOME", "/home/someone");
  EXPECT_EQ(FileUtils::findWritableDirectory(""), "/home/someone/.local/share/vantor");
}

// A relative save folder would be looked up like a data file and never found, so the save
// folder is always absolute, whichever way it was chosen.
TEST(DataDirectory, TheWritableDirectoryIsAbsolute) {
  const std::string here = std::filesystem::current_path().string();
  EnvGuard noXdg("XDG_DATA_HOME", nullptr);
  {
    EnvGuard noHome("HOME", nullptr);
    EXPECT_EQ(FileUtils::findWritableDirectory(""), here + "/vantor-data");
  }
  EnvGuard relativeHome("HOME", "someone");
  EXPECT_EQ(FileUtils::findWritableDirectory(""), here + "/someone/.local/share/vantor");
  EXPECT_EQ(FileUtils::findWritableDirectory("rel/saves"), here + "/rel/saves");
  EXPECT_EQ(FileUtils::findWritableDirectory("/saves/../x"), "/x");
}

TEST(Files, ReadsRelativeToTheDataDirectoryOrByFullPath) {
  TempDir t;
  std::string full = t.write("txt/t.txt", "hello");
  FileUtils& files = FileUtils::instance();
  files.setDataDirectory(t.path());
  ASSERT_TRUE(files.getDataFromFile("txt/t.txt"));
  EXPECT_EQ(files.getDataFromFile("txt/t.txt")->size(), 5u);
  EXPECT_EQ(files.fullPathForFilename(full), full);
  EXPECT_FALSE(files.getDataFromFile("txt/missing.txt"));
  EXPECT_FALSE(files.isFileExist("txt"));  // a folder is not a file
}

TEST(Files, AtomicWriteReplacesWholeOrNotAtAll) {
  TempDir t;
  std::string path = t.write("save/scratchpad", "old contents");
  const std::string fresh = "new";
  ASSERT_TRUE(FileUtils::writeFileAtomically(
      path, reinterpret_cast<const std::uint8_t*>(fresh.data()), fresh.size()));
  EXPECT_EQ(testing_support::readText(path), "new");

  // A disk that fills up half-way through the write (a file size limit stands in for
  // it, and holds for root too): the write fails and the old file stays whole.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit tight = old;
  tight.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  const std::string lost = "this is longer than eight bytes and must not land";
  const bool wrote = FileUtils::writeFileAtomically(
      path, reinterpret_cast<const std::uint8_t*>(lost.data()), lost.size());
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(wrote);
  EXPECT_EQ(testing_support::readText(path), "new");
  // No temporary file is left behind either.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(t.file("save"))) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

// A game killed in the middle of a save leaves ".scratchpad.XXXXXX" beside the save: the
// next save removes it, and leaves other files, and other files' leftovers, alone.
TEST(Files, AtomicWriteRemovesTheLeftoversOfAKilledWrite) {
  TempDir t;
  const std::string leftover = t.write("save/.scratchpad.a1B2c3", "half");
  const std::string other = t.write("save/.records.a1B2c3", "keep");
  const std::string longer = t.write("save/.scratchpad.a1B2c3d", "keep");
  const std::string path = t.file("save/scratchpad");
  const std::string bytes = "whole";
  ASSERT_TRUE(FileUtils::writeFileAtomically(
      path, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_EQ(testing_support::readText(path), "whole");
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_TRUE(std::filesystem::exists(other));
  EXPECT_TRUE(std::filesystem::exists(longer));
}

TEST(Files, AtomicWriteGivesTheUsersNormalFileMode) {
  // Not the 0600 of a temporary file: 0644 under the usual umask of 022.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  TempDir t;
  const std::string bytes = "x";
  const std::string path = t.file("shot.png");
  ASSERT_TRUE(
      FileUtils::writeFileAtomically(path, reinterpret_cast<const std::uint8_t*>(bytes.data()), 1));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << std::oct << (info.st_mode & 0777);
}

TEST(Files, AtomicWriteIntoAMissingFolderFailsCleanly) {
  TempDir t;
  const std::string bytes = "x";
  EXPECT_FALSE(FileUtils::writeFileAtomically(
      t.file("no/such/folder/f"), reinterpret_cast<const std::uint8_t*>(bytes.data()), 1));
}

// A whole-file read of a player's file or a pack file: what it gives for each kind of path,
// and the bound, just inside and just past it.
struct ReadCase {
  const char* name;
  std::function<std::string(const TempDir&)> make;  // the path to read
  std::size_t limit;
  bool read;
  bool missing;
  const char* problem;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class BoundedRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BoundedRead, GivesTheBytesOrWhyNot) {
  TempDir t;
  const ReadCase& c = GetParam();
  const engine::FileRead r = FileUtils::readFileWithin(c.make(t), c.limit);
  EXPECT_EQ(r.bytes.has_value(), c.read);
  EXPECT_EQ(r.missing, c.missing);
  EXPECT_EQ(r.problem, c.problem);
  if (r.bytes) {
    EXPECT_LE(r.bytes->size(), c.limit);
  }
}

std::string sized(const TempDir& t, std::size_t n) { return t.write("f", std::string(n, 'k')); }

INSTANTIATE_TEST_SUITE_P(
    Files, BoundedRead,
    ::testing::Values(
        ReadCase{"AtTheLimit", [](const TempDir& dir) { return sized(dir, 4096); }, 4096, true,
                 false, ""},
        ReadCase{"OnePast", [](const TempDir& dir) { return sized(dir, 4097); }, 4096, false, false,
                 "is larger than 4 KiB"},
        ReadCase{"Empty", [](const TempDir& dir) { return sized(dir, 0); }, 4096, true, false, ""},
        ReadCase{"Missing", [](const TempDir& dir) { return dir.file("absent"); }, 4096, false,
                 true, ""},
        ReadCase{"UnderAFile", [](const TempDir& dir) { return sized(dir, 1) + "/below"; }, 4096,
                 false, true, ""},
        ReadCase{"AFolder",
                 [](const TempDir& dir) {
                   std::filesystem::create_directory(dir.file("d"));
                   return dir.file("d");
                 },
                 4096, false, false, "is a folder"},
        ReadCase{"ASparseGiant",
                 [](const TempDir& dir) {
                   const std::string path = sized(dir, 1);
                   std::filesystem::resize_file(path, std::uintmax_t(3) << 30);
                   return path;
                 },
                 std::size_t(4) << 20, false, false, "is larger than 4 MiB"},
        ReadCase{"ADeviceThatNeverEnds", [](const TempDir&) { return std::string("/dev/zero"); },
                 std::size_t(1) << 20, false, false, "is larger than 1 MiB"},
        ReadCase{"ADeviceThatEnds", [](const TempDir&) { return std::string("/dev/null"); }, 16,
                 true, false, ""},
        // Its first page is never mapped, so the read itself fails (EIO).
        ReadCase{"AReadError", [](const TempDir&) { return std::string("/proc/self/mem"); }, 16,
                 false, false, "Input/output error"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Files, ReadFileNeverThrowsAndStopsAtTheLargestFile) {
  TempDir t;
  std::filesystem::create_directory(t.file("d"));
  EXPECT_FALSE(FileUtils::readFile(t.file("d")));
  const std::string giant = t.write("giant", "x");
  std::filesystem::resize_file(giant, engine::kLargestFile + 1);
  EXPECT_FALSE(FileUtils::readFile(giant));
}

}  // namespace
