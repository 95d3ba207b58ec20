// One frame of play, in the order the game has always run it: keys and latches, the map's
// entry and exit, the objects, the boss room, the player, the picture, then the keys that
// leave play and the rooms that do something of their own.
#include <algorithm>

#include "sound/canvas_sound.h"
#include "world/hit/damage_table.h"
#include "world/my_canvas.h"
#include "world/objects/object_class.h"
#include "world/play/play_numbers.h"
#include "world/player/player_numbers.h"
#include "world/state_codes.h"

namespace S = world::state;
namespace PL = world::play;

// subState steers the frame: 0 enters the map, 2 leaves it, and other values play on. PlayEnter
// sets it to 1 and LeaveMap back to 0, so the next map is entered on the call after the old one is
// left.
void MyCanvas::Loop_Game() {
  inputX = 0;
  inputY = 0;
  const bool refilling = energyRefill > 0 || weaponRefill > 0;
  if (!refilling) flashMode = 0;
  PlayerLatches();
  // The wire keeps reading its keys while it holds the player.
  if (inputLock != 0 && weapon != PL::kWireWeapon) keyInput.reset(3);
  if (subState == 0) {
    PlayEnter();
    return;
  }
  if (subState == 2) {
    LeaveMap();
    return;
  }
  if (gameState == S::kBeamOut || gameState == S::kStageLeave) {
    BeamOutFrame();
    return;
  }
  // The flags are taken before the refill steps, so a refill that ends in this frame still holds
  // the objects and the player until the next one.
  const bool energyRefilling = energyRefill > 0;
  const bool weaponRefilling = weaponRefill > 0;
  if (energyRefilling) EnergyRefillStep();
  if (!energyRefilling && !weaponRefilling) {
    PlayObjectPass();
    BossRoomCleared();
    BossDoorStep();
    // Comes before PlayerFrame so that the inputX it sets for the walk into the boss room is in
    // place for the player's step.
    BossRoomEntry();
    if (readyTimer > 0) {
      --readyTimer;
    } else {
      PlayerFrame();
    }
    MapWaterStep();
  }
  if (weaponRefilling) WeaponRefillStep();
  DrawPlayScreen();
  BossRoomWaitReset();
  DrawBottomPanel(screenGraphics);
  DrawCaptions(screenGraphics);
  PlayKeys();
  if (menuCursor == PL::kScoreMode) DrawScoreDigits(screenGraphics);
  SpecialMaps();
  FlashFreeze();
  VehicleEnergy();
  AdvanceCycles();
}

void MyCanvas::AdvanceCycles() {
  cycle24 = (cycle24 + 1) % PL::kCycleFrames;
  if (balloonCooldown > 0) --balloonCooldown;
}

void MyCanvas::PlayEnter() {
  world::ObjectRecord& player = objects.data()[0];
  // The tune is picked with mapCells[0] and mapNo, so the new map must be loaded before play is
  // entered, as WarpToMap does.
  if (volumeLevel != 0 && player.energy() > 0 && gameState == S::kBeamIn) {
    canvas_sound::loadStageBGM(soundPlayer, volumeLevel, mapCells[0], mapNo, stage);
  }
  scrollX = 0;
  lossCounter = 0;
  MakeMap();
  subState = 1;
  jumpState = 0;
  screenGraphics.setColor(0);
  screenGraphics.fillRect(0, 0, 240, 240);
  screenGraphics.trimming(0);
  screenGraphics.update();
  frameSkip = 0;
}

void MyCanvas::PlayObjectPass() {
  shotCount = 0;
  world::ObjectRecord& player = objects.data()[0];
  if (player.hurtTimer() > 0) --player.hurtTimer();
  // An object spawned into a higher slot during the pass gets its turn in the same frame; one put
  // in a lower slot waits for the next.
  for (int i = 1; i < world::kPlaySlots; ++i) {
    world::ObjectRecord& o = objects.data()[i];
    if (o.motion() == 0) continue;
    // Counted down before the test, so a sleep of 3 skips two passes and the script runs on the
    // third. Hit is called even for a sleeping object.
    if (o.sleep() != 0) --o.sleep();
    if (o.sleep() == 0) RunScript(i);
    if (o.hurtTimer() > 0) --o.hurtTimer();
    Hit(i);
    const int kind = world::shotKind(o.motion());
    const bool orb = i == chargeObj && weapon == PL::kOrbWeapon;
    if (kind != world::kOtherObject && !orb) ++shotCount;
  }
}

void MyCanvas::MapWaterStep() {
  AdvanceAnimPhase();
  int top = 0;
  if (mapNo == PL::kWaterMapA || mapNo == PL::kWaterMapB) top = PL::kWaterTop;
  if (mapNo == PL::kTideMap) top = PL::kTideTop;
  if (top == 0) return;
  // The offset swings between 0 and top; clamping at each end keeps it in range when top is not a
  // multiple of the step.
  if (waterDirection == 0) {
    waterOffset += PL::kWaterStep;
    if (waterOffset >= top) {
      waterOffset = top;
      waterDirection = 1;
    }
  } else {
    waterOffset -= PL::kWaterStep;
    if (waterOffset <= 0) {
      waterOffset = 0;
      waterDirection = 0;
    }
  }
  world::ObjectRecord& player = objects.data()[0];
  if (mapNo == PL::kTideMap && player.x() > PL::kTideDeadlyX && player.y() > PL::kTideDeadlyY) {
    player.energy() = 0;
  }
}

void MyCanvas::FlashFreeze() {
  // Not by flashTimer alone: a refill holds the timer at its first value for frames on end.
  if (!flashFired) return;
  flashFired = false;
  const int limit = std::min<int>(objectLimit, world::kObjectSlots);
  for (int i = 1; i < limit; ++i) {
    world::ObjectRecord& o = objects.data()[i];
    if (o.motion() == 0 || world::shotKind(o.motion()) != world::kOtherObject) continue;
    if (damageSigned(o.damageClass(), world::damage::kFreezes) != 1) continue;
    o.sleep() = PL::kFlashFrames;
    // Objects linked to the frozen one by parent or child sleep too, one link deep. Slots start at
    // 1, so a link of 0 matches nothing.
    for (int k = 1; k < limit; ++k) {
      world::ObjectRecord& part = objects.data()[k];
      if (part.motion() != 0 && (part.parent() == i || part.child() == i)) {
        part.sleep() = PL::kFlashFrames;
      }
    }
  }
  screenFlash = PL::kFlashFrames;
  shootPose = world::player::kShootPoseFrames;
}

void MyCanvas::VehicleEnergy() {
  const bool inside = weapon == PL::kBoatWeapon && carriedObj != 0;
  const bool riding = weapon == PL::kJetWeapon && rideObj != 0;
  if (!inside && !riding) return;
  if (cycle24 % 2 == 0 && weaponEnergy[weapon] > 0) --weaponEnergy[weapon];
  if (weaponEnergy[weapon] > 0) return;
  const int vehicle = inside ? carriedObj : rideObj;
  // The place is read first because DelObj clears the object's fields. The slot is kept in a local
  // since DelObj may zero rideObj, while carriedObj has to be reset by hand below.
  const int x = objects[vehicle].x() + 2;
  const int y = objects[vehicle].y() + 2;
  DelObj(vehicle);
  NewObjPut(x, y, PL::kLeaveEffect, 0, PL::kEffectSlots, 0);
  carriedObj = 0;
  rideObj = 0;
}

void MyCanvas::DeletePlayerShots() {
  for (int i = 1; i < PL::kShotSearchSlots; ++i) {
    if (world::shotKind(objects.data()[i].motion()) == world::kWeaponObject) DelObj(i);
  }
  // Tested after the loop: if the loop deleted the supporting object, DelObj has already set
  // supportObj to 0.
  if (supportObj != 0) DelObj(supportObj);
}
