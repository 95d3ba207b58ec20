#pragma once
// The frame's hand-over from the virtual pad to the key state: when the held pad bits have
// changed, the pressed and released bits become key reports (dropped while the key state
// is frozen) and the pad's change record is cleared.
#include <cstdint>

class GlobalDataManager;
class KeyInput;

namespace input {

struct PadKeyRow {
  std::uint32_t mask;
  int code;
};

// Pad bit to key code, in the order the reports are made.
inline constexpr PadKeyRow kPadKeyTable[] = {
    {0x4000, 15}, {0x8000, 16}, {0x1000, 14}, {0x2000, 13},  {0x10000, 17},
    {0x800, 12},  {0x40, 7},    {0x200, 10},  {0x80000, 20}, {0x100000, 21},
};

void handOverPad(GlobalDataManager& pad, KeyInput& keys);

}  // namespace input
