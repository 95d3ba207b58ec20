#pragma once
// The game's calls to the host for sign-in and achievements, by method name and
// signature over the bridge. A method the host does not define makes its call a no-op
// answering 0 or false.
#include <atomic>
#include <string>

namespace kelp_lib {

class GooglePlayGamesManager {
 public:
  // Defines the native method the host reports results through, then starts the host's
  // service; the result code returns to 255 when the host has the method.
  static void GooglePlayGamesInit();
  static void GooglePlayGamesSignIn();
  static void GooglePlayGamesConnect();
  // 2 when signed in and connected.
  static int isSignInConnect();
  static bool GooglePlayGamesShowAchievement();
  // Also called from the title's re-report thread.
  static void GooglePlayGamesShowAchievementUnlock(const std::string& id);

  // 255 until the host reports a result. Written from the host's thread.
  static std::atomic<int>& activityResultCode();
  static void registerNatives();
};

// The host's report: the text as a decimal number (leading spaces and a sign allowed,
// digits up to the first other character, none giving 0), clamped to the int range.
void getActivityResultCode(const std::string& code);
int parseResultCode(const std::string& code);

}  // namespace kelp_lib
