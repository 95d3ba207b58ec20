#include "input/pad_handover.h"

#include "app/global_data_manager.h"
#include "input/key_input.h"

namespace input {

void handOverPad(GlobalDataManager& pad, KeyInput& keys) {
  if (pad.padHeld == std::uint32_t(pad.padSeen)) return;
  if (keys.suspendFrames == 0) {
    // The pad queues a press on every frame a button is held, so a button already held at
    // the last hand-over still carries one. It was reported then, or dropped while the key
    // state was frozen; handing it over again would let a button held through a reset act
    // on the next screen the moment it is let go.
    const std::uint32_t fresh = pad.padPressed & ~std::uint32_t(pad.padSeen);
    for (const PadKeyRow& row : kPadKeyTable) {
      if ((fresh & row.mask) != 0) keys._keyPressed(row.code);
    }
    for (const PadKeyRow& row : kPadKeyTable) {
      if ((pad.padReleased & row.mask) != 0) keys._keyReleased(row.code);
    }
  }
  pad.padPressed = 0;
  pad.padReleased = 0;
  pad.padSeen = std::int32_t(pad.padHeld);
}

void handOverMenuShot(bool takesShot, bool held, int code, MenuShot& shot, KeyInput& keys) {
  const bool fresh = held && !shot.seen;
  shot.seen = held;
  // A frozen key state has just been reset: whatever was handed over is gone with it.
  if (keys.suspendFrames != 0) {
    shot.reported = false;
    return;
  }
  if (shot.reported && (!held || !takesShot)) {
    keys._keyReleased(code);
    shot.reported = false;
  } else if (fresh && takesShot) {
    keys._keyPressed(code);
    shot.reported = true;
  }
}

}  // namespace input
