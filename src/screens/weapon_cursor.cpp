/*
 * Turns one cursor key into the next place to stand on. weaponCursorStep takes the raw step, 2 for
 * a row and 1 for a neighbour, and the matching search wraps it, then walks on in that direction
 * until it meets an owned place or an end stop. Nothing is kept between calls.
 */
#include "screens/weapon_cursor.h"

namespace {

bool ownedPlace(std::uint32_t owned, int w) { return w >= 0 && w < 32 && ((owned >> w) & 1u) != 0; }

int searchUp(int w, std::uint32_t owned) {
  if (w < 0) w = screens::kTankRow;
  while (!ownedPlace(owned, w) && w > 0) w -= 2;
  return w < 0 ? 0 : w;
}

// Bit 15 and above are stage progress, not weapons: the search never stops there.
int searchDown(int w, std::uint32_t owned) {
  // From 13 the step gives 15, which wraps to 1 and passes the tank row by; from 14 it gives 16,
  // which wraps to 0.
  if (w == screens::kTankRow + 1) w = 1;
  if (w == screens::kTankRow + 2) w = 0;
  while (!ownedPlace(owned, w) && w != 0 && w != screens::kTankRow) {
    w += 2;
    if (w > screens::kTankRow) w = 0;
  }
  return w;
}

int searchLeft(int w, std::uint32_t owned) {
  if (w < 0) w = screens::kTankRow;
  while (!ownedPlace(owned, w) && w != 0 && w != screens::kTankRow) --w;
  return w;
}

int searchRight(int w, std::uint32_t owned) {
  if (w > screens::kTankRow) w = 0;
  while (!ownedPlace(owned, w) && w != 0 && w != screens::kTankRow) ++w;
  return w;
}

}  // namespace

namespace screens {

int weaponCursorStep(int weapon, CursorMove move, std::uint32_t owned) {
  switch (move) {
    case CursorMove::Up:
      return searchUp(weapon - 2, owned);
    case CursorMove::Down:
      return searchDown(weapon + 2, owned);
    case CursorMove::Left:
      return searchLeft(weapon - 1, owned);
    case CursorMove::Right:
      return searchRight(weapon + 1, owned);
  }
  return weapon;
}

}  // namespace screens
