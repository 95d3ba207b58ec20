/*
 * Checks how a player's controller mapping text is parsed, kept and handed to SDL, and where its
 * file is looked for. Text goes in through addControllerMappings, which reports added and refused
 * lines; applyControllerMapping then takes a GUID and tells whether a kept mapping was handed
 * over. The kept mappings outlive a single call, so the fixture clears them after each of its
 * tests.
 */
#include "platform/engine/controller_mappings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/engine/controllers.h"
#include "platform/engine/files.h"
#include "support/temp_dir.h"

namespace {

class ControllerMappings : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(engine::Controllers::instance().enable(error)) << error;
  }
  void TearDown() override {
    engine::clearControllerMappings();
    engine::Controllers::instance().disable();
  }
};

TEST_F(ControllerMappings, AddsThisPlatformsLinesAndCountsTheRefusedOnes) {
  const std::string text =
      "# a player's own mappings\n"
      "\n"
      "03000000aaaa0000bbbb000001000000,Own Pad,a:b0,b:b1,x:b2,y:b3,platform:Linux,\r\n"
      "03000000aaaa0000cccc000001000000,Other System Pad,a:b0,platform:Windows,\n"
      "this line is not a mapping\n"
      "   03000000aaaa0000dddd000001000000,Any System Pad,a:b0,b:b1,\n"
      "nor,this\n";
  const engine::MappingResult result = engine::addControllerMappings(text);
  EXPECT_EQ(result.added, 2);
  EXPECT_EQ(result.skipped, 2);
  EXPECT_EQ(result.firstSkippedLine, 5);
}

TEST_F(ControllerMappings, NothingToAddIsNoProblem) {
  const engine::MappingResult result = engine::addControllerMappings("# only a comment\n\n");
  EXPECT_EQ(result.added, 0);
  EXPECT_EQ(result.skipped, 0);
  EXPECT_EQ(result.firstSkippedLine, 0);
}

// A mapping reaches SDL only when its controller is first seen, once; a later line for the
// same GUID (in either case) replaces the earlier one.
TEST_F(ControllerMappings, KeptByGuidAndHandedOverWhenTheControllerIsSeen) {
  // The first two GUIDs differ only in case; the third has 31 digits instead of 32, and the fourth
  // ends in a non-hex character.
  const std::string text =
      "03000000AAAA0000BBBB000001000000,First,a:b0,\n"
      "03000000aaaa0000bbbb000001000000,Second,a:b1,\n"
      "03000000aaaa0000bbbb00000100000,Short,a:b1,\n"
      "03000000aaaa0000bbbb00000100000g,Not hex,a:b1,\n";
  const engine::MappingResult result = engine::addControllerMappings(text);
  // Both lines count as added although the second replaces the first.
  EXPECT_EQ(result.added, 2);
  EXPECT_EQ(result.skipped, 2);
  EXPECT_EQ(result.firstSkippedLine, 3);
  EXPECT_FALSE(engine::applyControllerMapping("03000000aaaa0000ffff000001000000"));
  EXPECT_TRUE(engine::applyControllerMapping("03000000aaaa0000bbbb000001000000"));
  EXPECT_FALSE(engine::applyControllerMapping("03000000aaaa0000bbbb000001000000"))
      << "handed over once";
}

// A player's file of a hundred thousand lines is only kept at the start: SDL, which
// compares each line it is given with every one it holds, sees none of them until a
// controller with one of those GUIDs is plugged in.
TEST_F(ControllerMappings, AHugeFileIsOnlyKept) {
  std::string text;
  // 32 hex digits and the terminating null.
  char guid[33];
  for (int i = 0; i < 100000; ++i) {
    std::snprintf(guid, sizeof guid, "03000000%08x0000000001000000", unsigned(i));
    text += std::string(guid) + ",Pad " + std::to_string(i) + ",a:b0,\n";
  }
  const engine::MappingResult result = engine::addControllerMappings(text);
  EXPECT_EQ(result.added, 100000);
  EXPECT_EQ(result.skipped, 0);
  // 0x1234 is 4660, one of the indices the loop wrote.
  EXPECT_TRUE(engine::applyControllerMapping("03000000000012340000000001000000"));
}

TEST_F(ControllerMappings, AFileThatCannotBeReadIsOneLineAndSdlsOwnMappingsStay) {
  testing_support::TempDir t;
  // A directory under the file's name exists but cannot be read as text.
  std::filesystem::create_directory(t.file("gamecontrollerdb.txt"));
  const std::string big = t.write("big.txt", "# a comment\n");
  // One byte over the limit, so size alone must cause the refusal.
  std::filesystem::resize_file(big, engine::kPlayerTextLimit + 1);
  for (const std::string& path : {t.file("gamecontrollerdb.txt"), big}) {
    testing::internal::CaptureStderr();
    engine::loadControllerMappings(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(path + ": cannot be read ("), std::string::npos) << err;
    EXPECT_NE(err.find("controllers use SDL's own mappings"), std::string::npos) << err;
    // The first newline is also the last character, so the message is a single line.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
  }
}

}  // namespace

TEST(ControllerMappingsPath, FollowsTheConfigHome) {
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(engine::controllerMappingsPath(), "/cfg/vantor/gamecontrollerdb.txt");
  // With XDG_CONFIG_HOME gone, the path falls back to .config under HOME.
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(engine::controllerMappingsPath(), "/home/p/.config/vantor/gamecontrollerdb.txt");
}
