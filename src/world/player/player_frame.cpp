// The player's turn in a play frame: the steps in the order the game has always run them.
// Keys first (knock-back, fire, jump, vehicles, walking, floors), then the body (water,
// rise and fall, ladders, moving), then the map's say (spikes, exits, loss), then the pose.
#include <algorithm>
#include <cstdlib>

#include "world/my_canvas.h"
#include "world/play/play_numbers.h"
#include "world/player/player_numbers.h"
#include "world/state_codes.h"

namespace P = world::player;

bool MyCanvas::upHeld() const { return keyHeld(bindUp) || keyHeld(bindUpAlt); }

bool MyCanvas::downHeld() const { return keyHeld(bindDown) || keyHeld(bindDownAlt); }

void MyCanvas::PlayerLatches() {
  if (!keyHeld(bindJump)) jumpLatch = 0;
  if (autoFireTimer > 0) --autoFireTimer;
  if (controlLock > 0) --controlLock;
  if ((autoFire == 0 && !keyHeld(bindShot)) || (autoFire == 1 && autoFireTimer == 0)) {
    fireLatch = 0;
  }
}

void MyCanvas::PlayerFrame() {
  world::ObjectRecord& player = objects.data()[0];
  if (gameState != world::state::kBeamIn && controlLock == 0) {
    if (PlayerReadsKeys()) {
      PlayerShoot();
      PlayerJumpKey();
      VehicleKeys();
      PlayerWalkKeys();
    }
    FloorEffects();
  }
  // Another weapon picked in the menu lets go of a wire that is out.
  if (weapon != world::play::kWireWeapon && wireObj != 0) DelObj(wireObj);
  WireStep();
  if (player.energy() > 0 && !WireHolds()) {
    WaterCheck();
    PlayerRiseFall();
    PlayerLadders();
    PlayerMoveSteps();
    SpikeCheck();
  }
  ExitsAndPits();
  FollowChargeObj();
  PlayerLoss();
  SlideEnd();
  PlayerFrameEnd();
}

bool MyCanvas::PlayerReadsKeys() {
  world::ObjectRecord& player = objects.data()[0];
  if (player.hurtTimer() > P::kKnockBackUntil) {
    inputX = facing == 1 ? -P::kKnockBackStep : P::kKnockBackStep;
    return false;
  }
  return gameState != world::state::kBossEntry && player.energy() >= 1 && inputLock == 0;
}

void MyCanvas::PlayerWalkKeys() {
  const bool left = keyHeld(bindLeft);
  const bool right = keyHeld(bindRight);
  if (onLadder != 0) {
    if (left && !right) facing = 0;
    if (right && !left) facing = 1;
    return;
  }
  // The wire is fired standing, and its reel pulls straight up.
  if (rideObj != 0 || carriedObj != 0 || wireState != 0) return;
  const int step = sliding != 0 ? P::kSlideStep : P::kWalkStep;
  if ((left && !right) || (sliding != 0 && facing == 0)) {
    facing = 0;
    inputX -= step;
  } else if ((right && !left) || (sliding != 0 && facing == 1)) {
    facing = 1;
    inputX += step;
  } else if (shootPose != 0) {
    playerFrame = P::frame::kStandShoot;
  } else {
    animCounter = 0;
    if (jumpState == 0) playerFrame = P::frame::kStand;
  }
}

void MyCanvas::PlayerMoveSteps() {
  if (gameState == world::state::kBossEntry || onLadder != 0) return;
  // A step that moves nothing ends the walk: every later one would find the same wall.
  world::ObjectRecord& player = objects.data()[0];
  for (int n = std::min(std::abs(inputX) / 2, P::kMostMoveSteps); n > 0; --n) {
    const int before = player.x();
    Move(0);
    if (player.x() == before) break;
  }
  for (int n = std::min(std::abs(inputY) / 2, P::kMostMoveSteps); n > 0; --n) {
    const int before = player.y();
    Move(1);
    if (player.y() == before) break;
  }
}

void MyCanvas::FollowChargeObj() {
  if (chargeObj == 0) return;
  world::ObjectRecord& player = objects.data()[0];
  world::ObjectRecord& linked = objects[chargeObj];
  linked.x() = player.x() + 8;
  linked.y() = weapon == 8 ? player.y() - 40 : player.y();
}

void MyCanvas::PlayerFrameEnd() {
  if (shootPose > 0) --shootPose;
  if (controlLock == 0) PO();
  if (inputX != 0 || scrollLock != 0) ScrollMap();
  inputX = 0;
}
