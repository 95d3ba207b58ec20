// Ladders: grabbing one, climbing up and down it, leaving it at the top or the bottom, and
// climbing into one from the floor above.
#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"
#include "world/player/player_numbers.h"

namespace P = world::player;

namespace {

bool ladderAt(const world::GameRecord& r, int row, int column) {
  return world::isLadder(world::attrAt(r, row, column));
}

}  // namespace

// Callers pass a multiple of 16, which lines the body up with the ladder's column. Clearing the
// jump and spring state keeps an interrupted jump from resuming.
void MyCanvas::GrabLadder(int x) {
  objects.data()[0].x() = x;
  onLadder = 1;
  springObj = 0;
  rideObj = 0;
  jumpState = 0;
  playerJumpStep = 0;
  animCounter = 0;
}

void MyCanvas::ClimbUp() {
  world::ObjectRecord& player = objects.data()[0];
  const int x = player.x();
  const int y = player.y();
  if (onLadder != 0) {
    if (y < -7) return;
    // At y = 100 this tests row 8. With no ladder there y becomes 80, whose feet row is 9, the
    // ladder's top cell.
    if (!ladderAt(*this, (y - 8) / 16 + 3, x / 16 + 1)) {
      player.y() = (y - 8) / 16 * 16;
      onLadder = 0;
      animCounter = 0;
      return;
    }
    player.x() = x / 16 * 16;
    player.y() -= P::kClimbStep;
    inputX = 0;
    ++animCounter;
    return;
  }
  if (y < 0) return;
  if (ladderAt(*this, y / 16 + 3, x / 16 + 1)) {
    // An x of 37 snaps back to 32; below, an x of 44 reaches the next column through the 4 pixels
    // of reach and snaps to 48.
    GrabLadder(x / 16 * 16);
  } else if (ladderAt(*this, y / 16 + 3, (x + 4) / 16 + 1)) {
    GrabLadder((x / 16 + 1) * 16);
  }
}

void MyCanvas::ClimbDown() {
  world::ObjectRecord& player = objects.data()[0];
  const int x = player.x();
  const int y = player.y();
  if (onLadder != 0) {
    // Below y = 219 the climb goes on without a ladder, so the player can reach the exit under the
    // map.
    if (y > 219 || ladderAt(*this, (y + 16) / 16 + 3, (x + 8) / 16 + 1)) {
      player.y() += P::kClimbStep;
      ++animCounter;
      return;
    }
    onLadder = 0;
    playerFrame = P::frame::kStand;
    player.y() = y / 16 * 16;
    animCounter = 0;
    jumpState = 2;
    shootPose = 0;
    PO();
    return;
  }
  // The ladder's top under the feet: climb into it from above.
  const int below = (y + 16) / 16 + 3;
  int column = x / 16 + 1;
  if (!ladderAt(*this, below, column)) column = (x + 8) / 16 + 1;
  if (ladderAt(*this, below, column)) {
    GrabLadder((column - 1) * 16);
    playerFrame = P::frame::kLadder;
    player.y() += 16;
    inputX = 0;
    return;
  }
  // With down held, PlayerJumpKey would turn a spring's forced jump into a slide, so the jump
  // starts here.
  if (springObj != 0 && HeadFree((y - 4) / 16 + 3)) StartJump();
}

// Runs after PlayerRiseFall, so a landing in this frame already allows climbing down. Up has no
// such condition and can grab a ladder in mid-jump.
void MyCanvas::PlayerLadders() {
  if (upHeld() && carriedObj == 0) ClimbUp();
  if (downHeld() && jumpState == 0 && sliding == 0 && rideObj == 0 && carriedObj == 0 &&
      wireActive == 0) {
    ClimbDown();
  }
  if (onLadder != 0) PO();
}
