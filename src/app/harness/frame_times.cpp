#include "app/harness/frame_times.h"

#include <algorithm>
#include <cstdio>

#include "app/harness_hooks.h"
#include "platform/engine/director.h"
#include "platform/engine/files.h"
#include "platform/engine/ref.h"

namespace app {

namespace {

// The game screen the floor magnifies and its magnification, and how many swaps are timed.
constexpr int kScreenSide = 240;
constexpr int kScreenScale = 3;
constexpr int kSwaps = 1000;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

long long nanoseconds(std::chrono::steady_clock::time_point t) {
  return static_cast<long long>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count());
}

}  // namespace

void FrameTimes::frameStarts() {
  start_ = std::chrono::steady_clock::now();
  // The keys read just before this frame's update are the ones it sees first.
  keysBefore_ = keysSeen_;
  keysSeen_ = engine::Director::instance().keyPresses();
}

void FrameTimes::framePresents(double waitedMs) { waitedMs_ = waitedMs; }

void FrameTimes::frameEnds() {
  const auto end = std::chrono::steady_clock::now();
  frames_.push_back(millisecondsSince(start_) - waitedMs_);
  waitedMs_ = 0.0;
  if (frames_.size() == 1) firstEnd_ = end;
  const engine::Director& director = engine::Director::instance();
  presents_.push_back({nanoseconds(end), director.animationInterval() * 1000.0});
  for (std::uint64_t k = keysBefore_; k < keysSeen_; ++k) keysShown_.push_back(nanoseconds(end));
  keysBefore_ = keysSeen_;
}

bool FrameTimes::write(const std::string& path) {
  std::string text;
  char line[64];
  // The clock is the system's monotonic one, which the benchmark that started this process
  // shares: it takes its own start time from this to get the start-up.
  std::snprintf(line, sizeof line, "first-frame-end-ns %lld\n", nanoseconds(firstEnd_));
  text += line;
  for (double ms : frames_) {
    std::snprintf(line, sizeof line, "frame %.4f\n", ms);
    text += line;
  }
  for (const Present& p : presents_) {
    std::snprintf(line, sizeof line, "present-ns %lld %.4f\n", p.ns, p.intervalMs);
    text += line;
  }
  for (long long ns : keysShown_) {
    std::snprintf(line, sizeof line, "key-shown-ns %lld\n", ns);
    text += line;
  }
  const int floorCount = int(std::max<std::size_t>(frames_.size(), 1));
  for (double ms : engine::Director::instance().floorFrameTimes(kScreenSide, kScreenSide,
                                                                kScreenScale, floorCount)) {
    std::snprintf(line, sizeof line, "floor %.4f\n", ms);
    text += line;
  }
  if (const auto& swap = paletteSwap()) {
    for (int i = 0; i < kSwaps; ++i) {
      const auto start = std::chrono::steady_clock::now();
      swap();
      // A frame would drain what the swap let go of (the picture's old texture), so the
      // swap's cost includes it, and a thousand swaps do not pile up in memory.
      engine::AutoreleasePool::instance().drain();
      std::snprintf(line, sizeof line, "swap %.5f\n", millisecondsSince(start));
      text += line;
    }
  }
  return engine::FileUtils::writeFileAtomically(
      path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace app
