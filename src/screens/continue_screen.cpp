// The screen after a stage: the continue menu after a loss (restart on the map of the loss
// or go to the stage select), the game over with no lives left, and the frame the
// weapon-get form shares with them.
#include <algorithm>

#include "handset/graphics_helpers.h"
#include "screens/after_stage.h"
#include "screens/screen_steps.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/play/screen_flash.h"
#include "world/state_codes.h"

namespace {

constexpr int kContinueMap = 195;
constexpr int kGameOverLine = 161;
constexpr int kRushResultLine = 162;
constexpr int kRushResultMusic = 22;
constexpr int kRushResultMost = 999;
constexpr int kDigitPattern = 27;
constexpr int kNoLivesPattern = 238;
constexpr int kCursorPattern = 243;
constexpr int kPlayerIconPattern = 106;
constexpr int kSecondItemVar = 170;
constexpr int kShutterVar = 66;
constexpr int kFreshEnergy = 28;
constexpr int kBossRushFile = 2;
constexpr std::uint32_t kTextWhite = 0xFFFFFF;
constexpr std::uint32_t kTextGrey = 0x808080;

// The rush takes no lives, and its screen after a loss shows the game over and the result
// with no rows to choose: it always ends the rush game.
bool gameOver(const MyCanvas& c) { return c.lives < 0 || c.gameFile == kBossRushFile; }

// Fills digitBuffer with the eight decimal digits of n, most significant first.
void splitDigits(MyCanvas& c, int n) {
  for (int i = 7; i >= 0; --i) {
    c.digitBuffer[i] = n % 10;
    n /= 10;
  }
}

// The boss rush's result: rounds times eight plus the bosses beaten in the last round. It
// goes into the first records table whether or not there is a layer to show it on.
void rushResult(MyCanvas& c, GraphicsEx* g) {
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, kRushResultMusic, 1);
  const int result = std::min(c.rushRound * 8 + c.rushBeaten, kRushResultMost);
  splitDigits(c, result);
  if (g != nullptr) {
    c.XCString2(*g, 68, 184, screens::textLine(c, kRushResultLine));
    bool leading = true;
    for (int i = 0; i < 8; ++i) {
      if (leading && c.digitBuffer[i] == 0 && i < 7) continue;
      leading = false;
      c.GrPtn2(*g, 1, 8, 8, 122 + 8 * i, 184, kDigitPattern + c.digitBuffer[i]);
    }
  }
  c.hiscore(result);
  c.scratchPad_Write();
}

void setTextColour(MyCanvas& c, std::uint32_t colour) {
  vantor::Palette& palette = c.palettes[1];
  palette.setEntry(2, std::int32_t(colour));
  c.images[1].setPalette(palette);
}

void composeContinue(MyCanvas& c) {
  GraphicsEx* g = c.layerGraphics[0];
  if (gameOver(c)) {
    if (g != nullptr) c.XCString2(*g, 88, 72, screens::textLine(c, kGameOverLine));
    if (c.gameFile == kBossRushFile) rushResult(c, g);
  } else if (g != nullptr) {
    c.XCString2(*g, 108, 48, screens::textLine(c, 38));
    c.XCString2(*g, 80, 80, screens::textLine(c, 9));
    // With menuCursor 1 the second row is not offered: it shows greyed.
    if (c.menuCursor == 1) setTextColour(c, kTextGrey);
    c.XCString2(*g, 80, 96, screens::textLine(c, 35));
    if (c.menuCursor == 1) setTextColour(c, kTextWhite);
  }
  if (g != nullptr) g->updateRender();
}

void enter(MyCanvas& c) {
  screens::releaseImages(c, 7, 21);
  screens::releaseImages(c, 24, 39);
  c.flashMode = 0;
  canvas_sound::mSeStopAllN(c.soundPlayer, c.volumeLevel, screens::kConfirmSound);
  c.keyInput.reset(3);
  c.controlLock = 0;
  c.VantorRead(0);
  screens::fillWeaponEnergy(c);
  c.stageCursor = 0;
  if (c.layerGraphics[0] != nullptr) setClipToHalf(*c.layerGraphics[0], 240, 240);
  if (c.gameState == world::state::kWeaponGet) {
    screens::enterWeaponGet(c);
  } else {
    c.savedMapNo = c.mapNo;
    c.mapNo = kContinueMap;
    c.scrollX = 0;
    c.Load_Map(c.mapNo);
    c.MakeMap();
    c.Load_Game();
    composeContinue(c);
    screens::blankScreen(c);
    c.frameSkip = 0;
  }
  c.subState = 1;
  c.keyInput.reset(3);
  c.virtualPad.set(1);
}

void drawLives(MyCanvas& c) {
  GraphicsEx* g = c.layerGraphics[0];
  if (g == nullptr) return;
  if (c.menuCursor == 1 || c.gameFile != 0) {
    c.digitBuffer[0] = c.lives / 10 % 10;
    c.digitBuffer[1] = c.lives % 10;
    c.GrPtn2(*g, 1, 8, 8, 128, 184, kDigitPattern + c.digitBuffer[0]);
    c.GrPtn2(*g, 1, 8, 8, 136, 184, kDigitPattern + c.digitBuffer[1]);
  } else {
    // Game file A counts no lives.
    c.GrPtn2(*g, 1, 8, 8, 128, 184, kNoLivesPattern);
  }
}

void continueMenu(MyCanvas& c) {
  if ((c.upHeld() || c.downHeld()) && c.menuCursor != 1) {
    c.keyInput.reset(3);
    c.stageCursor = 1 - c.stageCursor;
    screens::playEffect(c, screens::kMoveSound);
  }
  drawLives(c);
  drawImageTopLeft(c.screenGraphics, c.images[51], -8, 0);
  c.GP(c.screenGraphics, 1, 8, 8, 64, c.stageCursor == 0 ? 80 : 96, kCursorPattern);
  c.GP(c.screenGraphics, 2, 16, 16, 100, 178, kPlayerIconPattern);
}

void leaveGameOver(MyCanvas& c) {
  c.subState = 0;
  screens::releaseStagePictures(c);
  if (c.gameFile == kBossRushFile) {
    screens::moveTo(c, world::state::kTitle);
  } else {
    c.stateTimer = 0;
    c.scriptVars[kShutterVar] = 0;
    c.stageCursor = 4;
    c.pickCursor = 0;
    c.lives = world::save::kDefaultLives;
    screens::moveTo(c, world::state::kStageSelect);
  }
  screens::playEffect(c, screens::kConfirmSound);
  c.scriptVars[kSecondItemVar] = 0;
}

// Play again from the map where the player was lost.
void restartStage(MyCanvas& c) {
  c.stateTimer = 0;
  c.StartStageAt(c.stage, c.savedMapNo, world::play::StageStart::Continue);
  c.prevState = world::state::kContinue;
  if (c.mapNo == 41 || c.mapNo == 42) screens::recolourFortressTiles(c);
  c.objects[0].x() = c.startX & 0xFFF;
  screens::playEffect(c, screens::kConfirmSound);
}

void leaveToStageSelect(MyCanvas& c, bool continueForm) {
  if (continueForm) screens::playEffect(c, screens::kConfirmSound);
  screens::releaseStagePictures(c);
  screens::moveTo(c, world::state::kStageSelect);
  c.subState = 0;
  c.objects[0].energy() = kFreshEnergy;
  c.stageCursor = 0;
}

void leave(MyCanvas& c) {
  c.keyInput.reset(3);
  if (gameOver(c)) {
    leaveGameOver(c);
    return;
  }
  c.controlLock = 0;
  const bool continueForm = c.gameState == world::state::kContinue;
  if (continueForm && c.stageCursor == 0) {
    restartStage(c);
  } else if (!continueForm || c.menuCursor != 1) {
    leaveToStageSelect(c, continueForm);
  }
}

}  // namespace

void MyCanvas::Loop_Continue() {
  if (subState == 0) enter(*this);
  screens::runObjectScripts(*this);
  drawImageTopLeft(screenGraphics, images[51], -8, 0);
  if (gameFile != kBossRushFile) DrawScript();
  world::drawFlash(*this, screenGraphics);

  bool timeUp = false;
  if (gameState == world::state::kContinue) {
    if (!gameOver(*this)) continueMenu(*this);
  } else {
    timeUp = screens::weaponGetFrame(*this);
  }
  if (timeUp || keyHeld(keySelect) || keyHeld(bindShot)) leave(*this);
}
