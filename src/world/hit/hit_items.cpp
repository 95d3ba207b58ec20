// The player touches an object: items are taken, vehicles boarded, and anything harmful
// hurts and knocks the player back.
#include <algorithm>

#include "device/lib_device_system.h"
#include "sound/canvas_sound.h"
#include "world/hit/damage_table.h"
#include "world/hit/hit_steps.h"
#include "world/my_canvas.h"
#include "world/objects/object_class.h"
#include "world/player/player_numbers.h"
#include "world/state_codes.h"
#include "world/weapon/weapon_shots.h"

namespace world::hit {
namespace {

constexpr int kHurtFrames = 20;  // no contact damage meanwhile; the first 6 knock back
constexpr int kFalling = 2;
constexpr int kMostHeld = 9;  // tanks and lives
constexpr int kEventJingle = 21;
constexpr int kGotSound = 40;

enum Item {
  kLargeEnergy = 201,
  kSmallEnergy = 202,
  kLargeWeaponEnergy = 203,
  kSmallWeaponEnergy = 204,
  kEnergyTank = 205,
  kExtraLife = 206,
  kFirstEventItem = 207,
  kSecondEventItem = 208,
  kWaterVehicle = 177,
  kOtherVehicle = 183,
};

void refillEnergy(MyCanvas& c, int frames) {
  const int energy = c.objects[0].energy();
  if (energy != player::kFullEnergy && energy != 0) c.energyRefill = frames;
}

void refillWeapon(MyCanvas& c, int frames) {
  if (c.weapon != 0 && c.weaponEnergy[c.weapon] != kWeaponFullEnergy) c.weaponRefill = frames;
}

void gainOne(MyCanvas& c, std::int32_t& held) {
  if (held < kMostHeld) held += 1;
  effect(c, kGotSound);
}

// An event item ends the map: the player beams out and every weapon is full again.
void eventItem(MyCanvas& c, int event) {
  c.stageEvent = event;
  c.springObj = 0;
  c.rideObj = 0;
  c.carriedObj = 0;
  c.animCounter = 0;
  c.PO();
  enterState(c, state::kBeamOut);
  c.stateTimer = 0;
  c.playerFrame = 0;
  canvas_sound::mAllStop(c.soundPlayer, c.volumeLevel);
  effect(c, kEventJingle);
  for (int w = 1; w <= 13; ++w) c.weaponEnergy[w] = kWeaponFullEnergy;
  c.weapon = 0;
}

// A taken item is gone for good: its placement is not spawned again.
void takeAway(MyCanvas& c, int i) {
  c.placementGone[c.objects[i].placement()] = 1;
  c.DelObj(i);
}

Next takeItem(MyCanvas& c, int i, int motion) {
  switch (motion) {
    case kLargeEnergy:
      refillEnergy(c, 10);
      break;
    case kSmallEnergy:
      refillEnergy(c, 2);
      break;
    case kLargeWeaponEnergy:
      refillWeapon(c, 10);
      break;
    case kSmallWeaponEnergy:
      refillWeapon(c, 2);
      break;
    case kEnergyTank:
      gainOne(c, c.tankCount);
      break;
    case kExtraLife:
      gainOne(c, c.lives);
      break;
    case kFirstEventItem:
    case kSecondEventItem:
      eventItem(c, motion == kFirstEventItem ? 1 : 2);
      return Next::EndHit;
    case kWaterVehicle:
    case kOtherVehicle:
      c.carriedObj = i;
      c.objects[i].x() = wrap32(static_cast<long long>(c.objects[0].x()) + 8);
      c.objects[i].y() = c.objects[0].y();
      return Next::Go;
    default:
      return Next::Go;
  }
  takeAway(c, i);
  return Next::Go;
}

// The hurt player is knocked back by the movement code while its timer is high.
void hurtPlayer(MyCanvas& c, int damage) {
  ObjectRecord& body = c.objects[0];
  c.inputLock = 0;
  c.controlLock = 0;
  body.energy() = std::max(body.energy() - damage, 0);
  body.hurtTimer() = kHurtFrames;
  c.playerFrame = player::frame::kHurt;
  c.jumpState = kFalling;
  c.springObj = 0;
  c.onLadder = 0;
  // A hit knocks the player off the wire, as off a ladder.
  if (c.WireHolds() && c.wireObj != 0) c.DelObj(c.wireObj);
  effect(c, 32);
  if (c.vibrateAllowed != 0 && c.vibrationOff == 0) kelp_lib::Lib_DeviceSystem::setVibrator(40);
}

}  // namespace

int contactDamage(int d, int gameFile, int rushRound) {
  int extra = 0;
  if (gameFile == 1) {
    extra = 1;
  } else if (gameFile == 2) {
    extra = rushRound <= 5 ? 0 : rushRound <= 7 ? 1 : rushRound == 8 ? 2 : 3;
  }
  const int taken = d + extra;
  return taken > damage::kContactTakesAllAbove ? player::kFullEnergy : taken;
}

void playerTouches(MyCanvas& c, int i, int motion) {
  if (takeItem(c, i, motion) == Next::EndHit) return;
  // A fallen boss's shots and parts still fly while it goes down; they hurt no more.
  if (c.objects[0].hurtTimer() != 0 || c.gameState == state::kBossDestroyed) return;
  ObjectRecord& touched = c.objects[i];
  const int d = c.damageSigned(touched.damageClass(), damage::kContactDamage);
  if (d <= 0) return;
  hurtPlayer(c, contactDamage(d, c.gameFile, c.rushRound));
  if (touched.energy() > 0) c.SwitchObjPtn(i, 28);
}

}  // namespace world::hit
