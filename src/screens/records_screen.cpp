/*
 * Shows the five best records over map 196 until select is pressed. The first frame loads that
 * map, later ones redraw the list, and select loads the saved map again and returns to
 * optionsReturnState. savedMapNo and savedScrollX are only read here, so they must be set before
 * this screen opens.
 */
#include <string>

#include "handset/graphics_helpers.h"
#include "screens/record_text.h"
#include "screens/screen_steps.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"

namespace {

constexpr const char* kPlaceNames[5] = {"1st", "2nd", "3rd", "4th", "5th"};

}  // namespace

namespace screens {

std::string recordText(int value) {
  if (value == 0) return "--";
  return std::to_string(value > 999 ? 999 : value);
}

}  // namespace screens

void MyCanvas::Loop_TOP5() {
  if (subState == 0) {
    screens::enterMapScreen(*this, 196);
    subState = 1;
  }
  screenGraphics.setColor(0xFFFFFF);
  screenGraphics.drawString("TOP5", 130, 48, 1, 9);
  // The places are read from records[1] to records[5].
  for (int place = 0; place < 5; ++place) {
    const int y = 77 + 22 * place;
    screenGraphics.drawString(kPlaceNames[place], 96, y, 1, 12);
    screenGraphics.drawString(screens::recordText(records[1 + place]).c_str(), 176, y, 1, 12);
  }
  drawImageTopLeft(screenGraphics, images[51], -8, 0);

  // GetKey gives 0 while the key is down, so this is the released case and opens the latch. A
  // select still held on arrival with the latch closed can't leave the screen.
  if (GetKey(keySelect) != 0) {
    keyLatch = 0;
    return;
  }
  if (keyLatch != 0) return;
  keyLatch = 1;
  mapNo = savedMapNo;
  scrollX = savedScrollX;
  Load_Map(mapNo);
  subState = 0;
  changeState(optionsReturnState);
  virtualPad.set(1);
  virtualPad.back_disp(false, 0);
  keyInput.reset(3);
  canvas_sound::mPlay(soundPlayer, volumeLevel, 27, 1);
}
