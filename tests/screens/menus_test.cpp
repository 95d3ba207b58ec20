// The screens over play on a canvas without a pack: the options screen's ways back and its
// saved values, the weapon menu's OK, cancel and tank, and the endings' ways out.
#include <cstdint>

#include "input/desktop_input.h"
#include "platform/host/bridge.h"
#include "screens/canvas_fixture.h"
#include "world/player/player_numbers.h"
#include "world/record/save_layout.h"

namespace screens_test {
namespace {

namespace S = world::state;

// Tests set the canvas fields directly and run one frame per Repaint. A subState of 0 makes the
// next frame enter the screen, and 1 means it is running.
class Menus : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    makeCanvas();
    canvas->keyInput.reset(0);
  }
  // One press of `code` seen by one frame of the state, then the release seen by the next.
  void tap(int code) {
    // The second frame sees no key held, which frees the latch so that the next tap counts as a
    // new press.
    press(code);
    canvas->Repaint();
    release(code);
    canvas->Repaint();
  }
  // As the play loop's option button opens the options screen.
  void openOptionsFrom(int playState, int map, int scroll) {
    // Map and scroll must be in place before the entering frame, which remembers the map in
    // savedMapNo and puts the panel's map 196 in its place.
    canvas->mapNo = map;
    canvas->scrollX = scroll;
    canvas->optionsReturnState = playState;
    canvas->prevState = playState;
    canvas->gameState = S::kOptions;
    canvas->pickCursor = 0;
    canvas->subState = 0;
    // The latch stands for the button that opened the screen being still down. It is cleared after
    // the entering frame so the caller's first tap acts.
    canvas->keyLatch = 1;
    canvas->keyInput.reset(0);
    canvas->Repaint();
    canvas->keyLatch = 0;
  }
  // As the play loop's menu button opens the weapon menu.
  void openWeaponMenuFrom(int playState, int map) {
    canvas->mapNo = map;
    // Unlike the options, this menu is given no return state of its own; prevState is what leads
    // back to play or the boss battle.
    canvas->prevState = playState;
    canvas->gameState = S::kWeaponMenu;
    canvas->subState = 0;
    canvas->keyLatch = 1;
    canvas->keyInput.reset(0);
    canvas->Repaint();
    canvas->keyLatch = 0;
  }
  // From play with two tanks and `energy` left, the cursor on the tank row and OK pressed:
  // the frame that starts the refill.
  void startTankRefill(int energy) {
    canvas->progressBits = world::save::kUnplayedProgress;
    canvas->tankCount = 2;
    canvas->objects[0].energy() = energy;
    openWeaponMenuFrom(S::kPlay, 30);
    // The cursor is the weapon itself, so up from weapon 0 moves it to the tank row, 14.
    tap(canvas->bindUp);
    // A failed ASSERT returns from this helper only; the calling test would carry on.
    ASSERT_EQ(canvas->weapon, 14);
    press(canvas->keySelect);
    canvas->Repaint();
    // No frame follows the release, so the caller counts the refill's frames from the very first
    // one.
    release(canvas->keySelect);
  }
  // A press that leaves for play: only its own frame runs, so no play frame follows.
  void leave(int code) {
    press(code);
    canvas->Repaint();
    release(code);
  }
  // The host answers that a controller which rumbles is (or is not) present.
  static void setRumble(bool present) {
    // The bridge is one shared instance, so what is defined here outlasts the canvas until it is
    // removed.
    host::Bridge& bridge = host::Bridge::instance();
    if (!present) {
      bridge.removeStatic(host::kActivityClass, "isVibrator", "()Z");
      return;
    }
    bridge.defineStatic(host::kActivityClass, "isVibrator", "()Z",
                        [](const std::vector<host::Arg>&) { return 1; });
  }
  void TearDown() override {
    // Takes the answer back so that later tests start without a vibrator, which their row counts
    // rely on.
    setRumble(false);
    CanvasTest::TearDown();
  }
  void down(int times) {
    for (int i = 0; i < times; ++i) tap(canvas->bindDown);
  }
};

TEST_F(Menus, OptionsOpenedFromPlayGoBackToTheVeryStateThatOpenedThem) {
  for (int playState : {S::kPlay, S::kBossBattle, S::kBossDestroyed}) {
    openOptionsFrom(playState, 12, 96);
    EXPECT_EQ(canvas->mapNo, 196) << playState;
    EXPECT_EQ(canvas->savedMapNo, 12);
    EXPECT_EQ(canvas->optionRowCount, 8) << "no vibrator in a test";
    // One frame only: a frame of play after it could change the state and scroll checked below.
    leave(canvas->keyBack);
    EXPECT_EQ(canvas->gameState, playState);
    EXPECT_EQ(canvas->prevState, S::kOptions);
    EXPECT_EQ(canvas->mapNo, 12);
    EXPECT_EQ(canvas->scrollX, 96);
    EXPECT_EQ(canvas->subState, 1) << "play goes on without entering again";
    // Mode 2 is play's game pad; the options must hand it back on leaving.
    EXPECT_EQ(canvas->virtualPad.padMode, 2);
  }
}

TEST_F(Menus, OptionsFromTheTitleReturnToTheTitle) {
  // Must come before the screen opens, since the row count is already settled after the entering
  // frame.
  setRumble(true);
  openOptionsFrom(S::kTitle, 0, 0);
  EXPECT_EQ(canvas->vibratorAvailable, 1);
  EXPECT_EQ(canvas->optionRowCount, 7) << "the six settings and CONTROLS";
  press(canvas->keyBack);
  canvas->Repaint();
  EXPECT_EQ(canvas->gameState, S::kTitle);
  EXPECT_EQ(canvas->subState, 0) << "the title enters again";
}

TEST_F(Menus, KeyConfigAndBackKeepThePlayMapRememberedBefore) {
  openOptionsFrom(S::kPlay, 12, 96);
  // KEY CONFIG is row 4 only while the vibration row is absent; with it, four steps would end on
  // SPEED.
  down(4);  // SOUND, AUTO CHARGE, ATTACK, SPEED, KEY CONFIG
  tap(canvas->keySelect);
  ASSERT_EQ(canvas->gameState, S::kKeyConfig);
  tap(canvas->keyBack);  // the chooser enters on this frame, leaves on the next press
  tap(canvas->keyBack);
  ASSERT_EQ(canvas->gameState, S::kOptions);
  canvas->Repaint();
  EXPECT_EQ(canvas->mapNo, 196);
  // Coming back from the key screen enters the options again. Remembering the current map a second
  // time would replace 12 with a panel map, and back would then lead play to the wrong map.
  EXPECT_EQ(canvas->savedMapNo, 12) << "the panel map is not remembered over the play map";
  leave(canvas->keyBack);
  EXPECT_EQ(canvas->gameState, S::kPlay);
  EXPECT_EQ(canvas->mapNo, 12);
  EXPECT_EQ(canvas->scrollX, 96);
}

TEST_F(Menus, EveryValueRowIsSavedAtOnce) {
  openOptionsFrom(S::kPlay, 12, 0);
  canvas->volumeLevel = 5;
  tap(canvas->bindRight);
  EXPECT_EQ(canvas->volumeLevel, 0) << "5 and right gives OFF";
  // The record keeps an int in four bytes, highest first, so a small value shows in the byte at
  // offset + 3.
  EXPECT_EQ(savedFile()[world::save::kVolumeLevel + 3], 0);
  tap(canvas->bindLeft);
  EXPECT_EQ(canvas->volumeLevel, 5) << "OFF and left gives 5";
  EXPECT_EQ(savedFile()[world::save::kVolumeLevel + 3], 5);
  // The fields are references, so the loop sees the canvas values as they change. The entries
  // follow the screen's row order below SOUND, because the loop moves down one row per entry.
  const struct {
    std::int32_t& field;
    int offset;
  } rows[] = {{canvas->chargeMode, world::save::kChargeMode},
              {canvas->autoFire, world::save::kAutoFire},
              {canvas->speedMode, world::save::kSpeedMode}};
  for (const auto& row : rows) {
    down(1);
    // Worked out before the tap, since row.field changes with it: 0 becomes 1 and anything else
    // becomes 0.
    const std::int32_t after = row.field == 0 ? 1 : 0;
    tap(canvas->keySelect);
    EXPECT_EQ(row.field, after) << row.offset;
    EXPECT_EQ(canvas->get(row.offset), after) << row.offset;
    EXPECT_EQ(savedFile()[std::size_t(row.offset + 3)], after) << row.offset;
  }
  setRumble(true);
  // Opening again puts the cursor back on row 0 and counts the rows anew, so one step down now
  // reaches the vibration row instead of AUTO CHARGE.
  openOptionsFrom(S::kPlay, 12, 0);
  EXPECT_EQ(canvas->optionRowCount, 9) << "a controller that rumbles was plugged in meanwhile";
  down(1);
  tap(canvas->bindRight);
  EXPECT_EQ(canvas->vibrationOff, 1);
  EXPECT_EQ(savedFile()[world::save::kVibrationOff + 3], 1);
}

// The saved volume is outside input: a level no table has steps as OFF does, and nothing
// steps past the ends of the int range. The rows just inside the levels keep their wrap.
TEST_F(Menus, TheSavedVolumeStepsWithinItsLevels) {
  // A level outside 0..5 counts as 0 first: 6 and right gives 1, -1 and left gives 5. INT32_MAX
  // and right, or INT32_MIN and left, would overflow if the step were taken before the check.
  const struct {
    std::int32_t saved;
    bool right;
    std::int32_t after;
  } rows[] = {{0, true, 1},         {0, false, 5},         {5, true, 0},
              {5, false, 4},        {6, true, 1},          {-1, false, 5},
              {INT32_MAX, true, 1}, {INT32_MAX, false, 5}, {INT32_MIN, false, 5},
              {INT32_MIN, true, 1}};
  for (const auto& row : rows) {
    openOptionsFrom(S::kPlay, 12, 0);
    // Written after opening, so the tap is the first step taken from this level.
    canvas->volumeLevel = row.saved;
    tap(row.right ? canvas->bindRight : canvas->bindLeft);
    EXPECT_EQ(canvas->volumeLevel, row.after) << row.saved << (row.right ? " right" : " left");
    EXPECT_EQ(canvas->get(world::save::kVolumeLevel), row.after) << row.saved;
  }
}

TEST_F(Menus, UpFromTheFirstRowGoesToTheLastAndDownComesBack) {
  openOptionsFrom(S::kPlay, 12, 0);
  // Eight rows are numbered 0 to 7, so up from 0 lands on 7 and down from 7 returns to 0.
  tap(canvas->bindUp);
  EXPECT_EQ(canvas->pickCursor, 7) << "TITLE, the last of eight rows";
  tap(canvas->bindDown);
  EXPECT_EQ(canvas->pickCursor, 0);
}

TEST_F(Menus, StageSelectAndTitleFromPlay) {
  openOptionsFrom(S::kPlay, 12, 0);
  down(6);  // past KEY CONFIG and CONTROLS
  tap(canvas->keySelect);
  EXPECT_EQ(canvas->gameState, S::kStageSelect);
  EXPECT_EQ(canvas->stageCursor, 4);
  EXPECT_EQ(canvas->pickCursor, 0);

  openOptionsFrom(S::kPlay, 12, 0);
  // 1 is score mode. STAGE SELECT keeps its row there but OK on it does nothing, so one more step
  // down still reaches TITLE.
  canvas->menuCursor = 1;
  down(6);
  tap(canvas->keySelect);
  EXPECT_EQ(canvas->gameState, S::kOptions) << "no stage select in score mode";
  down(1);
  tap(canvas->keySelect);
  EXPECT_EQ(canvas->gameState, S::kTitle);
  EXPECT_EQ(canvas->menuCursor, 0);
}

TEST_F(Menus, ControlsOpensTheCardWhosePagesTurnAndOkOrBackCloses) {
  openOptionsFrom(S::kPlay, 12, 0);
  down(5);  // SOUND, AUTO CHARGE, ATTACK, SPEED, KEY CONFIG, CONTROLS
  tap(canvas->keySelect);
  ASSERT_EQ(canvas->subState, 3) << "the card";
  // While the card is open screenTimer holds the page, 0 or 1, so a step either way turns to the
  // other page.
  EXPECT_EQ(canvas->screenTimer, 0) << "the keyboard first";
  tap(canvas->bindRight);
  EXPECT_EQ(canvas->screenTimer, 1);
  tap(canvas->bindRight);
  EXPECT_EQ(canvas->screenTimer, 0) << "two pages, round";
  tap(canvas->bindLeft);
  EXPECT_EQ(canvas->screenTimer, 1);
  tap(canvas->bindUp);
  EXPECT_EQ(canvas->pickCursor, 5) << "up and down do nothing on the card";
  for (int close : {canvas->keySelect, canvas->keyBack}) {
    tap(close);
    EXPECT_EQ(canvas->subState, 1) << close;
    EXPECT_EQ(canvas->gameState, S::kOptions) << "back closes the card, not the options";
    EXPECT_EQ(canvas->pickCursor, 5);
    tap(canvas->keySelect);
    // Opens the card again so that the next closing key has one to close.
    ASSERT_EQ(canvas->subState, 3);
  }
}

TEST_F(Menus, TitleInTheBossRushLeadsToTheContinueScreenOnTheRestartMap) {
  canvas->gameFile = 2;
  // The restart entry is one above the map it leads to: 170 here becomes savedMapNo 169 below.
  // Opening the options on map 170 would by itself have left 170 there.
  canvas->mapTrailer[2] = 170;
  openOptionsFrom(S::kBossBattle, 170, 0);
  // Nine rows less vibration and STAGE SELECT. TITLE is then the last, row 6, and a single up
  // reaches it.
  EXPECT_EQ(canvas->optionRowCount, 7);
  tap(canvas->bindUp);
  tap(canvas->keySelect);
  EXPECT_EQ(canvas->gameState, S::kContinue);
  EXPECT_EQ(canvas->savedMapNo, 169) << "the continue screen keeps the restart map";
  EXPECT_EQ(canvas->stageCursor, 0);
}

TEST_F(Menus, WeaponMenuCancelRestoresTheWeaponInUseAndOkKeepsTheNewOne) {
  canvas->progressBits = world::save::kUnplayedProgress;  // weapons 0 and 5, the tank row
  // Set before the menu opens, because entering copies the weapon in use to lossCounter. Cancel
  // restores it from there and the counter goes back to 0.
  canvas->weapon = 5;
  openWeaponMenuFrom(S::kBossBattle, 30);
  EXPECT_EQ(canvas->mapNo, 183);
  EXPECT_EQ(canvas->lossCounter, 5);
  tap(canvas->bindLeft);
  EXPECT_EQ(canvas->weapon, 0) << "the cursor is the weapon";
  leave(canvas->keyBack);
  EXPECT_EQ(canvas->gameState, S::kBossBattle);
  EXPECT_EQ(canvas->prevState, S::kWeaponMenu);
  EXPECT_EQ(canvas->weapon, 5);
  EXPECT_EQ(canvas->mapNo, 30);
  EXPECT_EQ(canvas->lossCounter, 0);

  openWeaponMenuFrom(S::kPlay, 30);
  tap(canvas->bindRight);
  EXPECT_EQ(canvas->weapon, 14);
  tap(canvas->bindRight);
  EXPECT_EQ(canvas->weapon, 0);
  // The shot button confirms like OK, so weapon 0 stays although the menu was opened with 5.
  leave(canvas->bindShot);
  EXPECT_EQ(canvas->gameState, S::kPlay);
  EXPECT_EQ(canvas->weapon, 0);
  EXPECT_EQ(canvas->pickCursor, 0);
}

TEST_F(Menus, TheDescriptionIsAbsentForThreeFramesAfterAMove) {
  canvas->progressBits = world::save::kUnplayedProgress;
  openWeaponMenuFrom(S::kPlay, 30);
  // 4 is the resting value. A move sets it to 0 and it climbs by one a frame.
  EXPECT_EQ(canvas->descDelay, 4);
  press(canvas->bindRight);
  canvas->Repaint();
  EXPECT_EQ(canvas->descDelay, 0);
  release(canvas->bindRight);
  int shownOn = 0;
  for (int frame = 1; frame <= 5 && shownOn == 0; ++frame) {
    // Read before the frame is run: the loop meets 0, 1, 2 and then 3 on its fourth pass. The
    // limit of five passes ends the loop with shownOn at 0 if the value is never met.
    if (canvas->descDelay == 3) shownOn = frame;
    canvas->Repaint();
  }
  EXPECT_EQ(shownOn, 4) << "drawn again on the fourth frame after the move";
}

// The refill's last frame reads the keys: with none held the latch of the OK that began
// the refill is let go, so the first press after the panel is drawn again acts.
TEST_F(Menus, TheRefillsLastFrameReadsTheKeys) {
  // One unit short of full: the next frame fills the bar, and the one after finds it full and ends
  // the refill.
  startTankRefill(27);
  ASSERT_EQ(canvas->subState, 2);
  canvas->Repaint();
  ASSERT_EQ(canvas->objects[0].energy(), world::player::kFullEnergy);
  canvas->Repaint();
  ASSERT_EQ(canvas->subState, 1);
  EXPECT_EQ(canvas->keyLatch, 0);
  canvas->Repaint();
  leave(canvas->keyBack);
  EXPECT_EQ(canvas->gameState, S::kPlay) << "the first press after the refill leaves";
}

TEST_F(Menus, TheTankRefillsOneUnitAFrame) {
  startTankRefill(25);
  // The tank is spent on the frame that starts the refill, while the energy first rises on the
  // frame after, from 25 to 26.
  EXPECT_EQ(canvas->tankCount, 1);
  EXPECT_EQ(canvas->subState, 2);
  for (int e = 26; e <= world::player::kFullEnergy; ++e) {
    canvas->Repaint();
    EXPECT_EQ(canvas->objects[0].energy(), e);
  }
  // Filling the last unit does not end the refill; it takes this further frame.
  canvas->Repaint();
  EXPECT_EQ(canvas->subState, 1);
  EXPECT_EQ(canvas->initDelay, 1) << "the panel is drawn again";
  canvas->Repaint();
  EXPECT_EQ(canvas->initDelay, 0);
  // The cursor is still on the tank row, so this OK asks for another refill.
  tap(canvas->keySelect);
  EXPECT_EQ(canvas->tankCount, 1) << "a full bar uses no tank";
  EXPECT_EQ(canvas->gameState, S::kWeaponMenu);
}

class Endings : public Menus {
 protected:
  // Enters the scene with the latch set, then runs a frame with OK down. The key is left held, so
  // a test that needs a fresh press must release it first.
  void enter(int state) {
    canvas->gameState = state;
    canvas->subState = 0;
    canvas->keyLatch = 1;
    canvas->Repaint();
    canvas->keyInput.reset(0);
    press(canvas->keySelect);  // still held from play
    canvas->Repaint();
  }
};

TEST_F(Endings, TheFinalEndingStoresTheFlagOfItsFileAndGoesToTheTitle) {
  struct Case {
    int gameFile;
    std::int32_t before, after;
  };
  // File 0 owns the flag 0x01 and file 1 the flag 0x10, added to what is stored: file 1 turns 0x01
  // into 0x11, and a flag already set stays as it is.
  const Case cases[] = {{0, 0, 0x01}, {1, 0x01, 0x11}, {1, 0x10, 0x10}, {0, 0x11, 0x11}};
  for (const Case& c : cases) {
    canvas->gameFile = c.gameFile;
    canvas->set(world::save::kEndingFlags, c.before);
    // Set beforehand so that the check for 0 shows leaving the scene clears it.
    canvas->scriptVars[169] = 1;
    enter(S::kFinalEnding);
    EXPECT_EQ(canvas->gameState, S::kFinalEnding) << "a key held on entry does nothing";
    EXPECT_EQ(canvas->get(world::save::kEndingFlags), c.before);
    release(canvas->keySelect);
    // This frame sees no key and frees the latch; without it the tap below would still count as
    // the key held from play.
    canvas->Repaint();
    tap(canvas->keySelect);
    EXPECT_EQ(canvas->gameState, S::kTitle);
    EXPECT_EQ(canvas->prevState, S::kFinalEnding);
    EXPECT_EQ(canvas->menuCursor, 0);
    EXPECT_EQ(canvas->scriptVars[169], 0);
    EXPECT_EQ(canvas->get(world::save::kEndingFlags), c.after) << c.gameFile << " " << c.before;
    EXPECT_EQ(savedFile()[world::save::kEndingFlags + 3], c.after);
  }
}

// Through the whole frame, pad included: play's game pad holds the key into the scene, whose
// menu pad has no shot button of its own.
TEST_F(Endings, OkOrAShotTapLeavesASceneOnceTheKeyHeldFromPlayIsLetGo) {
  struct Row {
    const char* name;
    int scene;
    input::PadRole key;
    int after;
  };
  const Row rows[] = {
      {"OK in the final ending", S::kFinalEnding, input::PadRole::Ok, S::kTitle},
      {"shot in the final ending", S::kFinalEnding, input::PadRole::Shot, S::kTitle},
      {"shot in the keep scene", S::kEnding, input::PadRole::Shot, S::kStageSelect},
      {"OK in the keep scene", S::kEnding, input::PadRole::Ok, S::kStageSelect},
  };
  input::DesktopInput& keys = input::DesktopInput::instance();
  for (const Row& r : rows) {
    canvas->virtualPad.set(2);
    keys.setScriptButton(r.key, true);
    frame();
    canvas->gameState = r.scene;
    canvas->subState = 0;
    canvas->keyLatch = 1;
    // Several frames, so that a latch dropped by the scene's own entry or by the change of pad
    // would show as leaving early.
    for (int f = 0; f < 4; ++f) frame();
    EXPECT_EQ(canvas->gameState, r.scene) << r.name << ": the key held from play left";
    keys.setScriptButton(r.key, false);
    frame();
    EXPECT_EQ(canvas->gameState, r.scene) << r.name;
    keys.setScriptButton(r.key, true);
    frame();
    keys.setScriptButton(r.key, false);
    frame();
    EXPECT_EQ(canvas->gameState, r.after) << r.name << ": a tap did not leave";
    EXPECT_EQ(canvas->prevState, r.scene) << r.name;
  }
  // The input instance is shared, so a button still down would reach the tests that follow.
  keys.resetAll();
}

TEST_F(Endings, TheFortressEndingSetsItsStageAndLeavesWhenTheScriptsSaySo) {
  enter(S::kEnding);
  EXPECT_EQ(canvas->mapNo, 187);
  EXPECT_EQ(canvas->stage, 36);
  // OK is still held from enter, so it is the script variable that ends the scene and not a key.
  // The latch checked below keeps that held key from acting on the stage select.
  canvas->scriptVars[160] = 1;
  canvas->Repaint();
  EXPECT_EQ(canvas->gameState, S::kStageSelect);
  EXPECT_EQ(canvas->prevState, S::kEnding);
  EXPECT_EQ(canvas->keyLatch, 1);
}

TEST_F(Endings, StillPicturesStayUntilAScriptMovesOn) {
  for (int state :
       {S::kEndingPhase1, S::kEndingPhase2, S::kEndingPhase3, S::kEndingPhase4, S::kEndingPhase5}) {
    enter(state);
    // Lets go of the key held by enter, so the tap that follows is a fresh press and the still is
    // shown to ignore even that.
    release(canvas->keySelect);
    tap(canvas->keySelect);
    EXPECT_EQ(canvas->gameState, state);
    EXPECT_EQ(canvas->subState, 1);
  }
}

}  // namespace
}  // namespace screens_test
