/*
 * Lays names over one array of 32-bit integers, so that code using a name and a script using a
 * number reach the same storage. The accessors return references, so assigning through one writes
 * the field. Those with a fixed number go straight to the data, while react computes its index and
 * turns a k outside 0..7 into 72, past the last field.
 */
#pragma once
// One entry of the object table: 48 signed fields that the motion scripts address by number.
#include <cstdint>

#include "world/checked.h"

namespace world {

inline constexpr int kObjectFields = 48;
// Slot 0 holds the player, and the last slot is 899.
inline constexpr int kObjectSlots = 900;

class ObjectRecord {
 public:
  ObjectRecord() { field.name("object field"); }

  Checked<std::int32_t, kObjectFields> field;

  // Zero marks a free slot: SeekObj takes the first such record from its start and clears it
  // before handing it out.
  std::int32_t& motion() { return field.data()[0]; }
  std::int32_t& step() { return field.data()[3]; }
  std::int32_t& x() { return field.data()[4]; }
  std::int32_t& y() { return field.data()[5]; }
  std::int32_t& vx() { return field.data()[7]; }
  std::int32_t& vy() { return field.data()[8]; }
  std::int32_t& frameX() { return field.data()[9]; }
  std::int32_t& frameY() { return field.data()[10]; }
  std::int32_t& frameW() { return field.data()[11]; }
  std::int32_t& frameH() { return field.data()[12]; }
  std::int32_t& drawDX() { return field.data()[13]; }
  std::int32_t& drawDY() { return field.data()[14]; }
  std::int32_t& image() { return field.data()[15]; }
  std::int32_t& boxX() { return field.data()[16]; }
  std::int32_t& boxY() { return field.data()[17]; }
  std::int32_t& boxW() { return field.data()[18]; }
  std::int32_t& boxH() { return field.data()[19]; }
  // Reaction k (0..7) is field 24 + k, stored as motion number + 1.
  std::int32_t& react(long long k) { return field[24 + (k >= 0 && k < 8 ? k : kObjectFields)]; }
  std::int32_t& stepTimer() { return field.data()[32]; }
  std::int32_t& energy() { return field.data()[33]; }
  std::int32_t& counter() { return field.data()[34]; }
  std::int32_t& hurtTimer() { return field.data()[35]; }
  std::int32_t& sleep() { return field.data()[36]; }
  std::int32_t& damageClass() { return field.data()[37]; }
  std::int32_t& jumpRow() { return field.data()[38]; }
  std::int32_t& jumpStep() { return field.data()[39]; }
  std::int32_t& screenFixed() { return field.data()[40]; }
  std::int32_t& flags() { return field.data()[43]; }
  std::int32_t& parent() { return field.data()[44]; }
  std::int32_t& child() { return field.data()[45]; }
  // Load_Game stores here the index of the placement the object came from. It starts at 1, so the
  // 0 of a cleared record names none.
  std::int32_t& placement() { return field.data()[47]; }

  // Motion becomes 0 as well, so this also frees the slot.
  void clear() { field.fill(0); }
};

}  // namespace world
