#pragma once
// One entry of the object table: 48 signed fields that the motion scripts address by number.
#include <cstdint>

#include "world/checked.h"

namespace world {

inline constexpr int kObjectFields = 48;
inline constexpr int kObjectSlots = 900;

// The field numbers the program itself reads; the motion data addresses the same numbers,
// so they are part of the data format. Fields 1, 2, 6, 20..23, 41, 42 and 46 are the
// scripts' own.
enum ObjectField : int {
  kFieldMotion = 0,
  kFieldStep = 3,
  kFieldX = 4,
  kFieldY = 5,
  kFieldVX = 7,
  kFieldVY = 8,
  kFieldFrameX = 9,
  kFieldFrameY = 10,
  kFieldFrameW = 11,
  kFieldFrameH = 12,
  kFieldDrawDX = 13,
  kFieldDrawDY = 14,
  kFieldImage = 15,
  kFieldBoxX = 16,
  kFieldBoxY = 17,
  kFieldBoxW = 18,
  kFieldBoxH = 19,
  kFieldReact = 24,  // 24..31: reaction motions, each motion number + 1
  kFieldStepTimer = 32,
  kFieldEnergy = 33,
  kFieldCounter = 34,
  kFieldHurtTimer = 35,
  kFieldSleep = 36,
  kFieldDamageClass = 37,
  kFieldJumpRow = 38,
  kFieldJumpStep = 39,
  kFieldScreenFixed = 40,
  kFieldFlags = 43,
  kFieldParent = 44,
  kFieldChild = 45,
  kFieldPlacement = 47,
};

inline constexpr int kReactions = 8;

// Bits of the flags field.
enum ObjectFlag : std::int32_t {
  kFlagGoneAbove = 0x1,         // deleted when y < 1
  kFlagGoneBelow = 0x2,         // deleted when y > 271
  kFlagGoneLeft = 0x4,          // deleted when x + frameW <= scrollX + 4
  kFlagGoneRight = 0x8,         // deleted when x > scrollX + 271
  kFlagMapCollision = 0x10,     // collides with the map
  kFlagGravity = 0x20,          // falls 12 pixels a frame without a jump row
  kFlagPlatform = 0x40,         // the player can stand on it
  kFlagShield = 0x80,           // the player's shots are stopped or turned away
  kFlagShotProof = 0x200,       // the player's shots pass through
  kFlagMirrorX = 0x8000,        // drawn mirrored horizontally
  kFlagMirrorY = 0x10000,       // drawn mirrored vertically
  kFlagFollowParent = 0x20000,  // takes the parent's place each step and dies with it
};

class ObjectRecord {
 public:
  ObjectRecord() { field.name("object field"); }

  Checked<std::int32_t, kObjectFields> field;

  std::int32_t& at(ObjectField f) { return field.data()[f]; }
  std::int32_t at(ObjectField f) const { return field.data()[f]; }

  std::int32_t& motion() { return at(kFieldMotion); }
  std::int32_t& step() { return at(kFieldStep); }
  std::int32_t& x() { return at(kFieldX); }
  std::int32_t& y() { return at(kFieldY); }
  std::int32_t& vx() { return at(kFieldVX); }
  std::int32_t& vy() { return at(kFieldVY); }
  std::int32_t& frameX() { return at(kFieldFrameX); }
  std::int32_t& frameY() { return at(kFieldFrameY); }
  std::int32_t& frameW() { return at(kFieldFrameW); }
  std::int32_t& frameH() { return at(kFieldFrameH); }
  std::int32_t& drawDX() { return at(kFieldDrawDX); }
  std::int32_t& drawDY() { return at(kFieldDrawDY); }
  std::int32_t& image() { return at(kFieldImage); }
  std::int32_t& boxX() { return at(kFieldBoxX); }
  std::int32_t& boxY() { return at(kFieldBoxY); }
  std::int32_t& boxW() { return at(kFieldBoxW); }
  std::int32_t& boxH() { return at(kFieldBoxH); }
  // Reaction k (0..7) is field 24 + k.
  std::int32_t& react(long long k) {
    return field[kFieldReact + (k >= 0 && k < kReactions ? k : kObjectFields)];
  }
  std::int32_t& stepTimer() { return at(kFieldStepTimer); }
  std::int32_t& energy() { return at(kFieldEnergy); }
  std::int32_t& counter() { return at(kFieldCounter); }
  std::int32_t& hurtTimer() { return at(kFieldHurtTimer); }
  std::int32_t& sleep() { return at(kFieldSleep); }
  std::int32_t& damageClass() { return at(kFieldDamageClass); }
  std::int32_t& jumpRow() { return at(kFieldJumpRow); }
  std::int32_t& jumpStep() { return at(kFieldJumpStep); }
  std::int32_t& screenFixed() { return at(kFieldScreenFixed); }
  std::int32_t& flags() { return at(kFieldFlags); }
  std::int32_t& parent() { return at(kFieldParent); }
  std::int32_t& child() { return at(kFieldChild); }
  std::int32_t& placement() { return at(kFieldPlacement); }

  bool alive() const { return at(kFieldMotion) != 0; }
  void clear() { field.fill(0); }
};

}  // namespace world
