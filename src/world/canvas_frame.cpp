#include "world/canvas_frame.h"

#include "input/key_input.h"

namespace world {

void runCanvasFrame(FrameSteps& steps, GameRecord& record, KeyInput& keys) {
  steps.clearPools();
  steps.updateSound();
  steps.updatePad();
  steps.handOverPad();
  if (record.frameSkip > 0) {
    // A skipped frame keeps the last picture: no state call and no flush.
    if (record.inFrame != 1) {
      record.inFrame = 1;
      keys.reset(3);
      keys.update();
      record.inFrame = 0;
      --record.frameSkip;
    }
    return;
  }
  if (record.inFrame == 1) return;
  record.inFrame = 1;
  if (record.startupFlag == 1) record.startupFlag = 0;
  steps.dispatch();
  keys.update();
  record.inFrame = 0;
  steps.flushPools();
}

}  // namespace world
