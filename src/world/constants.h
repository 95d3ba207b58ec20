#pragma once
// The game's constant tables: jump curves, tile-animation layers, shot limits, map sections
// and the weapon texts.
#include <cstdint>

namespace world {

inline constexpr int kJumpRows = 42;
inline constexpr int kJumpRowLength = 18;
inline constexpr int kMapAnimEntries = 68;
inline constexpr int kWeaponShotLimits = 14;
inline constexpr int kMapCount = 196;
inline constexpr int kWeaponCount = 15;
inline constexpr int kWeaponTextBytes = 120;

extern const std::int32_t VT_TMP_jmp[kJumpRows][kJumpRowLength];
extern const std::int32_t VT_TMP_jmp_length[kJumpRows];
extern const std::int32_t VT_TMP_MapAnim[kMapAnimEntries];
extern const std::int32_t VT_TMP_MAXwepon[kWeaponShotLimits];

// Per map number, the first map of its section, -1 for none.
const std::int32_t* mapSectionTable();

// Name, a one-line description and four blanks, by weapon id (14 is the energy tank). The
// two charging weapons are described as AUTO CHARGE ON has them (a new save's setting).
extern const char* const kWeaponTexts[kWeaponCount];
// The weapons that charge, and their descriptions by AUTO CHARGE and ATTACK (the options'
// `chargeMode` and `autoFire`, each 0 or 1): [weapon][chargeMode][autoFire].
constexpr int kChargingWeapons[2] = {0, 8};
extern const char* const kChargeTexts[2][2][2];

}  // namespace world
