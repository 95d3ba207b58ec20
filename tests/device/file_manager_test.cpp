/*
 * Checks how save paths are built, how files are read from the data and save folders, and that a
 * write either replaces the whole file or leaves the old one alone. Each test gets two fresh
 * temporary folders, which SetUp hands to the shared FileUtils before any Lib_FileManager call, as
 * names are resolved against them.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "device/lib_file_manager.h"
#include "platform/engine/files.h"
#include "support/temp_dir.h"

namespace {

using kelp_lib::Lib_FileManager;
using testing_support::readText;
using testing_support::TempDir;

class FileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::instance().setDataDirectory(data.path());
    engine::FileUtils::instance().setWritableDirectory(save.path());
  }
  TempDir data;
  TempDir save;
};

// An empty name still gets the slash, so the result is the folder itself.
TEST_F(FileManagerTest, SavePathsAppendTheNameDirectly) {
  EXPECT_EQ(Lib_FileManager::getSavePathStatic("scratchpad"), save.path() + "/scratchpad");
  EXPECT_EQ(Lib_FileManager::getSavePathStatic(""), save.path() + "/");
}

TEST_F(FileManagerTest, ReadsComeFromTheDataFolderOrAFullPath) {
  // These five bytes are one more than the bound of 4 used further down.
  data.write("txt/t.txt", "lines");
  // The length is given because the first byte is zero, which would otherwise end the string at
  // once.
  save.write("scratchpad", std::string("\0\1\2", 3));
  engine::FileRead text = Lib_FileManager::loadFileDataStatic("txt/t.txt");
  ASSERT_TRUE(text.bytes);
  EXPECT_EQ(std::string(text.bytes->begin(), text.bytes->end()), "lines");
  engine::FileRead saved =
      Lib_FileManager::loadFileDataStatic(Lib_FileManager::getSavePathStatic("scratchpad"));
  EXPECT_EQ(saved.bytes, (std::vector<std::uint8_t>{0, 1, 2}));
  EXPECT_TRUE(Lib_FileManager::loadFileDataStatic("txt/none.txt").missing);
  EXPECT_TRUE(
      Lib_FileManager::loadFileDataStatic(Lib_FileManager::getSavePathStatic("missing")).missing);
  // One that is there but cannot be used says why, past the reader's bound or a folder.
  EXPECT_EQ(Lib_FileManager::loadFileDataStatic("txt/t.txt", 4).problem, "is larger than 4 bytes");
  save.write("folder/inner", "x");
  EXPECT_EQ(Lib_FileManager::loadFileDataStatic(save.file("folder")).problem, "is a folder");
}

TEST_F(FileManagerTest, AWriteReplacesTheWholeFile) {
  // The old content is longer than the new, so a write that did not cut the file would leave 130
  // old bytes behind.
  save.write("scratchpad", std::string(150, 'o'));
  std::vector<std::uint8_t> fresh(20, 'n');
  EXPECT_TRUE(Lib_FileManager::fileWriteStatic(fresh, "scratchpad"));
  EXPECT_EQ(readText(save.file("scratchpad")), std::string(20, 'n'));
}

TEST_F(FileManagerTest, AFailedWriteAnswersFalseAndKeepsTheOldFile) {
  const std::string old(150, 'o');
  save.write("scratchpad", old);
  // A file-size limit makes the write fail part-way, as a full disk would (and root,
  // who ignores permissions, is bound by it too).
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
  // write return an error instead.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again. At 64 bytes the 4096-byte
  // write cannot finish.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool written =
      Lib_FileManager::fileWriteStatic(std::vector<std::uint8_t>(4096, 'n'), "scratchpad");
  // The limit is lifted before any check, so that later writes in this process are not cut short.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  EXPECT_EQ(readText(save.file("scratchpad")), old);
  int error = 0;
  // The folder taken does not exist yet, so there is nowhere to create the file.
  EXPECT_FALSE(Lib_FileManager::fileWriteStatic({1}, "taken/inner", &error));
  EXPECT_NE(error, 0) << "the system's reason";

  // A folder where the file should be: nothing to replace, and no success claimed.
  save.write("taken/inner", "x");
  EXPECT_FALSE(Lib_FileManager::fileWriteStatic({1, 2, 3}, "taken"));
  EXPECT_EQ(readText(save.file("taken/inner")), "x");
}

}  // namespace
