// One of the player's shots meets its target: shields, damage, hurt timers, destruction,
// drops and what becomes of the shot.
#include <algorithm>

#include "world/hit/damage_table.h"
#include "world/hit/hit_steps.h"
#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"
#include "world/objects/object_class.h"
#include "world/state_codes.h"

namespace world::hit {
namespace {

constexpr long long kScoreMax = 99'999'999;
// The first cell of a room that holds a boss fight without a boss room's entry.
constexpr int kBossFightCell = 0xF1;

constexpr int kRainWeapon = 4;
constexpr int kOrbWeapon = 8;
constexpr int kRingWeapon = 10;
constexpr int kDebrisWeapon = 12;
constexpr int kDebrisShotRight = 71, kDebrisShotLeft = 72;
constexpr int kDebrisBurst = 73;
constexpr int kOrbSparkLeft = 115, kOrbSparkRight = 114;
constexpr int kFirstDrop = 209;  // 209..212: the four common drops
constexpr int kRareDrop = 214;   // game file B only
constexpr int kNoDropClassA = 36, kNoDropClassB = 40;

bool isOrb(int motion) { return motion >= 48 && motion <= 50; }
bool isFullCharge(int motion) {
  return motion == 24 || motion == 25 || motion == 44 || motion == 45;
}

// The row byte that says how much this shot hurts: the weapon's own, or a charged shot's.
int damageByteFor(int weapon, int shotMotion) {
  if (shotMotion == 22 || shotMotion == 23) return damage::kBusterHalf;
  if (shotMotion == 24 || shotMotion == 25) return damage::kBusterFull;
  if ((shotMotion >= 40 && shotMotion <= 43) || shotMotion == 49) return damage::kOrbHalf;
  if ((shotMotion >= 44 && shotMotion <= 47) || shotMotion == 50) return damage::kOrbFull;
  return damage::kWeaponDamage + weapon;
}

// The weapon 8 orb bursts where it stood.
void orbSpark(MyCanvas& c, ObjectRecord& orb) {
  makeObject(c, orb.x(), orb.y(), c.facing == 0 ? kOrbSparkLeft : kOrbSparkRight, 100, 0, false);
}

Next shieldStops(MyCanvas& c, int shot) {
  if (c.weapon == kRainWeapon) return Next::EndHit;
  effect(c, 37);
  ObjectRecord& s = c.objects[shot];
  if (s.react(0) != 0) {
    c.SwitchObjPtn(shot, 24);
  } else if (isOrb(s.motion())) {
    orbSpark(c, s);
    c.DelObj(c.chargeObj);
  } else {
    c.DelObj(shot);
  }
  return Next::EndHit;
}

// The parts linked to `target` by a parent or child link.
template <typename Apply>
void forLinkedParts(MyCanvas& c, int target, Apply apply) {
  for (int k = 1; k < kPlaySlots; ++k) {
    ObjectRecord& part = c.objects[k];
    if (part.parent() == target || part.child() == target) apply(k, part);
  }
}

void wound(MyCanvas& c, int target) {
  effect(c, 35);
  const bool bossBattle = c.gameState == state::kBossBattle;
  int timer = bossBattle ? 12 : 3;
  if (!bossBattle && c.weapon == kRainWeapon) timer += 3;
  c.objects[target].hurtTimer() = timer;
  // A part later in the table is counted down once more before this frame is over.
  forLinkedParts(c, target, [&](int k, ObjectRecord& part) {
    part.hurtTimer() = timer + (!bossBattle && k > target ? 1 : 0);
  });
}

void destroy(MyCanvas& c, int target) {
  ObjectRecord& t = c.objects[target];
  t.sleep() = 0;
  forLinkedParts(c, target, [](int, ObjectRecord& part) { part.sleep() = 0; });
  const long long gain = 100LL * c.damageUnsigned(t.damageClass(), damage::kScoreHundreds);
  c.score = static_cast<std::int32_t>(std::min(c.score + gain, kScoreMax));
  const long long x = t.x();
  const bool onScreen = x > c.scrollX + 16LL && x <= c.scrollX + 223LL;
  const bool dropsHere = !isBossRoom(c) && c.mapCells[0] != kBossFightCell && onScreen &&
                         t.damageClass() != kNoDropClassA && t.damageClass() != kNoDropClassB;
  if (dropsHere) {
    if (c.Rand(5) == 0 || c.dropAlways != 0) {
      makeObject(c, t.x(), t.y(), kFirstDrop + c.Rand(4), 1, 0, true);
    } else if (c.gameFile == 1 && c.Rand(20) == 0) {
      makeObject(c, t.x(), t.y(), kRareDrop, 1, 0, true);
    }
  }
  c.SwitchObjPtn(target, 24);
}

bool shotSurvives(int weapon, int shotMotion, bool destroyed) {
  if (weapon == kRingWeapon || weapon == kRainWeapon) return true;
  return destroyed && (weapon == kOrbWeapon || isFullCharge(shotMotion));
}

void deflect(MyCanvas& c, int shot) {
  if (c.weapon == kRainWeapon) return;
  ObjectRecord& s = c.objects[shot];
  const bool orb = isOrb(s.motion());
  c.SwitchObjPtn(shot, 24);
  effect(c, 37);
  if (orb) orbSpark(c, s);
}

}  // namespace

Next shotMeetsTarget(MyCanvas& c, int shot, int target, int targetFlags) {
  ObjectRecord& s = c.objects[shot];
  ObjectRecord& t = c.objects[target];
  const int shotMotion = s.motion();
  const int d = c.damageSigned(t.damageClass(), damageByteFor(c.weapon, shotMotion));
  if ((targetFlags & kFlagShield) != 0) return shieldStops(c, shot);
  if (t.hurtTimer() != 0 || t.energy() <= 0) return Next::Go;
  if (d > 0) {
    t.energy() -= d;
    wound(c, target);
    if (c.weapon == kDebrisWeapon &&
        (shotMotion == kDebrisShotRight || shotMotion == kDebrisShotLeft))
      makeObject(c, t.x(), t.y(), kDebrisBurst, 100, 0, false);
  }
  if (t.damageClass() > damage::kBossClassAbove) bossHit(c, target);
  const bool destroyed = t.energy() < 1;
  if (destroyed) {
    destroy(c, target);
  } else if (d >= 1) {
    c.SwitchObjPtn(target, 25);
  } else {
    deflect(c, shot);
    return Next::Go;
  }
  if (!shotSurvives(c.weapon, shotMotion, destroyed)) c.DelObj(shot);
  return Next::Go;
}

}  // namespace world::hit
