/*
 * Forwards sign-in and achievement requests to static methods of the host activity and keeps the
 * last result code the host reported. Requests go out through callHost or the bridge directly,
 * while results come back through a native method that parses the text into a shared atomic. That
 * method has to be registered before a sign-in can report anything.
 */
#include "device/google_play_games_manager.h"

#include <climits>
#include <mutex>

#include "platform/host/bridge.h"

namespace kelp_lib {

namespace {

// The result starts at 0, which is the answer when the host lacks the method.
int callHost(const char* name, const char* signature, const std::vector<host::Arg>& args = {}) {
  int result = 0;
  host::Bridge::instance().callStatic(host::kActivityClass, name, signature, args, result);
  return result;
}

}  // namespace

std::atomic<int>& GooglePlayGamesManager::activityResultCode() {
  static std::atomic<int> code{255};
  return code;
}

// " -12x" gives -12, while "" and "abc" give 0.
int parseResultCode(const std::string& code) {
  std::size_t i = 0;
  while (i < code.size() && (code[i] == ' ' || (code[i] >= '\t' && code[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < code.size() && (code[i] == '+' || code[i] == '-')) negative = code[i++] == '-';
  long long value = 0;
  for (; i < code.size() && code[i] >= '0' && code[i] <= '9'; ++i) {
    value = value * 10 + (code[i] - '0');
    // Holding the value at INT_MAX + 1 stops long input from overflowing, yet still lets
    // "-2147483648" through exactly. A positive value loses the extra 1 on return.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  return int(value > INT_MAX ? INT_MAX : value);
}

void getActivityResultCode(const std::string& code) {
  GooglePlayGamesManager::activityResultCode() = parseResultCode(code);
}

// Init and SignIn both call this, and call_once keeps the definition to a single time.
void GooglePlayGamesManager::registerNatives() {
  static std::once_flag once;
  std::call_once(once, [] {
    host::Bridge::instance().defineNative(
        host::kActivityClass, "getActivityResultCode", "(Ljava/lang/String;)V",
        [](const std::vector<host::Arg>& args) {
          // A missing or non-text argument is read as empty text, so it stores 0 and not the
          // waiting value 255.
          const std::string* text = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
          getActivityResultCode(text ? *text : std::string());
          return 0;
        });
  });
}

void GooglePlayGamesManager::GooglePlayGamesInit() {
  registerNatives();
  int ignored = 0;
  if (host::Bridge::instance().callStatic(host::kActivityClass, "GooglePlayGamesInit", "()V", {},
                                          ignored)) {
    activityResultCode() = 255;
  }
}

void GooglePlayGamesManager::GooglePlayGamesSignIn() {
  // The result comes back through the native method, whether or not Init ran first.
  registerNatives();
  callHost("GooglePlayGamesSignIn", "()V");
}

void GooglePlayGamesManager::GooglePlayGamesConnect() { callHost("GooglePlayGamesConnect", "()V"); }

int GooglePlayGamesManager::isSignInConnect() {
  return callHost("isGooglePlayGameSignConnect", "()I");
}

bool GooglePlayGamesManager::GooglePlayGamesShowAchievement() {
  return callHost("GooglePlayGamesShowAchievement", "()Z") != 0;
}

void GooglePlayGamesManager::GooglePlayGamesShowAchievementUnlock(const std::string& id) {
  callHost("GooglePlayGamesAchievementUnlock", "(Ljava/lang/String;)V", {id});
}

}  // namespace kelp_lib
