// The player's picture, drawn between the objects behind it and those in front, and the
// beam it arrives in.
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/player_numbers.h"
#include "world/state_codes.h"
#include "world/tile_attributes.h"

namespace F = world::player::frame;

namespace {

// The beam's place in the player picture.
constexpr int kBeamW = 8;
constexpr int kBeamH = 32;
constexpr int kBeamSX = 96;
constexpr int kBeamSY = 224;
constexpr int kBeamFall = 16;   // pixels a frame
constexpr int kBeamLands = 24;  // within this of the start height the beam has landed

}  // namespace

void MyCanvas::drawPlayer() {
  GraphicsBrew& g = screenGraphics;
  world::ObjectRecord& player = objects.data()[0];
  if (gameState == world::state::kBeamIn) {
    if (inputLock == 0) {
      g.drawImage(images[2], player.x() - scrollX - 8, player.y() - 16, kBeamW, kBeamH, kBeamSX,
                  kBeamSY, GraphicsBrew::AnchorTopLeft);
    }
    if (startY - player.y() > kBeamLands) {
      player.y() += kBeamFall;
      return;
    }
    canvas_sound::mPlay(soundPlayer, volumeLevel, 29, 1);
    prevState = gameState;
    gameState = world::isBossRoom(*this) ? world::state::kBossEntry : world::state::kPlay;
    keyLatch = 1;
    return;
  }
  const int screenX = player.x() - 16 - scrollX;
  const int hurt = player.hurtTimer();
  if (player.energy() > 0 && inputLock == 0 && carriedObj == 0 &&
      (hurt % 2 == 0 || controlLock != 0)) {
    const bool shotOnFoot = shootPose > 0 && jumpState == 0 && onLadder == 0 && weapon != 4 &&
                            weapon != 8 && weapon != 13;
    const int dx = shotOnFoot ? (facing == 1 ? 4 : -4) : 0;
    const int dy = wireState == 2 ? -8 : 0;
    const int frame = playerFrame + (cycle24 == 23 && playerFrame == F::kStand ? F::kIdleBlink : 0);
    drawFlip = facing == 0 ? GraphicsBrew::FlipHorizontal : GraphicsBrew::FlipNone;
    GP(g, 2, 32, 32, screenX + dx, player.y() - 24 + dy, frame);
    drawFlip = GraphicsBrew::FlipNone;
  }
  if (hurt > 14 && hurt % 2 == 1) {
    const int sparkX = carriedObj != 0 ? player.x() - scrollX - (facing == 1 ? 18 : 14) : screenX;
    GP(g, 2, 32, 32, sparkX, player.y() - 24, F::kHitSpark);
  }
}
