// The two scripted ending scenes: the fortress ending (200) on map 187, back to the stage
// select, and the final ending (205) on maps 189 and 190, which stores that the game file
// was finished and goes to the title. The scenes themselves are the maps' motion scripts.
#include "screens/ending.h"

#include <algorithm>

#include "device/achievements.h"
#include "handset/graphics_helpers.h"
#include "input/lib_multi_input.h"
#include "screens/scene_steps.h"
#include "sound/canvas_sound.h"
#include "world/hit/damage_table.h"
#include "world/my_canvas.h"
#include "world/play/screen_flash.h"
#include "world/record/save_layout.h"
#include "world/state_codes.h"

namespace {

namespace S = world::state;

constexpr int kFortressEndingMap = 187;
constexpr int kFinalMap1 = 189;
constexpr int kFinalMap2 = 190;
constexpr int kEndingStage = 36;
constexpr int kSplitPictureVar = 117;
constexpr int kFortressEndingOverVar = 160;
constexpr int kShowScoreVar = 169;
// The final ending makes this class's row harmless to the buster and worth 1400 points.
constexpr int kFinalEndingClass = 167;
constexpr int kScoreLine = 162;

world::ObjectRecord& scenePlayer(MyCanvas& c) { return c.objects.data()[0]; }

// The scroll position that leaves 18 columns of 16 pixels to the right: a map 40 cells wide gives
// (40 - 18) * 16 = 352. It reads mapWidth, so the scene's map has to be loaded first.
int rightEnd(const MyCanvas& c) { return (c.mapWidth - 18) * 16; }

// The table is flat, one run of kRowBytes for each class. A position past its end is ignored, so a
// short or empty table is left as it is.
void setDamageByte(MyCanvas& c, int damageClass, int byte, std::uint8_t value) {
  const std::size_t at = std::size_t(damageClass) * world::damage::kRowBytes + std::size_t(byte);
  if (at < c.damageTable.size()) c.damageTable[at] = value;
}

void startScene(MyCanvas& c, int map) {
  c.setFps(15);
  c.virtualPad.set(1);
  kelp_lib::Lib_MultiInput::getInstance()->backKeyPressed = 0;
  screens::releaseStagePictures(c);
  c.mapNo = map;
  c.Load_Map(map);
}

// Sets a scene up and shows its first picture; scripts and keys wait for the next frame, as
// Loop_Ending returns straight after. Any state other than the two scripted endings is set up as a
// still.
void enterEnding(MyCanvas& c) {
  c.screenTimer = 0;
  c.cursorBlink = 0;
  world::ObjectRecord& p = scenePlayer(c);
  if (c.gameState == S::kEnding) {
    startScene(c, kFortressEndingMap);
    c.scrollX = 0;
    p.x() = 0;
    p.y() = 0;
    c.Load_Game();
    c.initDelay = 0;
    c.MakeMap();
    c.VantorRead(0);
    canvas_sound::mAllStop(c.soundPlayer, c.volumeLevel);
    p.counter() = 0;
    c.stage = kEndingStage;
  } else if (c.gameState == S::kFinalEnding) {
    startScene(c, kFinalMap1);
    c.scrollX = rightEnd(c);
    // Added to the x the player already has, not set, so the starting place depends on what the
    // previous state left there. The fortress scene starts from 0 instead.
    p.x() += c.scrollX + 120;
    p.y() = 0;
    c.Load_Game();
    setDamageByte(c, kFinalEndingClass, world::damage::kScoreHundreds, 14);
    setDamageByte(c, kFinalEndingClass, world::damage::kWeaponDamage, 0);
    c.initDelay = 0;
    c.MakeMap();
    c.VantorRead(0);
    canvas_sound::mAllStop(c.soundPlayer, c.volumeLevel);
    p.counter() = 0;
    canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, 0, 1);
  } else {
    screens::enterStill(c);
  }
  c.stageCursor = 0;
  c.subState = 1;
  screens::drawScrolledMap(c);
  c.screenGraphics.trimming(0);
  c.screenGraphics.update();
  c.keyInput.reset(3);
}

// The player's x serves as the scene's cue, compared for equality, so a script that steps over
// 2936, 112 or 888 misses it. At 112 the frames are counted and the 20th restores 15 frames a
// second. At 888 the count leaving 0 keeps the sound from being stopped again on each later frame.
void sceneTiming(MyCanvas& c) {
  const int x = scenePlayer(c).x();
  if (c.gameState == S::kFinalEnding) {
    if (x == 2936) c.setFps(8);
    if (x == 112 && ++c.screenTimer == 20) c.setFps(15);
  } else if (x == 888) {
    if (c.screenTimer == 0) canvas_sound::mAllStop(c.soundPlayer, c.volumeLevel);
    ++c.screenTimer;
  }
}

void drawScene(MyCanvas& c) {
  GraphicsBrew& g = c.screenGraphics;
  if (c.scriptVars[kSplitPictureVar] == 0) {
    setClipToWidth(g, 256);
    screens::drawScrolledMap(c);
  } else {
    // A layer keeps its rows bottom-up, so source row 0 is the picture's foot: the two
    // bands draw its lower 144 rows again where they stand, their halves changed round.
    screens::drawScrolledMap(c);
    drawImageBand(g, c.images[51], -152, 96, 144, 0);
    drawImageBand(g, c.images[51], 120, 96, 144, 0);
  }
}

void drawCaptions(MyCanvas& c) {
  for (int slot = 0; slot < 3; ++slot) {
    const int line = c.captionSlots[3 * slot];
    if (line == 0) continue;
    c.XCString(c.screenGraphics, c.captionSlots[3 * slot + 1], c.captionSlots[3 * slot + 2],
               vantor::String(c.textLines[line].c_str()));
  }
}

// The key that leaves; true when the frame ends with it.
bool leaveKey(MyCanvas& c) {
  // The shot key reaches the menu pad through the frame's hand-over.
  const bool ok = c.keyHeld(c.keySelect) || c.keyHeld(c.bindShot);
  if (!ok) {
    c.keyLatch = 0;
    return false;
  }
  // A key held since the latch was set does nothing until a frame with both keys up clears it.
  if (c.keyLatch != 0) return false;
  c.keyLatch = 1;
  canvas_sound::mAllStop(c.soundPlayer, c.volumeLevel);
  screens::clearSceneObjects(c);
  if (c.gameState == S::kEnding) {
    c.changeState(S::kStageSelect);
    c.subState = 0;
    // The fortress ending lets the frame run on: gameState has already changed, so the script's
    // own exit test in runScene no longer applies.
    return false;
  }
  // The stored flags are read and the new one is or-ed in, so endings reached in other game files
  // are kept. set() has to come before scratchPad_Write for the write to include it.
  const std::uint32_t flags = static_cast<std::uint32_t>(c.get(world::save::kEndingFlags));
  kelp_lib::reportAchievement(kelp_lib::endingAchievement(c.gameFile));
  c.set(world::save::kEndingFlags,
        static_cast<std::int32_t>(flags | kelp_lib::endingFlag(c.gameFile)));
  c.scratchPad_Write();
  c.changeState(S::kTitle);
  c.subState = 0;
  c.menuCursor = 0;
  c.scriptVars[kShowScoreVar] = 0;
  return true;
}

// Runs once: the test in runScene needs mapNo to be kFinalMap1, and the first line here changes
// it.
void secondFinalMap(MyCanvas& c) {
  c.mapNo = kFinalMap2;
  c.Load_Map(kFinalMap2);
  c.scrollX = rightEnd(c);
  world::ObjectRecord& p = scenePlayer(c);
  p.x() += c.scrollX;
  p.y() = 0;
  c.Load_Game();
  c.MakeMap();
  screens::blankScreen(c);
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, 19, 1);
}

// The order matters. flashMode is cleared before the scripts run, so last frame's value does not
// carry over to drawFlash. sceneTiming comes before the scripts and sees the x they left on the
// previous frame. Captions are drawn last, over the flash and the scripted objects.
void runScene(MyCanvas& c) {
  c.flashMode = 0;
  c.ScrollMap();
  setClipToWidth(c.screenGraphics, 240);
  drawScene(c);
  sceneTiming(c);
  screens::runObjectScripts(c);
  world::drawFlash(c, c.screenGraphics);
  c.DrawScript();
  drawCaptions(c);
  if (leaveKey(c)) return;
  if (c.gameState == S::kEnding && c.scriptVars[kFortressEndingOverVar] == 1) {
    c.changeState(S::kStageSelect);
    c.keyLatch = 1;
    c.subState = 0;
  }
  if (c.mapNo == kFinalMap1 && scenePlayer(c).counter() == 1) secondFinalMap(c);
  if (c.scriptVars[kShowScoreVar] == 1 && c.menuCursor == 1) screens::drawEndingScore(c);
}

}  // namespace

namespace screens {

void drawEndingScore(MyCanvas& c) {
  c.XCString(c.screenGraphics, 62, 144, vantor::String(c.textLines[kScoreLine].c_str()));
  int digits[8] = {};
  // A negative score is shown as 0.
  int rest = std::max(c.score, 0);
  for (int i = 7; i >= 0; --i) {
    digits[i] = rest % 10;
    rest /= 10;
  }
  bool leading = true;
  for (int i = 0; i < 8; ++i) {
    // Leading zeros are skipped but their places are kept, so the number is right-aligned: 1400
    // starts at i = 4, x 116 + 32 = 148. The i < 7 test keeps the last digit, so a score of 0
    // shows one zero at x 172.
    if (leading && digits[i] == 0 && i < 7) continue;
    leading = false;
    c.GP(c.screenGraphics, 1, 8, 8, 116 + 8 * i, 144, 27 + digits[i]);
  }
}

}  // namespace screens

void MyCanvas::Loop_Ending() {
  if (subState == 0) {
    enterEnding(*this);
    return;
  }
  if (gameState == S::kEnding || gameState == S::kFinalEnding) {
    runScene(*this);
  } else {
    screens::runStill(*this);
  }
}
