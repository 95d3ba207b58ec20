/*
 * Checks how a text of controller mappings is sorted into lines added, lines refused and lines
 * passed over, and where the player's own mapping file is looked for. Controller support is
 * switched on around each parsing test, while the path test needs only environment variables.
 */
#include "platform/engine/controller_mappings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/controllers.h"

namespace {

class ControllerMappings : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(engine::Controllers::instance().enable(error)) << error;
  }
  void TearDown() override { engine::Controllers::instance().disable(); }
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

}  // namespace

TEST(ControllerMappingsPath, FollowsTheConfigHome) {
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(engine::controllerMappingsPath(), "/cfg/vantor/gamecontrollerdb.txt");
  // With the variable gone, the path falls back to .config under HOME.
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(engine::controllerMappingsPath(), "/home/p/.config/vantor/gamecontrollerdb.txt");
}
