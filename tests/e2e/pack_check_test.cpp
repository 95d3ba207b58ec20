// The built data folder passes the validator, and its motion pack survives the trip through
// the disassembler and the assembler byte for byte.
#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::binPath;
using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

TEST(BuiltPack, PassesTheValidator) {
  auto r = runProgram({binPath("vantor-check"), VANTOR_DATA_DIR});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // One line: the folder, how many files were read, and no problems.
  EXPECT_EQ(r.out.find(std::string(VANTOR_DATA_DIR) + ": "), 0u) << r.out;
  EXPECT_NE(r.out.find(" files checked, no problems\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
  EXPECT_EQ(r.err, "");
}

TEST(BuiltPack, MotionPackDisassemblesToSourceThatAssemblesToTheSameFile) {
  TempDir t;
  const std::string pack = std::string(VANTOR_DATA_DIR) + "/bin/allscript.d";
  auto dis = runProgram({binPath("vantor-disasm"), "-o", t.file("all.vms"), pack});
  ASSERT_EQ(dis.status, 0) << dis.err;
  auto as = runProgram({binPath("vantor-asm"), "-o", t.file("again.d"), t.file("all.vms")});
  ASSERT_EQ(as.status, 0) << as.err;
  const std::string original = readText(pack);
  ASSERT_FALSE(original.empty());
  EXPECT_TRUE(readText(t.file("again.d")) == original);
}

TEST(BuiltPack, ToolsReportBadSourcesWithFileAndLine) {
  TempDir t;
  std::string source = t.write("bad.vms", "motion 1\n  move img=999\n");
  auto r = runProgram({binPath("vantor-asm"), "-o", t.file("out.d"), source});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(source + ":2: operand 'img' = 999 is outside 0..255"), std::string::npos)
      << r.err;
  auto check = runProgram({binPath("vantor-check"), t.path()});
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("bin/allscript.d: missing"), std::string::npos) << check.out;
}

}  // namespace
