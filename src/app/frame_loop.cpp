/*
 * Runs frames until the limit, a closed window, the game's end or a hook that returns false. Each
 * pass polls events first, since they may flip the foreground state through the callback set here,
 * and then either draws a counted frame or idles.
 */
#include "app/frame_loop.h"

#include <chrono>
#include <thread>

#include "platform/engine/director.h"

namespace app {

namespace {

// Waits out the rest of the frame's interval; a frame that ran late is not caught up with a
// burst of short ones.
void pace(std::chrono::steady_clock::time_point& frameStart, double interval) {
  // With a 59 ms interval and a start of 1000, a frame done at 1020 sleeps until 1059; one done at
  // 1100 resets the start to 1100.
  frameStart += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(interval));
  const auto now = std::chrono::steady_clock::now();
  if (frameStart > now) {
    std::this_thread::sleep_until(frameStart);
  } else {
    frameStart = now;
  }
}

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
  auto frameStart = std::chrono::steady_clock::now();
  while (settings.limit < 0 || frame < settings.limit) {
    if (!director.pollEvents() || director.hasEnded()) break;
    // Paused passes leave `frame` alone, so they use up no limit and call no hooks.
    if (!director.isAnimating()) {
      director.drawFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    ++frame;
    if (hooks.beforeFrame) hooks.beforeFrame(frame);
    director.drawFrame();
    if (hooks.afterFrame && !hooks.afterFrame(frame)) break;
    if (settings.paced) pace(frameStart, director.animationInterval());
  }
  // The callback holds a reference to `application`, which may not outlive this call.
  director.onForegroundChange = nullptr;
  return frame;
}

}  // namespace app
