// The pass from one map to the next through a map exit, in one frame: the new map, the
// player and the camera placed for the exit taken, and the start of a boss room.
#include "screens/screen_steps.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/state_codes.h"

namespace {

constexpr int kViewTiles = 18;
constexpr int kBossRoomCell = 0xF0;
constexpr int kFinalBossMap = 182;
constexpr int kRecolouredMap = 41;

// Leaving these maps backwards enters the next one at its start, not at its right end.
bool entersAtStart(int oldMap) { return oldMap == 12 || oldMap == 40 || oldMap == 58; }

void clearStageLeftovers(MyCanvas& c) {
  canvas_sound::mStop(c.soundPlayer, c.volumeLevel, 1);
  c.waterOffset = 0;
  for (int v : {35, 50, 83}) c.scriptVars[v] = 0;
  c.introTimer = 0;
  if (c.chargeObj != 0) c.chargeTimer = 0;
  c.chargeObj = 0;
  // The per-map script variables start afresh on every map.
  for (int v = 100; v < world::kScriptVars; ++v) c.scriptVars[v] = 0;
}

void switchMap(MyCanvas& c) {
  world::ObjectRecord& player = c.objects[0];
  c.stageEvent = 0;
  player.x() -= c.scrollX;
  c.prevMapWidth = c.mapWidth;
  c.prevScrollX = c.scrollX;
  c.savedMapNo = c.mapNo;
  const int oldMap = c.mapNo;
  c.mapNo = c.mapTrailer[c.exitDirection - 1] - 1;
  c.Load_Map(c.mapNo);
  if (c.mapNo < oldMap && c.mapWidth > kViewTiles && !entersAtStart(oldMap)) {
    // Back into the previous map: the camera stands at its right end.
    c.scrollX = (c.mapWidth - kViewTiles) * 16;
    player.x() += c.scrollX;
  } else {
    c.scrollX = 0;
  }
  c.mapChangeDone = 1;
}

void placePlayer(MyCanvas& c) {
  world::ObjectRecord& player = c.objects[0];
  switch (c.exitDirection) {
    case 1:
    case 5:
      player.y() = 240;
      c.jumpState = 0;
      break;
    case 2:
    case 6:
      player.y() = 16;
      break;
    case 3:
      // At the right edge of the view, which stands at the map's right end when the map
      // is entered backwards.
      player.x() = c.scrollX + 224;
      break;
    case 4:
      player.x() = 0;
      break;
    default:
      break;
  }
  c.exitDirection = 0;
}

void drawNewMap(MyCanvas& c) {
  if (c.mapNo == kFinalBossMap) {
    c.screenGraphics.setColor(0);
    c.screenGraphics.fillRect(0, 0, 240, 240);
  } else {
    screens::drawScrolledMap(c);
  }
  c.screenGraphics.trimming(0);
  c.screenGraphics.update();
}

void startBossRoom(MyCanvas& c) {
  c.facing = 1;
  c.waterOffset = 0;
  c.gameState = world::state::kBossEntry;
  c.prevState = world::state::kPlay;
  c.keyLatch = 1;
  const int music = c.mapNo == kFinalBossMap ? 18 : 17;
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, music, 0);
  c.keyInput.reset(3);
}

}  // namespace

void MyCanvas::Loop_ChangeMap() {
  clearStageLeftovers(*this);
  if (mapChangeDone == 0) switchMap(*this);
  placePlayer(*this);
  screens::moveTo(*this, world::state::kPlay);
  Load_Game();
  if (mapNo == kRecolouredMap) screens::recolourFortressTiles(*this);
  MakeMap();
  drawNewMap(*this);
  inputLock = 0;
  controlLock = 0;
  scrollLock = 0;
  if (mapCells[0] == kBossRoomCell) startBossRoom(*this);
  springObj = 0;
  if (carriedObj == 0) supportObj = 0;
  if (playerJumpStep > jumpLength[jumpRowPlayer]) playerJumpStep = jumpLength[jumpRowPlayer] - 1;
  // The change is done; the next exit taken asks for a new one.
  mapChangeDone = 0;
}
