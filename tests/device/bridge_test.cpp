/*
 * Checks the calls between the game and its host in both directions. The game's wrappers look up a
 * static host method by name and signature, and the tests run them with the method missing,
 * defined under another signature, and properly defined. The other way round, the host calls a
 * registered native method to deliver a result code as text. The bridge and the result code are
 * shared by the whole process, so the fixture clears the methods around each test and the tests
 * set the code before they rely on it.
 */
#include "platform/host/bridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "device/google_play_games_manager.h"
#include "device/lib_device_system.h"
#include "platform/engine/director.h"

namespace {

using kelp_lib::GooglePlayGamesManager;
using kelp_lib::Lib_DeviceSystem;

struct Wrapper {
  const char* method;
  const char* signature;
  std::function<int()> call;  // the wrapper, its result as an int
};

// The order matters: the expected results further down are matched to these rows by index.
// Wrappers that return nothing use the comma operator to answer 0, so that all of them fit one
// function type.
std::vector<Wrapper> wrappers() {
  return {
      {"GooglePlayGamesInit", "()V",
       [] { return GooglePlayGamesManager::GooglePlayGamesInit(), 0; }},
      {"GooglePlayGamesSignIn", "()V",
       [] { return GooglePlayGamesManager::GooglePlayGamesSignIn(), 0; }},
      {"GooglePlayGamesConnect", "()V",
       [] { return GooglePlayGamesManager::GooglePlayGamesConnect(), 0; }},
      {"isGooglePlayGameSignConnect", "()I",
       [] { return GooglePlayGamesManager::isSignInConnect(); }},
      {"GooglePlayGamesShowAchievement", "()Z",
       [] { return int(GooglePlayGamesManager::GooglePlayGamesShowAchievement()); }},
      {"GooglePlayGamesAchievementUnlock", "(Ljava/lang/String;)V",
       [] { return GooglePlayGamesManager::GooglePlayGamesShowAchievementUnlock("a.b"), 0; }},
      {"setVibrator", "(I)V", [] { return Lib_DeviceSystem::setVibrator(40), 0; }},
      {"isVibrator", "()Z", [] { return int(Lib_DeviceSystem::isVibrator()); }},
  };
}

class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override { clearHost(); }
  void TearDown() override { clearHost(); }
  // A method is removed by its exact signature, so this does not reach one that a test defined
  // under a different signature.
  static void clearHost() {
    for (const Wrapper& w : wrappers()) {
      host::Bridge::instance().removeStatic(host::kActivityClass, w.method, w.signature);
    }
  }
};

TEST_F(BridgeTest, EveryWrapperIsANoOpAnsweringZeroWithoutItsMethod) {
  // Any value other than the 255 that Init sets would do; it shows at the end whether Init touched
  // the code.
  GooglePlayGamesManager::activityResultCode() = 7;
  // Defined under the wrong signature, a method is as good as missing.
  std::vector<std::string> calls;
  for (const Wrapper& w : wrappers()) {
    host::Bridge::instance().defineStatic(host::kActivityClass, w.method, "(J)J",
                                          [&calls, w](const std::vector<host::Arg>&) {
                                            calls.push_back(w.method);
                                            return 1;
                                          });
  }
  for (const Wrapper& w : wrappers()) {
    SCOPED_TRACE(w.method);
    EXPECT_EQ(w.call(), 0);
    // The first call met a method with the wrong signature, the second meets none at all. The
    // removal has to happen here, because clearHost only knows the right signatures.
    host::Bridge::instance().removeStatic(host::kActivityClass, w.method, "(J)J");
    EXPECT_EQ(w.call(), 0);
  }
  EXPECT_TRUE(calls.empty());
  // Init resets the result code only when the host had the method.
  EXPECT_EQ(GooglePlayGamesManager::activityResultCode(), 7);
}

TEST_F(BridgeTest, EachWrapperCallsItsMethodAndPassesArgumentsAndResults) {
  std::vector<std::string> calls;
  std::vector<host::Arg> lastArgs;
  for (const Wrapper& w : wrappers()) {
    // The method outlives this loop, and w refers into a list that is gone once the loop ends, so
    // the lambda takes a copy of w and refers only to calls and lastArgs.
    host::Bridge::instance().defineStatic(host::kActivityClass, w.method, w.signature,
                                          [&, w](const std::vector<host::Arg>& args) {
                                            calls.push_back(w.method);
                                            lastArgs = args;
                                            return 2;
                                          });
  }
  GooglePlayGamesManager::activityResultCode() = 7;
  // The host answers 2 every time. Wrappers without a result give 0, isSignInConnect passes the 2
  // through, and the two that return a bool turn it into 1.
  const std::vector<int> expected = {0, 0, 0, 2, 1, 0, 0, 1};
  std::vector<Wrapper> all = wrappers();
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(all[i].method);
    EXPECT_EQ(all[i].call(), expected[i]);
    // Exactly one host call per wrapper: none skipped, none made twice.
    ASSERT_EQ(calls.size(), i + 1);
    EXPECT_EQ(calls.back(), all[i].method);
    if (std::string(all[i].method) == "setVibrator") {
      ASSERT_EQ(lastArgs.size(), 1u);
      EXPECT_EQ(std::get<int>(lastArgs[0]), 40);
    }
    if (std::string(all[i].method) == "GooglePlayGamesAchievementUnlock") {
      ASSERT_EQ(lastArgs.size(), 1u);
      EXPECT_EQ(std::get<std::string>(lastArgs[0]), "a.b");
    }
  }
  EXPECT_EQ(GooglePlayGamesManager::activityResultCode(), 255);
}

// Leading blanks and one sign are accepted, and digits are read up to the first other character,
// so "12x3" is 12. With no digits the value is 0, and a number too large for an int stops at the
// nearest limit.
TEST(ResultCode, TheHostsTextIsReadAsADecimalNumber) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {{"-1", -1},
                        {"abc", 0},
                        {"", 0},
                        {"  42", 42},
                        {"+7", 7},
                        {"12x3", 12},
                        {"-", 0},
                        {"\t-0", 0},
                        {"2147483647", 2147483647},
                        {"99999999999", 2147483647},
                        {"-2147483648", -2147483647 - 1},
                        {"-99999999999", -2147483647 - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(kelp_lib::parseResultCode(c.text), c.value);
  }
  GooglePlayGamesManager::registerNatives();
  for (const char* text : {"-1", "abc"}) {
    // Set anew for each text, so a native call that stored nothing would leave 255 and fail the
    // check below.
    GooglePlayGamesManager::activityResultCode() = 255;
    EXPECT_TRUE(host::Bridge::instance().callNative(host::kActivityClass, "getActivityResultCode",
                                                    "(Ljava/lang/String;)V", {std::string(text)}));
    EXPECT_NE(GooglePlayGamesManager::activityResultCode(), 255);
    EXPECT_EQ(GooglePlayGamesManager::activityResultCode(), kelp_lib::parseResultCode(text));
  }
}

TEST(DeviceSystem, SetFpsSetsTheFrameIntervalInSinglePrecision) {
  for (int fps : {8, 10, 12, 15, 17, 20}) {
    kelp_lib::Lib_DeviceSystem::setFps(fps);
    // The division is done in float and only then widened. For a rate such as 17, 1.0 / 17 in
    // double is a slightly different number, and this comparison is exact.
    EXPECT_EQ(engine::Director::instance().animationInterval(), double(1.0f / float(fps))) << fps;
  }
  // A rate of 0 falls back to 20 frames a second.
  kelp_lib::Lib_DeviceSystem::setFps(0);
  EXPECT_EQ(engine::Director::instance().animationInterval(), double(1.0f / 20.0f));
}

}  // namespace
