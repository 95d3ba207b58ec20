// Leaving a map upwards: the beam-out, then what the map's end leads to (the next screen,
// a warp raised by a map event, or a stage cleared with its progress saved).
#include <algorithm>

#include "device/achievements.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/play/play_numbers.h"
#include "world/player/player_numbers.h"
#include "world/state_codes.h"

namespace S = world::state;
namespace PL = world::play;

namespace {

constexpr int kBeamRise = 16;  // pixels a frame

constexpr int kEventItem1 = 1, kEventItem2 = 2, kEventWarp = 3;
constexpr int kEventItem1Map = 23, kEventItem2Map = 48, kEventWarpMap = 164;
constexpr int kFirstStageWithoutScreen = 8;  // stages from here have no weapon-get screen
constexpr int kSecondMapStages = 11;         // stages above this are on the second map
constexpr std::uint32_t kStage6Extra = 0x200;
constexpr std::uint32_t kStage5Extra = 0x80;

}  // namespace

void MyCanvas::BeamOutFrame() {
  if (!BeamOutTimer()) return;
  // The room goes on while the player leaves it: shots fly on, explosions play out and the
  // panel stays. Only the player, who is the beam now, keeps still, and the room's end is
  // not looked at again (it would take a stage leaving for its ending back to the beam).
  const bool energyRefilling = energyRefill > 0;
  const bool weaponRefilling = weaponRefill > 0;
  if (energyRefilling) EnergyRefillStep();
  if (!energyRefilling && !weaponRefilling) {
    PlayObjectPass();
    BossDoorStep();
    MapWaterStep();
  }
  if (weaponRefilling) WeaponRefillStep();
  DrawBeamOutRoom();
  BossRoomWaitReset();
  DrawBottomPanel(screenGraphics);
  DrawCaptions(screenGraphics);
  if (menuCursor == PL::kScoreMode) DrawScoreDigits(screenGraphics);
  drawBeam(objects.data()[0].y() - kBeamRise * cursorBlink - 24);
  ++cursorBlink;
  AdvanceCycles();
}

bool MyCanvas::BeamOutTimer() {
  ++stateTimer;
  if (stateTimer == 1) cursorBlink = 0;
  const int t = stateTimer;
  if (stage == PL::kLastFortressStage) {
    progressBits |= PL::kFortressCleared;
    changeState(S::kStageLeave);
    subState = 2;
    frameSkip = 0;
    canvas_sound::mPlay(soundPlayer, volumeLevel, 0, 0);
    if (menuCursor != PL::kScoreMode) SaveProgress();
    return false;
  }
  if (stageEvent == kEventItem1 || stageEvent == kEventItem2) {
    // The event's tune plays out before the warp; the frame goes on drawing meanwhile.
    if (cursorBlink > PL::kBeamOutWait && !soundPlayer.isPlaying()) subState = 2;
  } else if (stage == PL::kFinalStage) {
    if (t == PL::kFinalStageFrames) {
      changeState(S::kStageLeave);
      subState = 2;
    }
  } else if (t == PL::kBeamOutFrames) {
    subState = 2;
    if (menuCursor != PL::kScoreMode && gameFile != PL::kBossRush) SaveProgress();
  }
  return true;
}

void MyCanvas::DrawBeamOutRoom() {
  GraphicsBrew& g = screenGraphics;
  if (cursorBlink == 0) canvas_sound::mPlay(soundPlayer, volumeLevel, PL::kBeamOutSound, 1);
  g.setClip(0, 0, 240, 240);
  DrawMapLayer(g, 0, 0);
  if (carriedObj != 0) {
    world::ObjectRecord& vehicle = objects[carriedObj];
    const int x = vehicle.x() + 2;
    const int y = vehicle.y() + 2;
    DelObj(carriedObj);
    carriedObj = 0;
    NewObjPut(x, y, PL::kLeaveEffect, 0, PL::kEffectSlots, 0);
  }
  const int keptLock = inputLock;
  inputLock = 1;
  DrawScript();
  inputLock = keptLock;
}

void MyCanvas::LeaveMap() {
  if (gameState == S::kStageLeave) {
    if (mapNo == PL::kEndingMap) changeState(S::kEnding);
    if (mapNo == PL::kFinalEndingMap) changeState(S::kFinalEnding);
  } else if (stageEvent != 0) {
    const int limit = std::min<int>(objectLimit, world::kObjectSlots);
    for (int i = 1; i < limit; ++i) DelObj(i);
    facing = 1;
    switch (stageEvent) {
      case kEventItem1:
        progressBits |= kelp_lib::kEventProgress1;
        kelp_lib::reportAchievement(kelp_lib::progressEventAchievement(kelp_lib::kEventProgress1));
        WarpToMap(kEventItem1Map, true);
        break;
      case kEventItem2:
        progressBits |= kelp_lib::kEventProgress2;
        kelp_lib::reportAchievement(kelp_lib::progressEventAchievement(kelp_lib::kEventProgress2));
        WarpToMap(kEventItem2Map, true);
        break;
      case kEventWarp:
        WarpToMap(kEventWarpMap, false);
        break;
      default:
        WarpToMap(mapNo, false);
        break;
    }
  } else {
    StageCleared();
  }
  stageEvent = 0;
  subState = 0;
  stateTimer = 0;
  introTimer = 0;
  restoreAfterBoss = 0;
  chargeTimer = 0;
}

void MyCanvas::WarpToMap(int map, bool eventItem) {
  changeState(S::kBeamIn);
  subState = 0;
  mapNo = map;
  Load_Map(map);
  world::ObjectRecord& player = objects.data()[0];
  player.x() = startX & 0xFF;
  player.y() = 0;
  Load_Game();
  if (!eventItem) return;
  player.energy() = world::player::kFullEnergy;
  readyTimer = 30;
  springObj = 0;
  rideObj = 0;
  carriedObj = 0;
  sliding = 0;
  shootPose = 0;
  jumpState = 0;
  PO();
  VantorRead(0);
}

void MyCanvas::StageCleared() {
  setFps(15);
  const bool weaponGet = stage >= 0 && stage < kFirstStageWithoutScreen;
  const int bit = PL::progressBit(stage);
  const std::uint32_t before = progressBits;
  const bool clearedBefore = bit < 0 || (before >> bit & 1u) != 0;
  if (clearedBefore || !weaponGet) {
    changeState(S::kStageSelect);
  } else {
    changeState(S::kWeaponGet);
    prevState = S::kStageSelect;
  }
  if (clearedBefore) return;
  progressBits |= 1u << bit;
  if (stage == 6) progressBits |= kStage6Extra;
  if (stage == 5) progressBits |= kStage5Extra;
  if (weaponGet) {
    kelp_lib::reportAchievement(kelp_lib::stageClearAchievement(stage, gameFile, before));
  } else {
    const int old = stage;
    ++stage;
    stageCursor = stage > kSecondMapStages ? old - 11 : old - 7;
  }
  if (menuCursor != PL::kScoreMode) SaveProgress();
}

void MyCanvas::SaveProgress() {
  if (gameFile == 0) {
    set(world::save::kProgressA, std::int32_t(progressBits));
    set(world::save::kTanksA, tankCount);
  } else {
    set(world::save::kProgressB, std::int32_t(progressBits));
    set(world::save::kTanksB, tankCount);
    set(world::save::kLivesB, lives);
  }
  scratchPad_Write();
}
