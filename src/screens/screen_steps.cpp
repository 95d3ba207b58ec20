/*
 * Small steps the screens call to change state, release pictures, run scripts and draw the map.
 * They keep nothing of their own: all they change is in the MyCanvas passed in, so their effect
 * lasts after the call.
 */
#include "screens/screen_steps.h"

#include "handset/graphics_helpers.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"

namespace screens {

void moveTo(MyCanvas& c, int state) {
  c.changeState(state);
  c.keyLatch = 1;
}

void releaseImages(MyCanvas& c, int first, int last) {
  for (int n = first; n <= last; ++n) c.images[n].reset();
}

void releaseStagePictures(MyCanvas& c) {
  // Slots 22 and 23 lie between the two ranges and are kept.
  releaseImages(c, 6, 21);
  releaseImages(c, 24, 39);
}

void playEffect(MyCanvas& c, int number) {
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, number, 1);
}

vantor::String textLine(const MyCanvas& c, int line) {
  return vantor::String(c.textLines[line].c_str());
}

void runObjectScripts(MyCanvas& c) {
  for (int i = 1; i <= 199; ++i) {
    // Reset for each object, so that one script's flags and count don't carry over to the next.
    // Object 0, the player, is not run here.
    c.scriptGo = 1;
    c.scriptJumped = 0;
    c.scriptCount = 0;
    c.RunScript(i);
  }
}

void drawScrolledMap(MyCanvas& c) {
  constexpr int kRing = 272;
  // At scrollX 300 the scroll is 28, so the copies go to -36 and 236, exactly one ring of 272
  // apart.
  const int scroll = c.scrollX % kRing;
  drawImageTopLeft(c.screenGraphics, c.images[51], -8 - scroll, 0);
  drawImageTopLeft(c.screenGraphics, c.images[51], 264 - scroll, 0);
}

void fillWeaponEnergy(MyCanvas& c) {
  for (int w = 1; w <= 13; ++w) c.weaponEnergy[w] = kFullWeaponEnergy;
}

void recolourFortressTiles(MyCanvas& c) {
  // A reference, so the new colours also stay in the canvas's palette; the image gets them only
  // through setPalette.
  vantor::Palette& palette = c.palettes[6];
  palette.setEntry(4, 0xDB2B00);
  palette.setEntry(5, 0xFF7763);
  palette.setEntry(6, 0xFFBFB3);
  c.images[6].setPalette(palette);
}

void enterMapScreen(MyCanvas& c, int map) {
  c.setFps(15);
  c.virtualPad.set(1);
  c.virtualPad.back_disp(false, 0);
  // Overwrites the current map and scroll, so a caller that wants to come back must have saved
  // them.
  c.mapNo = map;
  c.scrollX = 0;
  c.Load_Map(map);
  c.MakeMap();
}

void blankScreen(MyCanvas& c) {
  c.screenGraphics.setColor(0);
  c.screenGraphics.fillRect(0, 0, 240, 240);
  c.screenGraphics.trimming(0);
  c.screenGraphics.update();
}

}  // namespace screens
