// The caption that names the boss-rush round, shown over play between two bosses.
#include <string>

#include "handset/graphics_helpers.h"
#include "screens/screen_steps.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/play/screen_flash.h"

namespace {

constexpr int kCaptionFrames = 30;
constexpr int kLastNamedRound = 10;

bool showsNoMap(int map) { return map == 88 || map == 23 || map == 25; }

// Play resumes from savedMapNo and savedScrollX, so both must still hold play's place when the
// caption ends. The swap returns to the state kept in prevState and leaves the caption's state
// there.
void backToPlay(MyCanvas& c) {
  c.keyLatch = 1;
  std::swap(c.gameState, c.prevState);
  c.weapon = 0;
  c.lossCounter = 0;
  c.VantorRead(0);
  c.mapNo = c.savedMapNo;
  c.scrollX = c.savedScrollX;
  c.Load_Map(c.mapNo);
  c.MakeMap();
  c.ShutterClose();
  if (!showsNoMap(c.mapNo)) {
    if (!world::flashCoversScreen(c)) screens::drawScrolledMap(c);
    world::drawFlash(c, c.screenGraphics);
  }
  c.screenGraphics.trimming(0);
  c.screenGraphics.update();
  c.setFpsMode(true);
  c.virtualPad.set(2);
  c.keyInput.reset(3);
  // Takes mapNo as an argument, so it has to follow the restore above.
  canvas_sound::loadStageBGM(c.soundPlayer, c.volumeLevel, c.mapCells[0], c.mapNo, c.stage);
}

}  // namespace

namespace screens {

std::string roundCaption(int rushRound) {
  // rushRound counts from 0: 0 reads "Round 1", while 9 and above read "Round 10".
  return "Round " + std::to_string(std::min(rushRound + 1, kLastNamedRound));
}

}  // namespace screens

void MyCanvas::Loop_BossRound() {
  if (subState == 0) {
    screens::enterMapScreen(*this, 0);
    subState = 1;
    screenTimer = 0;
  }
  screenGraphics.setColor(0xFFFFFF);
  screenGraphics.drawString(vantor::String(screens::roundCaption(rushRound).c_str()), 176, 113, 0,
                            24);
  drawImageTopLeft(screenGraphics, images[51], -8, 0);
  ++screenTimer;
  // With OK up, frames 1 to 29 clear the latch and keep the caption. OK down, or frame 30, goes on
  // to the latch test, which a press carried in with the latch set does not pass.
  if (!keyHeld(keySelect) && screenTimer < kCaptionFrames) {
    keyLatch = 0;
    return;
  }
  if (keyLatch == 0) backToPlay(*this);
}
