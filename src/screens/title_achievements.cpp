#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "device/achievements.h"
#include "device/google_play_games_manager.h"
#include "screens/title.h"

namespace {

struct EarnedBy {
  int bit;
  int fileA;
  int fileB;
};

// A progress bit and the achievement it earns in each file.
constexpr EarnedBy kProgressAchievements[] = {
    {10, 4, 13}, {1, 6, 15}, {3, 7, 16},  {8, 3, 12},   {2, 0, 9},
    {4, 1, 10},  {6, 2, 11}, {12, 5, 14}, {11, 19, 19}, {13, 18, 18},
};

bool hasBit(std::uint32_t word, int bit) { return ((word >> bit) & 1u) != 0; }

}  // namespace

namespace screens {

std::vector<int> achievementsToReport(const SavedProgress& progress) {
  std::vector<int> out;
  for (const EarnedBy& e : kProgressAchievements)
    if (hasBit(progress.fileA, e.bit)) out.push_back(e.fileA);
  for (const EarnedBy& e : kProgressAchievements)
    if (hasBit(progress.fileB, e.bit)) out.push_back(e.fileB);
  if (hasBit(progress.endings, 0)) out.push_back(kelp_lib::kEndingAchievementA);
  if (hasBit(progress.endings, 4)) out.push_back(kelp_lib::kEndingAchievementB);
  return out;
}

namespace {

// The one re-report thread. It waits out its pause on a condition the end of the run can
// cut short, and is always joined: a detached one could wake after the host bridge it
// calls through was destroyed at exit.
struct Resync {
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::thread thread;

  ~Resync() { stop(); }

  void stop() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
  }

  bool stopped() {
    std::lock_guard<std::mutex> lock(mutex);
    return stopping;
  }
};

Resync& resync() {
  static Resync r;
  return r;
}

}  // namespace

void startAchievementResync(const SavedProgress& progress, std::chrono::milliseconds pause) {
  Resync& r = resync();
  r.stop();
  r.stopping = false;
  r.thread = std::thread([progress, pause, &r] {
    {
      std::unique_lock<std::mutex> lock(r.mutex);
      if (r.wake.wait_for(lock, pause, [&r] { return r.stopping; })) return;
    }
    if (kelp_lib::GooglePlayGamesManager::isSignInConnect() != 2) return;
    for (int index : achievementsToReport(progress)) {
      if (r.stopped()) return;
      kelp_lib::reportAchievement(index);
    }
  });
}

void stopAchievementResync() { resync().stop(); }

}  // namespace screens
