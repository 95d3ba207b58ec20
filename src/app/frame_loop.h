#pragma once
// The program's frame loop: polls the window's events, runs one engine frame (the scene,
// the task list and so the applet) and paces the frames, each shown one frame interval
// after the last. Whoever runs it may act just
// before each frame and just after it, which is where the harness does its work.
#include <functional>

#include "platform/engine/application.h"

namespace app {

struct FrameLoopSettings {
  long long limit = -1;  // frames to run; -1 runs until the window closes or the game ends
  bool paced = true;     // wait out each frame's interval (a window at the game's rate)
};

struct FrameLoopHooks {
  // Before frame n (counting from 1) is drawn, after the window's events were polled.
  std::function<void(long long frame)> beforeFrame;
  // When frame n is drawn and about to be shown, having waited `waitedMs` for its moment.
  std::function<void(long long frame, double waitedMs)> beforePresent;
  // After frame n was shown; false ends the loop there.
  std::function<bool(long long frame)> afterFrame;
};

// Runs frames; while the application is in the background the window keeps answering and
// the game gets no frames. Returns the number of the last frame that ran (0 for none).
long long runFrameLoop(const FrameLoopSettings& settings, engine::Application& application,
                       const FrameLoopHooks& hooks);

}  // namespace app
