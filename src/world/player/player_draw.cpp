// The player's picture, drawn between the objects behind it and those in front, and the
// beam it arrives in.
#include "world/player/player_draw.h"

#include "sound/canvas_sound.h"
#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"
#include "world/player/player_numbers.h"
#include "world/state_codes.h"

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

namespace world {

PlayerDraw planPlayerDraw(const GameRecord& r) {
  const ObjectRecord& player = r.objects.data()[0];
  const int x = player.at(kFieldX);
  const int y = player.at(kFieldY);
  const int hurt = player.at(kFieldHurtTimer);
  const bool right = r.facing == 1;
  PlayerDraw d;
  d.x = x - 16 - r.scrollX;
  d.y = y - 24;
  d.mirrored = !right;
  d.body = player.at(kFieldEnergy) > 0 && r.inputLock == 0 && r.carriedObj == 0 &&
           (hurt % 2 == 0 || r.controlLock != 0);
  // The buster and the shots fired ahead push the picture forward on foot.
  const bool shotOnFoot = r.shootPose > 0 && r.jumpState == 0 && r.onLadder == 0 && r.weapon != 4 &&
                          r.weapon != 8 && r.weapon != 13;
  if (shotOnFoot) d.x += right ? 4 : -4;
  if (r.wireState == 2) d.y -= 8;
  d.frame = r.playerFrame + (r.cycle24 == 23 && r.playerFrame == F::kStand ? F::kIdleBlink : 0);
  d.spark = hurt > 14 && hurt % 2 == 1;
  d.sparkX = r.carriedObj != 0 ? x - r.scrollX - (right ? 18 : 14) : d.x;
  d.sparkY = y - 24;
  return d;
}

}  // namespace world

void MyCanvas::drawBeam(int y) {
  screenGraphics.drawImage(images[2], objects.data()[0].x() - scrollX - 8, y, kBeamW, kBeamH,
                           kBeamSX, kBeamSY, GraphicsBrew::AnchorTopLeft);
}

void MyCanvas::drawPlayer() {
  GraphicsBrew& g = screenGraphics;
  world::ObjectRecord& player = objects.data()[0];
  if (gameState == world::state::kBeamIn) {
    if (inputLock == 0) {
      drawBeam(player.y() - 16);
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
  const world::PlayerDraw plan = world::planPlayerDraw(*this);
  if (plan.body) {
    drawFlip = plan.mirrored ? GraphicsBrew::FlipHorizontal : GraphicsBrew::FlipNone;
    GP(g, 2, 32, 32, plan.x, plan.y, plan.frame);
    drawFlip = GraphicsBrew::FlipNone;
  }
  if (plan.spark) GP(g, 2, 32, 32, plan.sparkX, plan.sparkY, F::kHitSpark);
}
