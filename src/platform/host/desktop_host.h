#pragma once
// The desktop host behind the bridge: sign-in is a local profile, unlocked achievements
// are a file in the player's data folder shown on an in-game overlay, and vibration is
// controller rumble. install() defines the host's methods on the bridge; until then every
// host call is a no-op.
#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/kept_file.h"
#include "platform/host/achievement_list.h"

namespace engine {
class Node;
}

namespace host {

class AchievementOverlay;

inline constexpr const char* kAchievementFile = "achievements.txt";
inline constexpr const char* kProfileFile = "profile.txt";

class DesktopHost {
 public:
  static DesktopHost& instance();
  ~DesktopHost();

  // Reads the achievement list from the data pack and the player's unlocked set, and
  // defines the host methods. A list that is missing or damaged is reported once on
  // stderr; the overlay then shows what the unlocked file holds.
  void install();
  // Where the overlay goes (the game layer); the running scene when none is set.
  void setOverlayParent(engine::Node* parent) { overlayParent_ = parent; }

  // Sign-in: makes the local profile on a host thread, which reports the result through
  // the game's native getActivityResultCode; returns once the thread has done so.
  void signIn();
  void connect();
  // Waits for a sign-in in progress.
  void waitForSignIn();

  // True when `id` was not unlocked before; the file is rewritten then. Any thread.
  bool unlock(const std::string& id);
  bool isUnlocked(const std::string& id) const;
  std::vector<Achievement> achievements() const;
  std::set<std::string> unlocked() const;
  // Moves on each unlock, so an open overlay knows to redraw.
  unsigned version() const { return version_; }
  std::string achievementFilePath() const;

  // Main thread only.
  bool showOverlay();
  void closeOverlay();
  AchievementOverlay* overlay() const { return overlay_; }

  void vibrate(int milliseconds);
  bool canVibrate() const;

 private:
  DesktopHost() = default;
  void loadUnlocked();
  bool saveUnlocked();

  mutable std::mutex mutex_;
  std::vector<Achievement> list_;
  std::set<std::string> unlocked_;
  // The unlocked file's text as read, the player's own lines and all, with each new unlock
  // added as a line: what it is written as.
  std::string unlockedText_;
  engine::KeptFile unlockedFile_{
      "earlier unlocks are not shown, and new ones are kept for "
      "this run only",
      "the unlock is kept for this run, and written at the next one"};
  engine::KeptFile profileFile_{"signed in for this run, and the file is left as it is",
                                "signed in for this run only"};
  std::atomic<unsigned> version_{0};
  std::atomic<bool> connected_{false};
  std::thread signInThread_;
  engine::Node* overlayParent_ = nullptr;
  AchievementOverlay* overlay_ = nullptr;
};

}  // namespace host
