/*
 * Runs the title screen, one frame per Loop_Title call: entry, menus, exit dialog, cards and the
 * idle demo. subState holds the phase: 0 enters, 10 is the top menu, 100 the choice of file, 200
 * the choice between a new game and the saved one, and kTitleDemoPhase and up the demo. A set
 * titleOverlay takes the frame before the menus are drawn or read. The menus, the dialog and the
 * cards share menuCursor for the row and keyLatch, which allows one action a press, so a hand-over
 * between them has to leave both in a fitting state.
 */
#include "screens/title.h"

#include "device/achievements.h"
#include "device/google_play_games_manager.h"
#include "device/lib_device_system.h"
#include "handset/graphics_helpers.h"
#include "input/lib_multi_input.h"
#include "screens/title_cards.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/record/save_layout.h"
#include "world/state_codes.h"

namespace {

constexpr int kMenuSound = 27;
constexpr int kStartSound = 28;
constexpr int kTitleMusic = 3;
// At the 15 frames a second that enterTitle sets, 120 frames are 8 seconds.
constexpr int kIdleFramesBeforeDemo = 120;

void menuSound(MyCanvas& c, int number) {
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, number, 1);
}

vantor::String textLine(MyCanvas& c, int k) { return vantor::String(c.textLines[k].c_str()); }

// A score left waiting in the save goes into its records table once; -1 is none.
void enterPendingRecord(MyCanvas& c, int slot, void (world::GameRecord::*enter)(int)) {
  const std::int32_t value = c.get(slot);
  if (value <= 0) return;
  (c.*enter)(value);
  // Cleared and written out at once, so the same score is not entered again at the next title
  // entry or the next start.
  c.set(slot, 0);
  c.scratchPad_Write();
}

void composeBackground(MyCanvas& c) {
  GraphicsEx* g = c.layerGraphics[0];
  if (g == nullptr) return;
  g->setColor(0);
  g->setClip(0, 0, 256, 240);
  g->fillRect(0, 0, 256, 240);
  g->drawImage(c.images[0], 80, 80, 36, 28, 112, 0, GraphicsBrew::AnchorTopLeft);
  c.XCString2(*g, 24, 216, textLine(c, 16));
  c.XCString2(*g, 24, 226, textLine(c, 15));
  c.GrPtn2(*g, 1, 8, 8, 23, 216, 240);
  g->updateRender();
}

void enterTitle(MyCanvas& c) {
  c.stageCursor = 0;
  c.FlagInit();
  c.keyInput.reset(3);
  canvas_sound::mStop(c.soundPlayer, c.volumeLevel, 0);
  c.soundPlayer.playBGM(kTitleMusic, 1);
  enterPendingRecord(c, world::save::kPendingScore2, &world::GameRecord::hiscore2);
  enterPendingRecord(c, world::save::kPendingScore, &world::GameRecord::hiscore);
  for (int n = 7; n <= 21; ++n) c.images[n].reset();
  for (int n = 24; n <= 39; ++n) c.images[n].reset();
  for (int n : {43, 44, 45, 46, 50}) c.images[n].reset();
  c.lives = world::save::kDefaultLives;
  c.lossCounter = 0;
  c.menuCursor = 0;
  composeBackground(c);
  // Past 0, so the next frame does not enter again and stop and restart the music.
  c.subState = 10;
  c.setFps(15);
  c.screenTimer = 0;
  c.frameSkip = 0;
  screens::showTitlePicture(c, true);
  c.virtualPad.enableAchiveButton(true);
}

bool fileHasPlayed(MyCanvas& c, int progressSlot, int tanksSlot) {
  return c.get(progressSlot) != world::save::kUnplayedProgress || c.get(tanksSlot) != 0;
}

// Set when a game starts: whether this game file has reached the final ending, so that the
// pack's scripts can open what a finished game unlocks (the boss rush).
constexpr int kGameFinishedVar = 90;

// Callers put score, tankCount and progressBits in place first; this part does what a new and a
// continued game have in common. With subState and selectMode at 0 the stage select begins with
// its entry phase on the boss grid.
void startGame(MyCanvas& c) {
  const auto endings = std::uint32_t(c.get(world::save::kEndingFlags));
  c.scriptVars[kGameFinishedVar] = (endings & kelp_lib::endingFlag(c.gameFile)) != 0 ? 1 : 0;
  screens::speedHintGiven(c);
  c.changeState(world::state::kStageSelect);
  c.subState = 0;
  c.selectMode = 0;
  menuSound(c, kStartSound);
  c.frameSkip = 0;
  // Loop_Title drops pictures 43 and 44 at the top of each turn, so they are read here, after
  // that, and are not dropped again this turn.
  c.readGrp(43);
  c.readGrp(44);
  screens::showTitlePicture(c, false);
  c.virtualPad.enableAchiveButton(false);
}

void startNewGame(MyCanvas& c) {
  c.menuCursor = 10;
  c.score = 0;
  c.tankCount = 0;
  c.progressBits = world::save::kUnplayedProgress;
  startGame(c);
}

bool chosenFileHasPlayed(MyCanvas& c) {
  return c.gameFile == 0 ? fileHasPlayed(c, world::save::kProgressA, world::save::kTanksA)
                         : fileHasPlayed(c, world::save::kProgressB, world::save::kTanksB);
}

void chooseRow(MyCanvas& c) {
  // Phase and row make one number, with room for rows 0 and 1: phase 200, row 1 is 401.
  switch (c.subState * 2 + c.menuCursor) {
    case 10 * 2 + 0:
      c.subState = 100;
      menuSound(c, kMenuSound);
      c.virtualPad.set(1);
      c.virtualPad.back_disp(true, 0x80000);
      // The flag goes up before the call, so coming back to this menu does not start a second
      // report.
      if (c.achievementSyncStarted == 0) {
        c.achievementSyncStarted = 1;
        screens::startAchievementResync({std::uint32_t(c.get(world::save::kProgressA)),
                                         std::uint32_t(c.get(world::save::kProgressB)),
                                         std::uint32_t(c.get(world::save::kEndingFlags))});
      }
      return;
    case 10 * 2 + 1:
      screens::speedHintGiven(c);
      c.optionsReturnState = world::state::kTitle;
      c.changeState(world::state::kOptions);
      c.subState = 0;
      menuSound(c, kStartSound);
      c.virtualPad.set(1);
      c.virtualPad.back_disp(true, 0x80000);
      screens::showTitlePicture(c, false);
      return;
    case 100 * 2 + 0:
      c.gameFile = 0;
      c.subState = 200;
      // The cursor opens on the saved game (row 1) when the file has been played and on the new
      // game (row 0) when not.
      c.menuCursor = fileHasPlayed(c, world::save::kProgressA, world::save::kTanksA) ? 1 : 0;
      menuSound(c, kMenuSound);
      screens::openFileCardOnce(c, 0);
      return;
    case 100 * 2 + 1:
      c.gameFile = 1;
      c.subState = 200;
      c.menuCursor = fileHasPlayed(c, world::save::kProgressB, world::save::kTanksB) ? 1 : 0;
      menuSound(c, kMenuSound);
      screens::openFileCardOnce(c, 1);
      return;
    case 200 * 2 + 0:
      // A played file asks first through the card; an unplayed one has nothing to lose and starts
      // at once.
      if (chosenFileHasPlayed(c)) {
        menuSound(c, kMenuSound);
        screens::openNewGameCard(c);
      } else {
        startNewGame(c);
      }
      return;
    case 200 * 2 + 1:
      c.menuCursor = 11;
      if (c.gameFile == 0) {
        c.progressBits = std::uint32_t(c.get(world::save::kProgressA));
        c.tankCount = c.get(world::save::kTanksA);
      } else {
        c.progressBits = std::uint32_t(c.get(world::save::kProgressB));
        c.tankCount = c.get(world::save::kTanksB);
        // Lives are loaded for file B only; file A keeps the default enterTitle set. A negative
        // slot gives the default, while a stored 0 is taken as 0.
        const std::int32_t lives = c.get(world::save::kLivesB);
        c.lives = lives < 0 ? world::save::kDefaultLives : lives;
      }
      c.score = 0;
      startGame(c);
      return;
    default:
      return;
  }
}

// Back from a menu. True when the frame ends here (the exit dialog has just opened).
bool menuBack(MyCanvas& c) {
  kelp_lib::Lib_MultiInput* in = kelp_lib::Lib_MultiInput::getInstance();
  bool endFrame = false;
  if (c.keyLatch == 0) {
    c.keyLatch = 1;
    c.keyInput.reset(3);
    menuSound(c, kMenuSound);
    // One level a press: 200 goes to 100, 100 to 10, and 10 opens the exit dialog, which
    // Loop_Title finds by titleOverlay 11.
    if (c.subState == 100) {
      c.menuCursor = 0;
      c.subState = 10;
      c.virtualPad.back_disp(false, 0);
    } else if (c.subState == 200) {
      c.menuCursor = 0;
      c.subState = 100;
    } else if (c.subState == 10) {
      c.virtualPad.enableAchiveButton(false);
      c.titleOverlay = 11;
      canvas_sound::mStop(c.soundPlayer, c.volumeLevel, 0);
      c.menuCursor = 0;
      c.virtualPad.back_disp(true, 0x80000);
      endFrame = true;
    }
  }
  // Cleared even when the latch refused the press: left set, it would send menuKeys here again and
  // again, and the branch that frees the latch would not be reached.
  in->backKeyPressed = 0;
  return endFrame;
}

void moveCursor(MyCanvas& c, int step) {
  if (c.keyLatch == 0) {
    c.keyLatch = 1;
    menuSound(c, kMenuSound);
    c.menuCursor += step;
    if (c.menuCursor < 0) c.menuCursor = 1;
    if (c.menuCursor > 1) c.menuCursor = 0;
  }
  // Outside the latch test, so a key held down also keeps the idle count at 0.
  c.animPhase = 0;
}

// True when the frame ends here.
bool menuKeys(MyCanvas& c) {
  if (c.subState == 0) return false;
  // GetKey gives 0 while a key is down.
  if (c.GetKey(c.keyBack) == 0 || kelp_lib::Lib_MultiInput::getInstance()->backKeyPressed != 0)
    return menuBack(c);
  if (c.GetKey(c.keyUp) == 0) {
    moveCursor(c, -1);
  } else if (c.GetKey(c.keyDown) == 0) {
    moveCursor(c, 1);
  } else if (c.GetKey(c.keySelect) == 0) {
    if (c.keyLatch == 0) {
      c.keyLatch = 1;
      c.keyInput.reset(3);
      chooseRow(c);
    }
    c.animPhase = 0;
  } else {
    c.keyLatch = 0;
  }
  return false;
}

struct MenuLines {
  int phase;
  int first;
  int second;
};

constexpr MenuLines kMenuLines[] = {{10, 3, 5}, {100, 6, 7}, {200, 8, 9}};

void drawMenu(MyCanvas& c) {
  for (const MenuLines& menu : kMenuLines) {
    if (menu.phase != c.subState) continue;
    c.XCString(c.screenGraphics, 40, 128, textLine(c, menu.first));
    c.XCString(c.screenGraphics, 40, 148, textLine(c, menu.second));
  }
  if (c.menuCursor == 0) c.GP(c.screenGraphics, 1, 8, 8, 20, 128, 243);
  if (c.menuCursor == 1) c.GP(c.screenGraphics, 1, 8, 8, 20, 148, 243);
  // The hint points at the top menu's OPTION row; the file menus have none.
  if (c.subState == 10) screens::drawSpeedHint(c);
}

void closeExitDialog(MyCanvas& c) {
  c.keyInput.reset(3);
  c.menuCursor = 0;
  c.titleOverlay = 0;
  c.virtualPad.back_disp(false, 0);
  // menuBack stopped the music when it opened the dialog.
  c.soundPlayer.playBGM(kTitleMusic, 1);
  c.keyLatch = 0;
  c.virtualPad.enableAchiveButton(true);
}

void exitDialog(MyCanvas& c) {
  GraphicsBrew& g = c.screenGraphics;
  g.setColor(0xFFFFFF);
  g.fillRect(47, 89, 146, 82);
  g.setColor(0);
  g.fillRect(48, 90, 144, 80);
  g.setColor(0xFFFFFF);
  g.drawString("END APPLICATION?", 0, 114, 0, 12);
  g.drawString("YES", 64, 134, 0, 12);
  g.drawString("N O", 64, 151, 0, 12);
  c.GP(g, 1, 8, 8, 86, c.menuCursor == 0 ? 129 : 146, 243);

  const bool select = c.GetKey(c.keySelect) == 0;
  const bool back = c.GetKey(c.keyBack) == 0;
  if (c.GetKey(c.keyUp) == 0 || c.GetKey(c.keyDown) == 0) {
    if (c.keyLatch != 0) return;
    c.keyLatch = 1;
    menuSound(c, kMenuSound);
    // Two rows: up and down both move to the other one.
    c.menuCursor = c.menuCursor == 0 ? 1 : 0;
  } else if (!select && !back) {
    c.keyLatch = 0;
  } else if (c.keyLatch == 0) {
    c.keyLatch = 1;
    menuSound(c, kMenuSound);
    // Back closes the dialog even with YES marked; only OK on YES ends the application.
    if (!back && c.menuCursor == 0) {
      kelp_lib::Lib_DeviceSystem::ApplicationEnd();
    } else {
      closeExitDialog(c);
    }
  }
}

}  // namespace

namespace screens {

void showTitlePicture(MyCanvas& canvas, bool shown) {
  if (canvas.titleSprite && canvas.titleSprite->sprite != nullptr)
    canvas.titleSprite->sprite->setVisible(shown);
}

}  // namespace screens

void MyCanvas::Loop_Title() {
  if (get(world::save::kSignedIn) == 0 &&
      kelp_lib::GooglePlayGamesManager::activityResultCode() != 255) {
    set(world::save::kSignedIn, 1);
    scratchPad_Write();
  }
  if (isPushAnyKey() == 0) animPhase = 0;

  screenGraphics.setColor(0);
  screenGraphics.fillRect(0, 0, 240, 240);
  screenGraphics.trimming(0);
  images[43].reset();
  images[44].reset();
  readGrp(45);
  readGrp(46);

  // The start and the first demo frame share one turn, so the second test reads subState again
  // after the start.
  if (subState == world::state::kTitleDemoPhase) screens::startTitleDemo(*this);
  if (subState >= world::state::kTitleDemoPhase) {
    screens::runTitleDemoFrame(*this);
    return;
  }
  if (subState == 0) enterTitle(*this);

  setClipToWidth(screenGraphics, 256);
  drawImageTopLeft(screenGraphics, images[51], -8, 0);
  // Each overlay returns before drawMenu and menuKeys, so the menu below gets no keys and the idle
  // count stands still.
  if (titleOverlay == 11) {
    exitDialog(*this);
    return;
  }
  if (titleOverlay == screens::kFileCard) {
    screens::runFileCard(*this);
    return;
  }
  if (titleOverlay == screens::kNewGameCard) {
    screens::runNewGameCard(*this, startNewGame);
    return;
  }
  drawMenu(*this);
  setClipToWidth(screenGraphics, 240);
  if (menuKeys(*this)) return;

  // The count runs on past 120 while the title music plays; the first frame that finds both the
  // count reached and the music over sets the phase, and the next turn starts the demo.
  if (++animPhase >= kIdleFramesBeforeDemo && !soundPlayer.isPlaying())
    subState = world::state::kTitleDemoPhase;
}
