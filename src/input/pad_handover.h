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

// The menu pad has no shot button, yet the menus take the shot key as OK. A keyboard's,
// controller's or script's shot key (`held`) is handed over as the shot button's key code
// `code` while the screen takes it (`takesShot`), by the pad's own rules: a press only when
// fresh and while the key state is not frozen, so a shot held from play never acts.
struct MenuShot {
  bool seen = false;      // held at the last hand-over
  bool reported = false;  // its press handed over and not yet its release
};
void handOverMenuShot(bool takesShot, bool held, int code, MenuShot& shot, KeyInput& keys);

}  // namespace input
