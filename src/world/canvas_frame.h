#pragma once
// One frame of the game canvas, in its fixed order. The canvas supplies the steps; the
// order, the skipped frames and the re-entrancy guard live here.
#include "world/record/game_record.h"

class KeyInput;

namespace world {

class FrameSteps {
 public:
  virtual ~FrameSteps() = default;
  // Empties the render pool, then each off-screen context's pool.
  virtual void clearPools() = 0;
  virtual void updateSound() = 0;
  virtual void updatePad() = 0;
  // Turns the pad's changes into key presses and releases.
  virtual void handOverPad() = 0;
  // The state dispatch.
  virtual void dispatch() = 0;
  // Draws each off-screen context's pool, then the render pool, into their targets.
  virtual void flushPools() = 0;
};

void runCanvasFrame(FrameSteps& steps, GameRecord& record, KeyInput& keys);

}  // namespace world
