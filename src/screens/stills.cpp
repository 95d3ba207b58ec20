// The still pictures the motion scripts choose by writing the state: the layer picture as it
// stands, kept until a script moves the game on.
#include "handset/graphics_helpers.h"
#include "screens/ending.h"
#include "screens/scene_steps.h"
#include "world/my_canvas.h"
#include "world/state_codes.h"

namespace {

constexpr int kStillPanelMap = 196;

}  // namespace

namespace screens {

void enterStill(MyCanvas& c) {
  const int s = c.gameState;
  if (s == world::state::kEndingPhase2 || s == world::state::kEndingPhase3) {
    GraphicsEx* g = c.layerGraphics[0];
    if (g != nullptr) {
      g->setColor(0);
      g->fillRect(0, 0, 120, 120);
    }
  }
  if (s == world::state::kEndingPhase1) {
    c.mapNo = kStillPanelMap;
    c.Load_Map(kStillPanelMap);
    c.MakeMap();
    c.Load_Game();
  }
}

void runStill(MyCanvas& c) {
  setClipToWidth(c.screenGraphics, 240);
  drawImageTopLeft(c.screenGraphics, c.images[51], -8, 0);
  // Only a script can end a still, so the scripts go on running under it, unseen; left
  // still, they would hold the picture, and the game with it, for good.
  screens::runObjectScripts(c);
}

}  // namespace screens
