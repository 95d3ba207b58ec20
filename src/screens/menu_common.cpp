/*
 * Holds what the menus over play have in common: reading the bound keys into one MenuKeys, and
 * bringing the play map back. The caller must have kept savedMapNo and savedScrollX on opening,
 * since rebuildPlayMap takes the map and scroll from them. showPlayScreen then draws that map and
 * restores the pad and frame rate.
 */
#include "screens/menus.h"
#include "screens/scene_steps.h"
#include "world/my_canvas.h"
#include "world/play/screen_flash.h"

namespace {

// Maps whose own frame covers the screen at once: nothing is drawn for them here.
bool drawsItsOwnScreen(int map) { return map == 88 || map == 23 || map == 25; }

}  // namespace

namespace screens {

MenuKeys readMenuKeys(const MyCanvas& c) {
  MenuKeys k;
  k.ok = c.keyHeld(c.keySelect) || c.keyHeld(c.bindShot);
  k.back = c.keyHeld(c.keyBack);
  k.weapon = c.keyHeld(c.bindWeapon);
  k.menu = c.keyHeld(c.keyMenu);
  k.jump = c.bindJump != c.bindUp && c.keyHeld(c.bindJump);
  k.up = c.keyHeld(c.bindUp) || c.keyHeld(c.bindUpAlt);
  k.down = c.keyHeld(c.bindDown) || c.keyHeld(c.bindDownAlt);
  k.left = c.keyHeld(c.bindLeft);
  k.right = c.keyHeld(c.bindRight);
  return k;
}

void rebuildPlayMap(MyCanvas& c) {
  c.mapNo = c.savedMapNo;
  c.scrollX = c.savedScrollX;
  c.Load_Map(c.mapNo);
  c.MakeMap();
}

void showPlayScreen(MyCanvas& c) {
  c.ShutterClose();
  GraphicsBrew& g = c.screenGraphics;
  if (!drawsItsOwnScreen(c.mapNo)) {
    // A flash that covers the whole screen would hide the map, so the map is skipped.
    if (!world::flashCoversScreen(c)) drawScrolledMap(c);
    world::drawFlash(c, g);
    g.trimming(0);
    g.update();
  }
  c.setFpsMode(true);
  c.virtualPad.set(2);
  c.keyInput.reset(3);
}

}  // namespace screens
