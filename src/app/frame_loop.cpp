#include "app/frame_loop.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "platform/engine/director.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

// Shows every frame at its own moment, one frame interval after the last. A frame is drawn
// just ahead of its moment, by as long as the slowest of the last few frames took to draw
// and a millisecond more (at most a few milliseconds, so that a key read before drawing
// is soon shown), and then shown when the moment comes: how long drawing takes no longer
// moves the frame on the screen.
class Pacer {
 public:
  void waitToCompose() {
    std::this_thread::sleep_until(next_ - lead());
    composeStart_ = Clock::now();
  }

  // The time waited for the frame's moment, in milliseconds.
  double waitToPresent() {
    const auto drawn = Clock::now();
    took_[count_++ % took_.size()] = drawn - composeStart_;
    if (drawn >= next_) return 0.0;
    std::this_thread::sleep_until(next_);
    return std::chrono::duration<double, std::milli>(Clock::now() - drawn).count();
  }

  // A frame shown late is not caught up with a burst of short ones: the count starts again.
  void presented(double interval) {
    next_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    const auto now = Clock::now();
    if (next_ < now) next_ = now;
  }

  void restart() { next_ = Clock::now(); }

 private:
  static constexpr Clock::duration kMargin = std::chrono::milliseconds(1);
  static constexpr Clock::duration kMostLead = std::chrono::milliseconds(4);

  Clock::duration lead() const {
    if (count_ == 0) return kMostLead;
    const Clock::duration slowest = *std::max_element(
        took_.begin(), took_.begin() + std::min<std::size_t>(count_, took_.size()));
    return std::min(slowest + kMargin, kMostLead);
  }

  Clock::time_point next_ = Clock::now();
  Clock::time_point composeStart_;
  // About four seconds of frames at the game's rates.
  std::array<Clock::duration, 64> took_{};
  std::size_t count_ = 0;
};

}  // namespace

long long runFrameLoop(const FrameLoopSettings& settings, engine::Application& application,
                       const FrameLoopHooks& hooks) {
  engine::Director& director = engine::Director::instance();
  director.onForegroundChange = [&application](bool foreground) {
    if (foreground) {
      application.applicationWillEnterForeground();
    } else {
      application.applicationDidEnterBackground();
    }
  };
  long long frame = 0;
  Pacer pacer;
  while (settings.limit < 0 || frame < settings.limit) {
    if (settings.paced) pacer.waitToCompose();
    if (!director.pollEvents() || director.hasEnded()) break;
    if (!director.isAnimating()) {
      director.drawFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      pacer.restart();
      continue;
    }
    ++frame;
    if (hooks.beforeFrame) hooks.beforeFrame(frame);
    director.composeFrame();
    const double waited = settings.paced ? pacer.waitToPresent() : 0.0;
    if (hooks.beforePresent) hooks.beforePresent(frame, waited);
    director.presentFrame();
    if (hooks.afterFrame && !hooks.afterFrame(frame)) break;
    if (settings.paced) pacer.presented(director.animationInterval());
  }
  director.onForegroundChange = nullptr;
  return frame;
}

}  // namespace app
