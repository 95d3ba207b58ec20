// The jump key, the rise and the fall on the jump curves, and the landing test.
#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"
#include "world/player/player_numbers.h"
#include "world/state_codes.h"

namespace P = world::player;

namespace {

// The second column of the two a 16-pixel body covers, or 0 when it stands on one only.
int secondColumn(int x) { return x % 16 != 0 ? x / 16 + 2 : 0; }

}  // namespace

// Both columns under the body must let it rise: at x = 20 these are columns 2 and 3, at x = 32
// only column 3.
bool MyCanvas::HeadFree(int row) {
  const int x = objects.data()[0].x();
  if (world::blocksRising(world::attrAt(*this, row, x / 16 + 1))) return false;
  const int second = secondColumn(x);
  return second == 0 || !world::blocksRising(world::attrAt(*this, row, second));
}

// Makes no ceiling test, so callers ask HeadFree first. The latch keeps a held key from jumping
// again until PlayerLatches sees it released.
void MyCanvas::StartJump() {
  world::ObjectRecord& player = objects.data()[0];
  // The jump lets go of the wire, flying or holding.
  if (wireObj != 0) DelObj(wireObj);
  wireState = 0;
  wireSubState = 0;
  sliding = 0;
  jumpLatch = 1;
  jumpState = 1;
  playerJumpStep = 0;
  player.x() = player.x() / 4 * 4;
  rideObj = 0;
}

// A forced jump, set to 1 by LandOnPlatform, needs no key; 2 marks it as taken until PO clears it
// on landing.
void MyCanvas::PlayerJumpKey() {
  const bool pressed = keyHeld(bindJump) && jumpLatch == 0;
  if (!pressed && forcedJump != 1) return;
  if (forcedJump == 1) forcedJump = 2;
  world::ObjectRecord& player = objects.data()[0];
  if (gameState == world::state::kBossEntry || !keyHeld(bindDown) || jumpState != 0) {
    if (onLadder != 0) {
      if (upHeld() || downHeld()) return;
      jumpState = 2;
      playerJumpStep = P::kLadderLeaveStep;
      onLadder = 0;
      PO();
      return;
    }
    // At y = 96 this tests row 8, the upper body row, so a slide under a low ceiling cannot turn
    // into a jump.
    if ((jumpState == 0 || wireState == 2) && HeadFree((player.y() - 4) / 16 + 3)) StartJump();
    return;
  }
  sliding = P::kSlideFrames;
  jumpLatch = 1;
}

// jumpState is 1 while rising, 2 while falling and 0 when standing. The rise reads the jump curve
// forwards from step 0; the fall reads it backwards and stays on step 0 once there.
void MyCanvas::PlayerRiseFall() {
  world::ObjectRecord& player = objects.data()[0];
  const int row = jumpRowPlayer;
  if (jumpState == 1) {
    if (!keyHeld(bindJump) && onLadder == 0 && springObj == 0) {
      jumpState = 2;
      playerJumpStep = jumpLength[row] / 2;
      return;
    }
    const bool free = HeadFree((player.y() - waterOffset - 8) / 16 + 3);
    if (!free && playerJumpStep > 0) {
      // The head met a ceiling: put it just under the tile and fall.
      player.y() = (player.y() - 4) / 16 * 16 + 14;
      jumpState = 2;
      springObj = 0;
      return;
    }
    // springObj now serves as a countdown of frames: 3 gives 48 pixels, unless a ceiling or the
    // end of the curve stops the rise sooner.
    if (springObj != 0) {
      player.y() -= P::kSpringRise;
      --springObj;
      sliding = 0;
    } else {
      // Only step 0 gets here with a blocked head, since later steps took the ceiling branch.
      player.y() -= free ? jumpTable[row][playerJumpStep] : 4;
    }
    if (playerJumpStep + 1 == jumpLength[row]) {
      jumpState = 2;
      springObj = 0;
    } else {
      ++playerJumpStep;
    }
    return;
  }
  if (onLadder != 0 || carriedObj != 0 || wireState == 2) return;
  if (DownHit() == 0) {
    if (jumpState == 0) {
      // Walked off an edge: the fall starts part way down the curve.
      jumpState = 2;
      playerJumpStep = row == 0 ? jumpLength[0] / 2 : jumpLength[row] / 2 + 2;
    }
    player.y() += jumpTable[row][playerJumpStep];
    sliding = 0;
    rideObj = 0;
    PO();
  }
  if (playerJumpStep > 0) --playerJumpStep;
  // PO leaves the frame alone while rideObj is 1, so it has to be set here.
  if (rideObj == 1) playerFrame = P::frame::kStand;
}

bool MyCanvas::OnSpikes() {
  world::ObjectRecord& player = objects.data()[0];
  const int x = player.x();
  const int y = player.y();
  return !ChkToge(x, y) || !ChkToge(x, y - 8) || !ChkToge(x + 12, y) || !ChkToge(x + 12, y - 8);
}

bool MyCanvas::BossWaitsForEnergy() { return world::isBossRoom(*this) && bossEnergy == 0; }

// Returns 0 when nothing is underfoot and PlayerRiseFall must move the player down; a landing is
// placed here before 1 is returned.
int MyCanvas::DownHit() {
  world::ObjectRecord& player = objects.data()[0];
  const int row = jumpRowPlayer;
  // WaterCheck can switch the curve in mid-air, so the step is held to the length of the new one.
  if (playerJumpStep > jumpLength[row]) playerJumpStep = jumpLength[row];
  if (onLadder != 0 || readyTimer != 0) {
    jumpState = 0;
    playerJumpStep = 0;
    return 1;
  }
  const int dy = jumpTable[row][playerJumpStep];
  if (LandOnPlatform(dy)) return 1;

  // Keeps the column from going negative: x = -32 would give -1.
  const int x = player.x() <= -17 ? 16 : player.x();
  // With y = 90 and dy = 8 the feet reach row 10; if that is floor, y becomes 96.
  const int feetRow = (player.y() + dy) / 16 + 4;
  const int second = secondColumn(x);
  const bool floor = world::isFloor(*this, world::attrAt(*this, feetRow, x / 16 + 1)) ||
                     (second != 0 && world::isFloor(*this, world::attrAt(*this, feetRow, second)));
  // From y = 256 down the fall stops without a floor, but the standing test below fails there, so
  // jumpState is left as it was.
  if (player.y() < 256 && !floor) return 0;

  player.y() = (player.y() + dy) / 16 * 16;
  bool stands = true;
  if (BossWaitsForEnergy()) {
    stands = player.y() <= 247;
  } else {
    if ((player.hurtTimer() == 0 || player.y() > 240) && OnSpikes()) player.energy() = 0;
    stands = player.y() <= 247;
  }
  if (stands) jumpState = 0;
  playerJumpStep = jumpState == 0 ? jumpLength[row] / 2 : 0;
  return 1;
}

// The lowest slot that fits wins. With y = 96 and dy = 6, a platform top from 80 to 102 catches
// the player, so one slightly above the feet lifts it.
bool MyCanvas::LandOnPlatform(int dy) {
  world::ObjectRecord& player = objects.data()[0];
  const int x = player.x();
  const int y = player.y();
  const int end = std::min<int>(objectLimit, world::kObjectSlots);
  for (int i = 1; i < end; ++i) {
    world::ObjectRecord& o = objects.data()[i];
    if (o.motion() == 0) continue;
    onJetFlag = o.motion() == 173 ? 1 : 0;
    if ((o.flags() & world::kFlagPlatform) == 0) continue;
    const int half = o.frameW() / 2;
    const int margin = o.motion() == 1208 ? 10 : 0;
    const int top = o.y() + o.boxY();
    if (!(x + 3 < o.x() + half + o.drawDX() + margin &&
          o.x() - half + o.drawDX() - margin <= x + 12 && y - 16 <= top && top <= y + dy &&
          y > 8)) {
      continue;
    }
    jumpState = 0;
    player.y() = top;
    if (i == supportObj && springObj == 0 && weapon == 9 && rideObj == 0) {
      rideObj = i;
      player.x() = o.x() - 8;
    }
    if (o.motion() == 167 || o.motion() == 169) {
      jumpRowPlayer = 1;
      forcedJump = 1;
      springObj = i;
      weaponEnergy[5] -= 8;
      jumpLatch = 0;
    }
    SwitchObjPtn(i, 28);
    // The platform's speed goes through inputX, so PlayerMoveSteps carries the player later in
    // this frame and walls still stop it.
    if (o.vx() != 0 && o.sleep() == 0) inputX += o.vx();
    playerJumpStep = 0;
    return true;
  }
  return false;
}
