// The fire key: when a press may fire, the two charge modes, and each weapon's shot.
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/player/player_numbers.h"
#include "world/state_codes.h"
#include "world/weapon/weapon_shots.h"

namespace P = world::player;

namespace {

constexpr int kFlashEnergy = 12;
constexpr int kFlashFrames = 60;
constexpr int kBalloonCooldown = 8;
constexpr int kShotSlots = 100;  // the player's objects are made from this slot on
constexpr int kAutoFireFrames = 2;

}  // namespace

bool MyCanvas::MayShoot() {
  world::ObjectRecord& player = objects.data()[0];
  return player.hurtTimer() <= P::kKnockBackUntil && gameState != world::state::kBossEntry &&
         gameState != world::state::kBeamOut && player.energy() > 0 && inputLock == 0 &&
         fireLatch == 0 && shootPose <= 13 && sliding == 0 && stateTimer == 0;
}

bool MyCanvas::MayFire() { return MayShoot() && shotCount < weaponShotLimit[weapon]; }

int MyCanvas::MakeShot(const world::ShotSpec& spec) {
  world::ObjectRecord& player = objects.data()[0];
  const bool right = facing == 1;
  const int x = player.x() + (right ? spec.dxRight : spec.dxLeft);
  const int y = spec.fromTop ? spec.dy : player.y() + spec.dy;
  const int slot = NewObjPut(x, y, right ? spec.motionRight : spec.motionLeft, 0, kShotSlots, 0);
  if (slot > 0) canvas_sound::mPlay(soundPlayer, volumeLevel, spec.sound, 1);
  return slot;
}

void MyCanvas::MakeOrb() {
  if (chargeObj != 0) return;
  world::ObjectRecord& player = objects.data()[0];
  const int slot =
      NewObjPut(player.x(), player.y() - world::kOrbHeight, world::kOrbMotion, 0, kShotSlots, 0);
  if (slot <= 0) return;
  chargeObj = slot;
  canvas_sound::mPlay(soundPlayer, volumeLevel, world::kOrbSound, 1);
}

void MyCanvas::DropOrb() {
  if (weapon == 8 && chargeObj != 0) DelObj(chargeObj);
}

void MyCanvas::ChargeUp(int orbAt) {
  if (weapon == 8 && weaponEnergy[8] <= 0) return;
  if (chargeTimer < world::kFullCharge) ++chargeTimer;
  if (weapon == 8 && chargeTimer == orbAt) MakeOrb();
}

void MyCanvas::PlayerShoot() {
  const bool held = keyHeld(bindShot);
  const bool pressed = held && fireLatch == 0;
  if (weapon != 0 && weapon != 8) {
    if (pressed && MayFire()) FireWeapon(0);
    return;
  }
  if (chargeMode == 1) {
    // Charged while the key is up; a press lets it go.
    if (!held) {
      ChargeUp(1);
    } else if (pressed && MayFire()) {
      FireWeapon(world::chargeLevel(chargeTimer, weapon, true));
      chargeTimer = 0;
    }
    return;
  }
  // Held to charge: a press fires at once, the release lets the charge go.
  if (pressed && MayFire()) {
    FireWeapon(0);
    chargeTimer = 2;
  } else if (held) {
    if (chargeTimer != 0) ChargeUp(5);
  } else if (chargeTimer != 0) {
    // The shot limit is on a press: the charge let go still leaves while the tap shot flies.
    if (chargeTimer > 9 && MayShoot()) {
      FireWeapon(world::chargeLevel(chargeTimer, weapon, false));
    } else {
      DropOrb();
    }
    chargeTimer = 0;
  }
}

bool MyCanvas::FiresBuster(int w) {
  if (w == 2) return flashTimer != 0 || weaponEnergy[2] < kFlashEnergy;
  return (w == 5 || w == 7 || w == 9) && supportObj != 0;
}

int MyCanvas::FreeBalloon() {
  int k = 0;
  while (k < world::kBalloons && scriptVars[world::kFirstBalloonVar + 2 * k] != 0) ++k;
  return k;
}

bool MyCanvas::WeaponReady(int w) {
  switch (w) {
    case 4:
      return autoFireTimer == 0;
    case 5:
    case 7:
    case 9:
      return shotCount == 0;
    case 11:
      // One wire at a time: a second would leave the first with no one holding it.
      return jumpState == 0 && onLadder == 0 && wireActive == 0;
    case 13:
      return balloonCooldown == 0 && FreeBalloon() < world::kBalloons;
    default:
      return true;
  }
}

void MyCanvas::FireWeapon(int level) {
  const int w = weapon;
  if (w != 0 && weaponEnergy[w] <= 0) return;
  const bool buster = FiresBuster(w);
  if (!buster && !WeaponReady(w)) return;
  const int balloon = FreeBalloon();
  const world::ShotSpec spec =
      buster ? world::busterSpec(w) : world::shotSpec(w, w == 13 ? balloon : level);
  int slot = 0;
  if (spec.motionRight == 0) {
    // Weapon 2's flash makes no object; the play frame freezes the enemies.
    flashTimer = kFlashFrames;
    flashFired = true;
    canvas_sound::mPlay(soundPlayer, volumeLevel, spec.sound, 1);
  } else {
    slot = MakeShot(spec);
  }
  if (!buster && (slot > 0 || spec.motionRight == 0)) {
    weaponEnergy[w] -= spec.energy;
    KeepShot(w, level, balloon, slot);
  }
  autoFireTimer = kAutoFireFrames;
  if (weaponEnergy[w] < 0) weaponEnergy[w] = 0;
  fireLatch = 1;
  if (slot <= 0) return;
  shootPose = P::kShootPoseFrames;
  ++shotCount;
  RunScript(slot);
}

void MyCanvas::KeepShot(int w, int level, int balloon, int slot) {
  switch (w) {
    case 3:
      chargeObj = slot;
      break;
    case 5:
    case 7:
    case 9:
      supportObj = slot;
      break;
    case 8:
      // The shot's first move reads the down key: held, the shot flies diagonally down.
      orbShotDecide = 1;
      if (level > 0) DropOrb();
      break;
    case 11:
      wireActive = 1;
      wireState = 1;
      wireObj = slot;
      break;
    case 13:
      MarkBalloon(balloon, slot);
      balloonCooldown = kBalloonCooldown;
      break;
    default:
      break;
  }
}
