#pragma once
// Where the weapon menu's cursor goes: weapons 0..13 in two columns (even on the left, odd
// on the right), 14 the energy-tank row. A place is owned when its bit is set in the
// progress word; the search skips places not owned and always ends, at 0 or 14 at the latest.
#include <cstdint>

namespace screens {

enum class CursorMove { Up, Down, Left, Right };

inline constexpr int kTankRow = 14;

int weaponCursorStep(int weapon, CursorMove move, std::uint32_t owned);

}  // namespace screens
