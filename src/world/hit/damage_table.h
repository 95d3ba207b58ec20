#pragma once
// The damage table: one row of 26 bytes per damage class. These byte positions are part of
// the "bin/damage.bin" format.
namespace world::damage {

inline constexpr int kRowBytes = 26;

inline constexpr int kStartEnergy = 0;
inline constexpr int kContactDamage = 1;  // 0 or less is harmless to touch
inline constexpr int kScoreHundreds = 2;  // the only unsigned byte
inline constexpr int kWeaponDamage = 3;   // + weapon 0..13
inline constexpr int kTargetMark = 14;    // non-zero: the find-target command may pick it
inline constexpr int kBusterHalf = 19;    // half-charged buster shot
inline constexpr int kBusterFull = 20;    // full-charged buster shot
inline constexpr int kOrbHalf = 21;       // weapon 8's half charge
inline constexpr int kOrbFull = 22;       // weapon 8's full charge
inline constexpr int kFreezes = 25;       // 1: weapon 2's flash puts it to sleep

// Classes above this are bosses.
inline constexpr int kBossClassAbove = 80;

// Contact damage above this takes the whole energy bar.
inline constexpr int kContactTakesAllAbove = 19;

}  // namespace world::damage
