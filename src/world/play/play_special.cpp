// The rooms with rules of their own: the warp spot, the room that holds the player inside
// its band, the teleporter room and its refight rooms, the final teleporter; and the
// boss-rush order those rooms follow.
#include <cstdlib>

#include "world/my_canvas.h"
#include "world/play/play_numbers.h"
#include "world/player/player_numbers.h"
#include "world/state_codes.h"

namespace PL = world::play;

namespace {

constexpr int kWarpSpotMap = 163, kWarpSpotX = 80, kWarpSpotY = 64;
constexpr int kBandMap = 117, kBandTop = 55, kBandBottom = 138, kBandX = 16, kBandY = 128;
constexpr int kTeleporterMap = 167;
constexpr int kLastTeleporterMap = 176, kLastTeleporterX = 120, kLastTeleporterY = 80;
constexpr int kReach = 4;  // the player stands on a teleporter this close to its x
constexpr int kRefightExitX = 24, kRefightExitY = 192;
constexpr int kRefightDoneVar = 175;
constexpr int kEventWarp = 3, kEventTeleport = 4, kEventBack = 5, kEventFinal = 6;
constexpr int kOrderDraws = 10000;

struct Teleporter {
  int x, y, boss;
};
constexpr Teleporter kTeleporters[] = {{24, 208, 2},  {24, 144, 4}, {24, 80, 6},   {104, 208, 1},
                                       {136, 208, 5}, {216, 80, 3}, {216, 144, 0}, {216, 208, 7}};

bool standsAt(const world::ObjectRecord& p, int x, int y) {
  return std::abs(p.at(world::kFieldX) - x) <= kReach && p.at(world::kFieldY) == y;
}

void releaseBossPictures(MyCanvas& c) {
  for (int k = 0; k < PL::kBosses; ++k) c.images[PL::kBossPictures + k].reset();
}

}  // namespace

void MyCanvas::RaiseEvent(int event) {
  stageEvent = event;
  prevState = gameState;
  gameState = world::state::kBeamOut;
  stateTimer = 0;
  animCounter = 0;
  PO();
}

void MyCanvas::SpecialMaps() {
  world::ObjectRecord& player = objects.data()[0];
  switch (mapNo) {
    case kWarpSpotMap:
      if (player.x() == kWarpSpotX && player.y() == kWarpSpotY) RaiseEvent(kEventWarp);
      return;
    case kBandMap:
      if (readyTimer == 0 && (player.y() < kBandTop || player.y() > kBandBottom)) {
        player.x() = kBandX;
        player.y() = kBandY;
      }
      return;
    case kTeleporterMap:
      releaseBossPictures(*this);
      for (const Teleporter& t : kTeleporters) {
        if (!standsAt(player, t.x, t.y) || bossBeaten[t.boss] != 0) continue;
        readGrp(PL::kBossPictures + t.boss);
        mapNo = PL::kRefightFirst + t.boss;
        RaiseEvent(kEventTeleport);
        return;
      }
      return;
    case kLastTeleporterMap:
      if (player.x() == kLastTeleporterX && player.y() == kLastTeleporterY) {
        mapNo = kLastTeleporterMap + 1;
        RaiseEvent(kEventFinal);
      }
      return;
    default:
      break;
  }
  if (!PL::inRefightRoom(mapNo)) {
    // A script opened the rush on this map by making this the boss-rush game.
    if (gameFile == PL::kBossRush) StartBossRush();
    return;
  }
  if (bossAlive != 0 || !standsAt(player, kRefightExitX, kRefightExitY)) return;
  scriptVars[kRefightDoneVar] = 0;
  if (gameFile == PL::kBossRush) {
    if (rushBeaten >= PL::kBosses) {
      rushBeaten = 0;
      setBossRushStageListMake();
      ++rushRound;
    }
    NextRushBoss();
    return;
  }
  bool allBeaten = true;
  for (int k = 0; k < PL::kBosses; ++k) allBeaten = allBeaten && bossBeaten[k] != 0;
  player.energy() = world::player::kFullEnergy;
  mapNo = allBeaten ? kLastTeleporterMap : kTeleporterMap;
  RaiseEvent(kEventBack);
}

void MyCanvas::StartBossRush() {
  rushRound = 0;
  rushBeaten = 0;
  setBossRushStageListMake();
  NextRushBoss();
}

// The rush beams the player straight into the next boss's room. A beam-out without an event
// would end as a cleared stage on the stage select, and a boss already beaten (earlier in
// this visit or in an earlier round) would not be placed again, leaving an empty room.
void MyCanvas::NextRushBoss() {
  releaseBossPictures(*this);
  const int boss = bossRushOrder[rushBeaten];
  bossBeaten[boss] = 0;
  mapNo = PL::kRefightFirst + boss;
  readGrp(PL::kBossPictures + boss);
  savedMapNo = mapNo;
  savedScrollX = scrollX;
  RaiseEvent(kEventTeleport);
}

void MyCanvas::setBossRushStageListMake() {
  for (int k = 0; k < PL::kBosses; ++k) bossRushOrder[k] = -1;
  int n = 0;
  for (int draw = 0; draw < kOrderDraws && n < PL::kBosses; ++draw) {
    const int r = Rand(PL::kBosses);
    bool taken = false;
    for (int k = 0; k < n; ++k) taken = taken || bossRushOrder[k] == r;
    if (!taken) bossRushOrder[n++] = r;
  }
  for (int boss = 0; boss < PL::kBosses && n < PL::kBosses; ++boss) {
    bool taken = false;
    for (int k = 0; k < n; ++k) taken = taken || bossRushOrder[k] == boss;
    if (!taken) bossRushOrder[n++] = boss;
  }
}
