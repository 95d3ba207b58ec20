// A boss's energy bar, and what its fall does: the end of the fight, the pad put away, the
// boss-rush drops, and the player let go of everything it rode.
#include <initializer_list>

#include "input/lib_multi_input.h"
#include "world/hit/hit_steps.h"
#include "world/my_canvas.h"
#include "world/state_codes.h"

namespace world::hit {
namespace {

constexpr int kBossRush = 2;
constexpr int kRefightFirstMap = 168, kRefightLastMap = 175;
constexpr int kWireStage = 14, kWireStageLastMap = 177;
constexpr int kDropY = 64;
constexpr int kSmallDrop = 209, kLargeDrop = 210, kLifeDrop = 211, kTankDrop = 212;

// Drops fall on the side of the room away from the player.
struct RushSide {
  bool playerLeft;
  int randomX(MyCanvas& c) const { return (playerLeft ? 128 : 48) + c.Rand(64); }
  int fixedX(int x) const { return playerLeft ? x + 80 : x; }
};

void rushDrop(MyCanvas& c, int x, int motion) { makeObject(c, x, kDropY, motion, 1, 1, true); }

void rushDrops(MyCanvas& c) {
  const RushSide side{c.objects[0].x() < 121};
  auto row = [&](std::initializer_list<int> xs) {
    for (int x : xs) rushDrop(c, side.fixedX(x), kLargeDrop);
  };
  switch (c.rushRound) {
    case 0:
      rushDrop(c, side.randomX(c), kSmallDrop);
      break;
    case 1:
      row({48, 64, 80, 96});
      break;
    case 2:
      row({48, 64, 80});
      break;
    case 3:
      row({48, 64});
      break;
    case 4:
      rushDrop(c, side.randomX(c), kLargeDrop);
      break;
    default:
      break;
  }
  const int luck = c.Rand(100);
  if (luck < 20) {
    rushDrop(c, side.randomX(c), kTankDrop);
  } else if (luck >= 68 && luck <= 71) {
    rushDrop(c, side.randomX(c), kLifeDrop);
  }
}

void bossFalls(MyCanvas& c, int boss) {
  c.bossEnergy = 0;
  if (c.mapNo < kRefightFirstMap || c.mapNo > kRefightLastMap) c.restoreAfterBoss = 1;
  if (c.chargeObj != 0) c.DelObj(c.chargeObj);
  c.chargeObj = 0;
  enterState(c, state::kBossDestroyed);
  // The wire stage keeps its pad until its last room.
  if (c.stage != kWireStage || c.mapNo == kWireStageLastMap) {
    c.virtualPad.set(0);
    kelp_lib::Lib_MultiInput::getInstance()->backKeyPressed = 0;
  }
  if (c.gameFile == kBossRush) {
    c.rushBeaten += 1;
    rushDrops(c);
    c.restoreAfterBoss = 0;
  }
  c.objects[boss].sleep() = 0;
  c.DelObj(c.carriedObj);
  c.DelObj(c.rideObj);
  c.carriedObj = 0;
  c.rideObj = 0;
  c.jumpState = 2;
  c.inputLock = 0;
  c.shootPose = 0;
  c.sliding = 0;
  c.playerFrame = 0;
  c.animCounter = -1;
  c.PO();
}

}  // namespace

void bossHit(MyCanvas& c, int boss) {
  c.bossEnergy = c.objects[boss].energy();
  if (c.bossEnergy <= 0) bossFalls(c, boss);
}

}  // namespace world::hit
