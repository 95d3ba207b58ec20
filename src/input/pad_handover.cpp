/*
 * Walks kPadKeyTable twice, presses first and releases second, so a bit recorded as both ends as
 * released. padSeen keeps the held bits to compare with on the next call.
 */
#include "input/pad_handover.h"

#include "app/global_data_manager.h"
#include "input/key_input.h"

namespace input {

void handOverPad(GlobalDataManager& pad, KeyInput& keys) {
  if (pad.padHeld == std::uint32_t(pad.padSeen)) return;
  if (keys.suspendFrames == 0) {
    for (const PadKeyRow& row : kPadKeyTable) {
      if ((pad.padPressed & row.mask) != 0) keys._keyPressed(row.code);
    }
    for (const PadKeyRow& row : kPadKeyTable) {
      if ((pad.padReleased & row.mask) != 0) keys._keyReleased(row.code);
    }
  }
  pad.padPressed = 0;
  pad.padReleased = 0;
  pad.padSeen = std::int32_t(pad.padHeld);
}

}  // namespace input
