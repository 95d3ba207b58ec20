#pragma once
// The handset key state the game reads: 22 key codes, fed with press and release reports
// by the frame's pad hand-over and advanced once a frame. Every reported press is seen for
// at least one frame, and a reset freezes the state for a number of frames so a button
// still held from one screen does not act on the next.
#include <array>
#include <cstdint>

class KeyInput {
 public:
  static constexpr int kKeys = 22;
  static constexpr int kMaxPending = 4;

  KeyInput() { reset(3); }
  virtual ~KeyInput() = default;

  void reset(int frames);
  void _keyPressed(int code);
  void _keyReleased(int code);
  void update();
  bool isOn(int code) const;

  std::array<std::uint8_t, kKeys> pendingToggles{};
  std::uint32_t heldBits = 0;
  std::uint32_t physicalBits = 0;
  std::int32_t suspendFrames = 0;

 private:
  void report(int code, bool down);
};

namespace input {

// The key code no key ever has: a binding that holds it is never held.
inline constexpr int keyNoneCode = 31;

// The handset's answer for a key: 0 while held, -1 while not.
inline int getKey(const KeyInput& keys, int code) { return keys.isOn(code) ? 0 : -1; }

// 0 when back, menu or any of the first 17 entries of `keyCodeTable` is held, else -1.
int isPushAnyKey(const KeyInput& keys, const std::int32_t* keyCodeTable, int keyBack, int keyMenu);

// The key codes a binding may name, index -> code, filled once from the canvas's key
// fields (up, down, left, right, select, digits 1 to 9, star, digit 0, pound, none).
template <typename CanvasFields>
const std::array<std::int32_t, 18>& VT_TMP_KeyCode(const CanvasFields& c) {
  static const std::array<std::int32_t, 18> table = {
      c.keyUp,   c.keyDown, c.keyLeft, c.keyRight, c.keySelect, c.keyNum1,
      c.keyNum2, c.keyNum3, c.keyNum4, c.keyNum5,  c.keyNum6,   c.keyNum7,
      c.keyNum8, c.keyNum9, c.keyStar, c.keyNum0,  c.keyPound,  keyNoneCode};
  return table;
}

}  // namespace input
