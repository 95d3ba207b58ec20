// What the map does to the player: spikes, the exits and the pits, the end of a slide under
// a low ceiling, and the loss of the player with the restart that follows.
#include "sound/canvas_sound.h"
#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"
#include "world/player/player_numbers.h"
#include "world/state_codes.h"

namespace P = world::player;

void MyCanvas::SpikeCheck() {
  world::ObjectRecord& player = objects.data()[0];
  if (BossWaitsForEnergy()) return;
  if (player.hurtTimer() != 0 && player.y() <= 240) return;
  if (OnSpikes()) objects.data()[0].energy() = 0;
}

bool MyCanvas::TakeExit(int direction) {
  if (mapTrailer[direction - 1] == 0) return false;
  exitDirection = direction;
  prevState = gameState;
  gameState = world::state::kChangeMap;
  keyLatch = 1;
  return true;
}

void MyCanvas::ExitsAndPits() {
  world::ObjectRecord& player = objects.data()[0];
  bool leavingDown = false;
  if (player.y() < 1 && onLadder != 0) TakeExit(scrollX == 0 ? 1 : 5);
  if (player.y() > P::kPitY) leavingDown = TakeExit(scrollX == 0 ? 2 : 6);
  if (player.x() < -15) TakeExit(3);
  if (player.x() - scrollX > 231) TakeExit(4);
  if (player.y() > P::kPitY && onLadder == 0 && !leavingDown) player.energy() = 0;
}

void MyCanvas::PlayerLoss() {
  world::ObjectRecord& player = objects.data()[0];
  if (player.energy() >= 1 && lossFlag == 0) return;
  if (carriedObj != 0) DelObj(carriedObj);
  carriedObj = 0;
  if (chargeObj != 0) DelObj(chargeObj);
  chargeObj = 0;
  chargeTimer = 0;
  inputLock = 0;
  jumpState = 0;
  if (lossFlag == 0) {
    canvas_sound::mAllStop(soundPlayer, volumeLevel);
    if (player.y() > 239) {
      canvas_sound::mPlay(soundPlayer, volumeLevel, 34, 1);
    } else {
      NewObjPut(player.x() + 10, player.y() - 6, 2, 0, 160, 0);
    }
    if ((gameFile == 1 || menuCursor == 1) && lives >= 0) --lives;
  }
  lossFlag = 1;
  ++lossCounter;
  if (lossCounter <= P::kLossFrames) return;
  frameSkip = 0;
  mapNo = mapTrailer[2] - 1;
  lossFlag = 0;
  prevState = gameState;
  gameState = world::state::kContinue;
  keyLatch = 1;
  subState = 0;
  stageCursor = 0;
}

void MyCanvas::SlideEnd() {
  if (sliding <= 0) return;
  if (--sliding != 0) return;
  world::ObjectRecord& player = objects.data()[0];
  const int row = player.y() / 16 + 2;
  if (world::blocksSlideEnd(*this, world::attrAt(*this, row, (player.x() - 2) / 16 + 2)) ||
      world::blocksSlideEnd(*this, world::attrAt(*this, row, player.x() / 16 + 1))) {
    // Still under a low ceiling: the slide goes on until the head is free.
    sliding = 1;
    jumpLatch = 1;
  }
}
