#pragma once
// Touch ids 0 to 4 for the pointers of the desktop: the mouse (button 1 held) is touch 0,
// and each finger takes the lowest free id when it lands and keeps it until it lifts.
#include <array>
#include <cstdint>

namespace engine::internal {

class TouchSlots {
 public:
  static constexpr int kCount = 5;

  // The id the mouse now holds, or -1 when a finger already holds touch 0.
  int pressMouse() {
    if (slots_[0].holder != Holder::Free) return -1;
    slots_[0].holder = Holder::Mouse;
    return 0;
  }
  int mouseSlot() const { return slots_[0].holder == Holder::Mouse ? 0 : -1; }
  int releaseMouse() {
    if (mouseSlot() < 0) return -1;
    slots_[0] = {};
    return 0;
  }

  // The id given to a landing finger, or -1 when all five are taken (or it is down already).
  int pressFinger(std::int64_t finger) {
    if (fingerSlot(finger) >= 0) return -1;
    for (int i = 0; i < kCount; ++i) {
      if (slots_[std::size_t(i)].holder == Holder::Free) {
        slots_[std::size_t(i)] = {Holder::Finger, finger};
        return i;
      }
    }
    return -1;
  }
  int fingerSlot(std::int64_t finger) const {
    for (int i = 0; i < kCount; ++i) {
      const Slot& s = slots_[std::size_t(i)];
      if (s.holder == Holder::Finger && s.finger == finger) return i;
    }
    return -1;
  }
  int releaseFinger(std::int64_t finger) {
    const int slot = fingerSlot(finger);
    if (slot >= 0) slots_[std::size_t(slot)] = {};
    return slot;
  }

  void clear() { slots_ = {}; }

 private:
  enum class Holder { Free, Mouse, Finger };
  struct Slot {
    Holder holder = Holder::Free;
    std::int64_t finger = 0;
  };
  std::array<Slot, kCount> slots_{};
};

}  // namespace engine::internal
