/*
 * Queues each change of a key as a flip in report and lets update apply at most one flip per key
 * and frame, which is the state isOn reads.
 */
#include "input/key_input.h"

void KeyInput::reset(int frames) {
  heldBits = 0;
  physicalBits = 0;
  pendingToggles.fill(0);
  suspendFrames = frames;
}

void KeyInput::report(int code, bool down) {
  // Code 0 wraps to a huge unsigned value, so one test rejects everything outside 1 to 22.
  const unsigned i = unsigned(code - 1);
  if (i >= unsigned(kKeys)) return;
  const std::uint32_t bit = 1u << i;
  if (((physicalBits & bit) != 0) == down) return;
  physicalBits ^= bit;
  // Keeping the parity when the queue is full means the held bit still ends equal to the
  // physical one once the flips drain.
  const int n = pendingToggles[i] + 1;
  // With 4 flips waiting, a fifth makes n 5 and the count drops to 3, odd like 5.
  pendingToggles[i] = std::uint8_t(n <= kMaxPending ? n : pendingToggles[i] - 1);
}

void KeyInput::_keyPressed(int code) { report(code, true); }

void KeyInput::_keyReleased(int code) { report(code, false); }

void KeyInput::update() {
  if (suspendFrames != 0) {
    --suspendFrames;
    return;
  }
  for (int i = 0; i < kKeys; ++i) {
    if (pendingToggles[std::size_t(i)] == 0) continue;
    // A press and a release between two frames queue 2 flips: held after the first update, up
    // after the second.
    heldBits ^= 1u << i;
    --pendingToggles[std::size_t(i)];
  }
}

bool KeyInput::isOn(int code) const {
  const unsigned i = unsigned(code - 1);
  return i < unsigned(kKeys) && (heldBits & (1u << i)) != 0;
}

namespace input {

int isPushAnyKey(const KeyInput& keys, const std::int32_t* keyCodeTable, int keyBack, int keyMenu) {
  if (keys.isOn(keyBack) || keys.isOn(keyMenu)) return 0;
  for (int i = 0; i < 17; ++i) {
    if (keys.isOn(keyCodeTable[i])) return 0;
  }
  return -1;
}

}  // namespace input
