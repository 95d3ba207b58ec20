/*
 * Answers the game's host calls on the desktop. install() loads the achievement list and the
 * unlocked ids, then registers bridge methods whose lambdas forward to the one DesktopHost. The
 * list, the unlocked set and the text of its file are guarded by one mutex, and readers get
 * copies. Sign-in works on a thread of its own but is joined before the call returns. The overlay
 * is created on demand, fed with those copies, and dropped when it asks to close.
 */
#include "platform/host/desktop_host.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/engine/controllers.h"
#include "platform/engine/director.h"
#include "platform/engine/files.h"
#include "platform/engine/node.h"
#include "platform/host/achievement_overlay.h"
#include "platform/host/bridge.h"

namespace host {

namespace {

// Rumble strength for the game's vibration: strong enough to feel a hit.
constexpr float kRumbleStrength = 0.8f;

// A missing argument or one of the other type reads as 0 here and as an empty string in asString,
// so a malformed call never throws from std::get.
int asInt(const std::vector<Arg>& args, std::size_t i) {
  return i < args.size() && std::holds_alternative<int>(args[i]) ? std::get<int>(args[i]) : 0;
}

std::string asString(const std::vector<Arg>& args, std::size_t i) {
  return i < args.size() && std::holds_alternative<std::string>(args[i])
             ? std::get<std::string>(args[i])
             : std::string();
}

constexpr const char* kUnlockedHeading =
    "# Achievements unlocked in this game, one identifier a line.\n";

// Ids are stored one to a line, so a newline or other control character must not get in. Spaces
// are refused as well.
bool plainId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id) {
    if (c <= ' ' || c == 127) return false;
  }
  return true;
}

}  // namespace

DesktopHost& DesktopHost::instance() {
  // The bridge is made first so that it outlives the host, whose sign-in thread may still
  // be calling across it while the program ends.
  Bridge::instance();
  static DesktopHost desk;
  return desk;
}

DesktopHost::~DesktopHost() {
  // Destroying a std::thread that is still joinable ends the program.
  if (signInThread_.joinable()) signInThread_.join();
}

std::string DesktopHost::achievementFilePath() const {
  return engine::FileUtils::instance().writablePath() + kAchievementFile;
}

void DesktopHost::install() {
  {
    std::vector<Achievement> list;
    std::string error = "missing";
    std::optional<engine::Bytes> bytes =
        engine::FileUtils::instance().getDataFromFile(kAchievementListFile);
    if (bytes) parseAchievementList(std::string(bytes->begin(), bytes->end()), list, error);
    if (list.empty()) {
      std::fprintf(stderr, "vantor: %s: %s; the achievements list is empty\n", kAchievementListFile,
                   error.c_str());
    }
    // The block ends the lock before loadUnlocked(), which takes the same non-recursive mutex and
    // would otherwise deadlock.
    std::lock_guard<std::mutex> lock(mutex_);
    list_ = std::move(list);
  }
  loadUnlocked();

  // The lambdas keep a bare `this`, which holds because the host is a static that lives until the
  // program ends.
  Bridge& bridge = Bridge::instance();
  const char* c = kActivityClass;
  bridge.defineStatic(c, "GooglePlayGamesInit", "()V", [](const std::vector<Arg>&) { return 0; });
  bridge.defineStatic(c, "GooglePlayGamesSignIn", "()V", [this](const std::vector<Arg>&) {
    signIn();
    return 0;
  });
  bridge.defineStatic(c, "GooglePlayGamesConnect", "()V", [this](const std::vector<Arg>&) {
    connect();
    return 0;
  });
  bridge.defineStatic(c, "isGooglePlayGameSignConnect", "()I",
                      [this](const std::vector<Arg>&) { return connected_ ? 2 : 0; });
  bridge.defineStatic(c, "GooglePlayGamesShowAchievement", "()Z",
                      [this](const std::vector<Arg>&) { return showOverlay() ? 1 : 0; });
  bridge.defineStatic(c, "GooglePlayGamesAchievementUnlock", "(Ljava/lang/String;)V",
                      [this](const std::vector<Arg>& args) {
                        unlock(asString(args, 0));
                        return 0;
                      });
  bridge.defineStatic(c, "setVibrator", "(I)V", [this](const std::vector<Arg>& args) {
    vibrate(asInt(args, 0));
    return 0;
  });
  bridge.defineStatic(c, "isVibrator", "()Z",
                      [this](const std::vector<Arg>&) { return canVibrate() ? 1 : 0; });
}

void DesktopHost::loadUnlocked() {
  unlockedFile_.reset();
  profileFile_.reset();
  const engine::FileRead read = unlockedFile_.read(achievementFilePath(), engine::kPlayerTextLimit);
  std::lock_guard<std::mutex> lock(mutex_);
  unlocked_.clear();
  // Only a file that does not exist yet starts with the heading; one that exists keeps its own
  // text.
  unlockedText_ = read.missing ? kUnlockedHeading : "";
  if (read.bytes) {
    unlockedText_.assign(read.bytes->begin(), read.bytes->end());
    // unlock() appends to this text. Without the final newline, a file ending in "a" followed by
    // an unlock of "b" would become the single id "ab".
    if (!unlockedText_.empty() && unlockedText_.back() != '\n') unlockedText_ += '\n';
    std::istringstream in(unlockedText_);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Lines passed over here still stay in unlockedText_, so comments and unknown lines are
      // written back with the next save.
      if (line.empty() || line[0] == '#' || !plainId(line)) continue;
      unlocked_.insert(line);
    }
  }
  ++version_;
}

// Call with mutex_ held: it reads unlockedText_ and does not lock for itself. The whole text is
// written, not just the new line.
bool DesktopHost::saveUnlocked() {
  return unlockedFile_.write(achievementFilePath(),
                             engine::Bytes(unlockedText_.begin(), unlockedText_.end()));
}

bool DesktopHost::unlock(const std::string& id) {
  if (!plainId(id)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  // A repeated unlock stops here, so an id is appended once and the file is not written again.
  if (!unlocked_.insert(id).second) return false;
  unlockedText_ += id + "\n";
  ++version_;
  // A failed save does not undo the unlock: the id stays in the set and in the text, which the
  // next new unlock hands over whole again.
  saveUnlocked();
  return true;
}

bool DesktopHost::isUnlocked(const std::string& id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return unlocked_.count(id) != 0;
}

std::vector<Achievement> DesktopHost::achievements() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return list_;
}

std::set<std::string> DesktopHost::unlocked() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return unlocked_;
}

void DesktopHost::signIn() {
  // Assigning to a std::thread that is still joinable would end the program, so an earlier sign-in
  // is joined first.
  waitForSignIn();
  std::string path = engine::FileUtils::instance().writablePath() + kProfileFile;
  signInThread_ = std::thread([this, path] {
    const char* user = std::getenv("USER");
    // With USER unset or empty the profile reads "player player".
    std::string text = std::string("player ") + (user != nullptr && *user ? user : "player") + "\n";
    // An existing profile is left as it is; only a missing one is written.
    if (profileFile_.read(path, engine::kPlayerTextLimit).missing) {
      profileFile_.write(path, engine::Bytes(text.begin(), text.end()));
    }
    // Set before the call below, so a game that asks for the connection state from inside that
    // method already sees it signed in. The method runs on this thread while the caller of
    // signIn() is blocked in the join, so it must not wait for that caller.
    connected_ = true;
    // -1 is the host's "done, all well".
    Bridge::instance().callNative(kActivityClass, "getActivityResultCode", "(Ljava/lang/String;)V",
                                  {std::string("-1")});
  });
  // The local profile is made in a moment. Waiting for it puts the result in place before
  // the next frame on every machine, so recordings and headless runs replay exactly.
  waitForSignIn();
}

// Only looks for the profile and never creates it, so the answer stays "not connected" until a
// sign-in has written one.
void DesktopHost::connect() {
  std::string path = engine::FileUtils::instance().writablePath() + kProfileFile;
  // A profile that is there but cannot be read is still the player's: signed in.
  connected_ = !profileFile_.read(path, engine::kPlayerTextLimit).missing;
}

void DesktopHost::waitForSignIn() {
  // After a join the thread is no longer joinable, so calling this again does nothing.
  if (signInThread_.joinable()) signInThread_.join();
}

bool DesktopHost::showOverlay() {
  engine::Node* parent = overlayParent_;
  if (parent == nullptr) parent = engine::Director::instance().runningScene();
  if (parent == nullptr) return false;
  // An overlay that is already open is reused and just shown again with fresh rows.
  if (overlay_ == nullptr) {
    overlay_ = AchievementOverlay::create();
    if (overlay_ == nullptr) return false;
    // This reference belongs to overlay_ and is given back in closeOverlay(), so the pointer stays
    // valid even if the parent lets go of its child first.
    overlay_->retain();
    overlay_->setPosition(engine::Director::instance().visibleOrigin());
    overlay_->onClose = [this] { closeOverlay(); };
    parent->addChild(overlay_, 10000);
  }
  // Both arguments are copies, each taken under its own short lock, so mutex_ is free while the
  // overlay builds its rows.
  overlay_->show(achievements(), unlocked());
  return true;
}

void DesktopHost::closeOverlay() {
  if (overlay_ == nullptr) return;
  AchievementOverlay* gone = overlay_;
  // Cleared first, so a second call during the removal finds nothing to close. The release comes
  // last because our reference keeps the overlay alive through removeFromParent().
  overlay_ = nullptr;
  gone->removeFromParent();
  gone->release();
}

void DesktopHost::vibrate(int milliseconds) {
  engine::Controllers& pads = engine::Controllers::instance();
  // A zero or negative time is ignored and does not reach the controllers.
  if (pads.enabled() && milliseconds > 0) pads.rumble(kRumbleStrength, milliseconds);
}

bool DesktopHost::canVibrate() const {
  const engine::Controllers& pads = engine::Controllers::instance();
  return pads.enabled() && pads.hasRumble();
}

}  // namespace host
