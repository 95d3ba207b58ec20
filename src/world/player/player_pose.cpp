// The choice of the player's frame from what it is doing.
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/player/player_numbers.h"

namespace F = world::player::frame;

namespace {

// The weapons thrown overhead, which have poses of their own.
bool throwsOverhead(int weapon) { return weapon == 4 || weapon == 8 || weapon == 13; }

}  // namespace

// The first state that matches decides the pose, so the order of the tests is their priority. Each
// call that reaches the end with inputX set advances the walk, so an extra call in a frame speeds
// it up.
void MyCanvas::PO() {
  world::ObjectRecord& player = objects.data()[0];
  const bool shooting = shootPose > 0;
  const bool throwing = shooting && throwsOverhead(weapon);
  if (rideObj == 1 || player.hurtTimer() >= 16) return;
  if (rideObj != 0) {
    playerFrame = shooting ? F::kStandShoot : F::kStand;
    return;
  }
  if (sliding != 0 && onLadder == 0) {
    playerFrame = F::kSlide;
    return;
  }
  if (weapon == 11 && wireState == 1 && wireSubState != 2) {
    playerFrame = F::kWireUp;
    return;
  }
  if (weapon == 11 && (wireState == 2 || wireSubState == 2 || wireState == 3)) {
    playerFrame = shooting ? F::kHangShoot : F::kHang;
    return;
  }
  if (onLadder != 0) {
    if (throwing) {
      playerFrame = F::kLadderThrow;
    } else if (shooting) {
      playerFrame = F::kLadderShoot;
    } else {
      // Counts 0, 3, 4, 6, 8 and 9 show the climbing frame, and 1, 2, 5 and 7 the plain one.
      playerFrame = animCounter % 3 == 0 || animCounter % 4 == 0 ? F::kLadderClimb : F::kLadder;
    }
    return;
  }
  if (jumpState != 0) {
    playerFrame = throwing ? F::kAirThrow : shooting ? F::kAirShoot : F::kAir;
    animCounter = 0;
  } else {
    const int previous = playerFrame;
    // An air frame still showing while jumpState is 0 means the player has just landed.
    // Overwriting playerFrame before this call would lose the landing sound and leave forcedJump
    // at 2.
    if (previous == F::kAir || previous == F::kAirShoot || previous == F::kWireUp ||
        previous == F::kWireUpShoot) {
      canvas_sound::mPlay(soundPlayer, volumeLevel, 30, 1);
      if (forcedJump == 2) forcedJump = 0;
      animCounter = 0;
    }
    // Counts without a case keep the last pose, so the walk frames run 1, 2, 1, 3 for three counts
    // each.
    switch (animCounter) {
      case 0:
        playerFrame = shooting ? F::kStandShoot : F::kStand;
        break;
      case 1:
        playerFrame = shooting ? F::kStandShoot : F::kStep;
        break;
      case 3:
      case 9:
        playerFrame = shooting ? F::kWalk1Shoot : F::kWalk1;
        break;
      case 6:
        playerFrame = shooting ? F::kWalk2Shoot : F::kWalk2;
        break;
      case 12:
        playerFrame = shooting ? F::kWalk3Shoot : F::kWalk3;
        break;
      default:
        break;
    }
    if (throwing) playerFrame = F::kThrow;
  }
  // Wrapping to 3 rather than 0 skips the standing and first-step frames while the walk goes on.
  if (inputX != 0 && ++animCounter > 14) animCounter = 3;
}
