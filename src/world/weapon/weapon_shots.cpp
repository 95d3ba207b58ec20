/*
 * Answers what a weapon fires, how far a charge has come and which colours go with it, from
 * constant tables and without touching game state. PlayerShoot turns its timer into a level with
 * chargeLevel, then FireWeapon takes the shot from shotSpec or, as a fallback, from busterSpec.
 * Specs are returned by value, so adjusting one leaves the tables as they were.
 */
#include "world/weapon/weapon_shots.h"

namespace world {

namespace {

constexpr int kShotSound = 36;
constexpr int kFullBusterSound = 39;
constexpr int kChargedOrbSound = 47;
constexpr int kSupportMotion = 160;

constexpr ShotSpec kBuster{0, 20, 21, 26, 0, -9, false, kShotSound};

// Weapons 1..13 at level 0 (8 and 13 have rows of their own below).
constexpr ShotSpec kRows[14] = {
    kBuster,
    {8, 78, 79, 26, 0, -12, false, kShotSound},
    {12, 0, 0, 0, 0, 0, false, 42},
    {8, 96, 97, 16, 0, -12, false, kShotSound},
    {12, 28, 28, 8, 8, -24, false, kShotSound},
    {0, kSupportMotion, kSupportMotion, 32, -16, 0, true, kShotSound},
    {8, 32, 33, 26, 0, -12, false, 44},
    {0, kSupportMotion, kSupportMotion, 32, -24, 0, true, kShotSound},
    {4, 36, 37, 16, 0, -12, false, kShotSound},
    {0, kSupportMotion, kSupportMotion, 36, -24, 0, true, kShotSound},
    {4, 51, 52, 26, 0, -12, false, 49},
    {8, 1255, 1255, 2, 14, -16, false, 50},
    {4, 71, 72, 26, 0, -12, false, kShotSound},
    {8, 1204, 1204, 32, -14, -9, false, kShotSound},
};

constexpr ShotSpec kBusterCharged[3] = {
    kBuster,
    {0, 22, 23, 26, 0, -13, false, kShotSound},
    {0, 24, 25, 26, 0, -13, false, kFullBusterSound},
};
constexpr ShotSpec kOrbCharged[3] = {
    kRows[8],
    {8, 40, 41, 16, 0, -12, false, kChargedOrbSound},
    {12, 44, 45, 16, 0, -12, false, kChargedOrbSound},
};
constexpr int kBalloonMotions[3] = {1204, 1212, 1219};

int clampLevel(int level) { return level < 0 ? 0 : level > 2 ? 2 : level; }

}  // namespace

// A weapon outside 0..13 gets an empty spec, whose motionRight of 0 FireWeapon takes for a shot
// without an object. Levels are clamped to 0..2 because they index three-entry tables.
ShotSpec shotSpec(int weapon, int level) {
  if (weapon < 0 || weapon > 13) return ShotSpec{};
  if (weapon == 0) return kBusterCharged[clampLevel(level)];
  if (weapon == 8) return kOrbCharged[clampLevel(level)];
  ShotSpec s = kRows[weapon];
  if (weapon == 13) s.motionRight = s.motionLeft = kBalloonMotions[clampLevel(level)];
  return s;
}

ShotSpec busterSpec(int weapon) {
  ShotSpec s = kBuster;
  switch (weapon) {
    case 5:
      s.dxRight = 16;
      break;
    case 7:
      s.dxRight = 16;
      s.dxLeft = -16;
      s.dy = -2;
      break;
    case 9:
      s.dxRight = 20;
      break;
    default:
      break;
  }
  return s;
}

// At timer 28 weapon 0 held to charge is still at level 1 and needs 29, the value ChargeUp stops
// at; weapon 8 or the other mode is already at 2. Timers up to 9 count as no charge.
int chargeLevel(int timer, int weapon, bool chargedWhileUp) {
  const int full = chargedWhileUp || weapon == 8 ? 27 : 28;
  if (timer > full) return 2;
  if (timer > 9) return 1;
  return 0;
}

WeaponColours playerColours(int weapon) {
  switch (weapon) {
    case 0:
      return {0x0073EF, 0x00EBDB};
    case 1:
      return {0x0073EF, 0xFFFFFF};
    case 2:
      return {0xBF00BF, 0xFFFFFF};
    case 3:
      return {0x3FBFFF, 0x9FFFF3};
    case 4:
      return {0x83D313, 0xFFFFFF};
    case 6:
      return {0xDB2B00, 0xBCBCBC};
    case 8:
      return {0xFF7763, 0xFFBFB3};
    case 10:
      return {0x8B7300, 0xFFE7A3};
    case 12:
      return {0x757575, 0xFFFFFF};
    default:  // 5, 7, 9, 11, 13
      return {0xDB2B00, 0xFFFFFF};
  }
}

std::int32_t weaponBarColour(int weapon) {
  // Weapon 6 is the exception: its bar takes the player's second colour, not the first.
  switch (weapon) {
    case 6:
      return 0xBCBCBC;
    default:
      return playerColours(weapon).first;
  }
}

}  // namespace world
