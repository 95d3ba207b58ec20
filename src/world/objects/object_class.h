#pragma once
// What kind of object a motion number makes, and the slots the play frame runs.
#include <cstdint>

namespace world {

// Slots 1..199 are run, hit and drawn each play frame.
inline constexpr int kPlaySlots = 200;

inline constexpr int kOtherObject = 0;
inline constexpr int kWeaponObject = 1;   // the player's shots: counted against the limit
inline constexpr int kSupportObject = 2;  // the player's platforms and vehicles

inline int shotKind(int motion) {
  if (motion >= 20 && motion <= 99) return kWeaponObject;
  if (motion >= 100 && motion <= 129) return kSupportObject;
  return kOtherObject;
}

// Object fields are 32-bit and wrap round as the handset's arithmetic did; a motion pack
// can put any value in them, so sums are made wide and cut back.
inline std::int32_t wrap32(long long v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

}  // namespace world
