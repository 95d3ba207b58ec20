// The boss room: the walk in, the door shutting behind the player, the boss's bar filling
// before the fight, and the room's end once the boss's script has finished.
#include <algorithm>

#include "handset/graphics_helpers.h"
#include "sound/canvas_sound.h"
#include "world/hit/damage_table.h"
#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"
#include "world/play/play_numbers.h"
#include "world/state_codes.h"

namespace S = world::state;
namespace PL = world::play;

namespace {

constexpr int kClearedRoomCell = 0xF1;  // a room that ends like a boss room without a door

}  // namespace

void MyCanvas::BossRoomCleared() {
  const int first = mapCells[0];
  if (first != world::tile::kOutsideCell && first != kClearedRoomCell) return;
  if (bossAlive != 0 || gameState == S::kBeamOut) return;
  PO();
  if (PL::inRefightRoom(mapNo)) {
    bossBeaten[mapNo - PL::kRefightFirst] = 1;
    return;
  }
  changeState(S::kBeamOut);
  stateTimer = 0;
  const int limit = std::min<int>(objectLimit, world::kObjectSlots);
  for (int i = 1; i < limit; ++i) {
    world::ObjectRecord& o = objects.data()[i];
    if (o.motion() != 0 && damageSigned(o.damageClass(), world::damage::kContactDamage) > 0)
      DelObj(i);
  }
}

void MyCanvas::BossDoorStep() {
  if (flashTimer > 0) --flashTimer;
  if (introTimer <= PL::kDoorAfter || mapNo == PL::kOpenDoorMap) return;
  if (shutterStep >= PL::kDoorSteps) return;
  if (layerGraphics[0] != nullptr) setClipToHalf(*layerGraphics[0], 240, 240);
  if (!world::isBossRoom(*this)) return;
  ShutterClose();
  ++shutterStep;
}

void MyCanvas::BossRoomEntry() {
  if (gameState == S::kBossEntry || (gameState == S::kBeamIn && PL::inRefightRoom(mapNo)))
    ++introTimer;
  if (gameState != S::kBossEntry) return;
  if (introTimer > PL::kBarFillsAfter) {
    inputX = 0;
    canvas_sound::mPlay(soundPlayer, volumeLevel, PL::kBarSound, 0);
    ++bossEnergy;
    if (introTimer > PL::kFightAfter) {
      const int limit = std::min<int>(objectLimit, world::kObjectSlots);
      for (int i = 1; i < limit; ++i) {
        world::ObjectRecord& o = objects.data()[i];
        if (o.motion() == 0 || o.damageClass() <= world::damage::kBossClassAbove) continue;
        o.energy() = bossEnergy;
        break;
      }
      prevState = gameState;
      gameState = S::kBossBattle;
      canvas_sound::mStop(soundPlayer, volumeLevel, 1);
    }
  }
  const int walkFrames = mapNo == PL::kLongWalkInMap ? PL::kLongWalkInFrames : PL::kWalkInFrames;
  if (introTimer < walkFrames) {
    inputX = prevState == S::kContinue ? 0 : keyRight;
    objects.data()[0].x() += PL::kWalkInStep;
  }
}

void MyCanvas::BossRoomWaitReset() {
  if (!world::isBossRoom(*this) || bossEnergy != 0) return;
  if (gameState == S::kBossEntry || stage == PL::kWireStage) return;
  chargeTimer = 0;
  if (weapon != PL::kWireWeapon) return;
  // A wire that has bitten stays where it is; let go of it with the rest.
  if (wireObj != 0) DelObj(wireObj);
  wireState = 0;
  wireSubState = 0;
  inputLock = 0;
  wireActive = 0;
  weapon = 0;
}
