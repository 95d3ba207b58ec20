#pragma once
// What each weapon fires: the energy it costs, the motions of its object facing right and
// left, where the object appears relative to the player, and the sound. Kept as data apart
// from the firing so the whole table can be checked at once.
#include <cstdint>

namespace world {

inline constexpr int kWeaponFullEnergy = 112;  // quarter units: 28 bar units
inline constexpr int kFullCharge = 29;
inline constexpr int kOrbMotion = 48;
inline constexpr int kOrbHeight = 40;  // the charging orb floats this far above the player
inline constexpr int kOrbSound = 46;

struct ShotSpec {
  int energy = 0;
  int motionRight = 0;  // 0: the weapon makes no object
  int motionLeft = 0;
  int dxRight = 0;
  int dxLeft = 0;
  int dy = 0;
  bool fromTop = false;  // dy is a height on the screen, not relative to the player
  int sound = 0;
};

// The shot of `weapon` at charge level 0..2 (weapons 0 and 8) or for balloon 0..2 (13).
ShotSpec shotSpec(int weapon, int level);
// The buster shot a weapon falls back on: weapon 2 while it cannot flash, and the support
// weapons 5, 7 and 9 while their object is out.
ShotSpec busterSpec(int weapon);
// The charge level of a charge timer: 2 full, 1 half, 0 none. The press of the charge-while-
// up mode and weapon 8 reach full charge a frame sooner.
int chargeLevel(int timer, int weapon, bool chargedWhileUp);

// Colours 1 and 2 of the player for a weapon, and the colour of its energy ticks.
struct WeaponColours {
  std::int32_t first;
  std::int32_t second;
};
WeaponColours playerColours(int weapon);
std::int32_t weaponBarColour(int weapon);

}  // namespace world
