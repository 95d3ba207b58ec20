/*
 * Drives the screens that follow a stage or lead into a boss fight, one Repaint at a time. Each
 * test writes the canvas's fields as play would have left them, enters a state, and reads the
 * fields again once the state has changed. Most go in through open and many leave through
 * holdOkUntilLeft; the round caption and the boss introduction set their states by hand. The frame
 * loops have an upper limit where a screen might never leave, so that a failure ends the test
 * rather than hanging it.
 */
#include <string>
#include <vector>

#include "formats/map_pack.h"
#include "screens/canvas_fixture.h"
#include "screens/screen_steps.h"

namespace screens_test {
namespace {

class AfterStage : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    makeCanvas();
    canvas->keyInput.reset(0);
  }
  // The first Repaint with subState 0 runs the screen's entry, so checks made right after open see
  // what the entry did.
  void open(int state) {
    canvas->gameState = state;
    canvas->prevState = world::state::kPlay;
    canvas->subState = 0;
    canvas->keyLatch = 1;
    canvas->Repaint();
  }
  // Holds OK until the screen has left (the entry pauses the key state for a few frames).
  int holdOkUntilLeft() {
    const int state = canvas->gameState;
    press(canvas->keySelect);
    int frames = 0;
    // Stops after 10 frames; a screen that has not left by then shows up in the caller's check of
    // gameState.
    while (canvas->gameState == state && frames < 10) {
      canvas->Repaint();
      canvas->keyInput.update();
      ++frames;
    }
    release(canvas->keySelect);
    return frames;
  }
};

TEST_F(AfterStage, ContinueRestartsOnTheMapOfTheLoss) {
  canvas->lives = 1;
  canvas->gameFile = 1;
  canvas->menuCursor = 10;
  canvas->stage = 2;
  canvas->mapNo = 38;
  open(world::state::kContinue);
  EXPECT_EQ(canvas->savedMapNo, 38);
  // The entry puts the lost map aside in savedMapNo and shows the screen on map 195; leaving has
  // to bring 38 back.
  EXPECT_EQ(canvas->mapNo, 195);
  EXPECT_EQ(canvas->stageCursor, 0);
  holdOkUntilLeft();
  EXPECT_EQ(canvas->gameState, world::state::kBeamIn);
  EXPECT_EQ(canvas->prevState, world::state::kContinue);
  EXPECT_EQ(canvas->keyLatch, 1);
  EXPECT_EQ(canvas->mapNo, 38);
  EXPECT_EQ(canvas->lives, 1);
}

TEST_F(AfterStage, TheSecondRowGoesToTheStageSelectUnlessMenuCursorIsOne) {
  struct Row {
    int menuCursor;
    int state;
  };
  // With menuCursor 1, down leaves the cursor on row 0, so OK restarts play instead of opening the
  // stage select.
  for (const Row& r : {Row{10, world::state::kStageSelect}, Row{1, world::state::kBeamIn}}) {
    canvas->lives = 2;
    canvas->gameFile = 0;
    canvas->menuCursor = r.menuCursor;
    canvas->mapNo = 20;
    open(world::state::kContinue);
    // Clears the key state left by the entry, so that a single Repaint is enough to take the
    // press.
    canvas->keyInput.reset(0);
    press(canvas->bindDown);
    canvas->Repaint();
    release(canvas->bindDown);
    EXPECT_EQ(canvas->stageCursor, r.menuCursor == 1 ? 0 : 1) << "menuCursor " << r.menuCursor;
    canvas->keyInput.reset(0);
    holdOkUntilLeft();
    EXPECT_EQ(canvas->gameState, r.state) << "menuCursor " << r.menuCursor;
  }
  // Looks at the last row only, the one that restarted.
  EXPECT_EQ(canvas->mapNo, 20) << "the restart is on the map of the loss";
}

TEST_F(AfterStage, GameOverReturnsToTheStageSelectWithTwoLivesAndTheCursorInTheCentre) {
  canvas->lives = -1;
  canvas->gameFile = 1;
  canvas->pickCursor = 5;
  open(world::state::kContinue);
  holdOkUntilLeft();
  EXPECT_EQ(canvas->gameState, world::state::kStageSelect);
  EXPECT_EQ(canvas->prevState, world::state::kContinue);
  EXPECT_EQ(canvas->lives, 2);
  EXPECT_EQ(canvas->stageCursor, 4);
  EXPECT_EQ(canvas->pickCursor, 0);
  EXPECT_EQ(canvas->keyLatch, 1);
}

TEST_F(AfterStage, TheBossRushEndsInTheTitleWithItsResultInTheRecords) {
  struct Row {
    int round, beaten, result, lives;
  };
  // The rush takes no lives: with lives left the screen is still the rush's end.
  for (const Row& r : {Row{2, 3, 19, -1}, Row{200, 0, 999, -1}, Row{0, 5, 5, 2}}) {
    // Cleared for each row, so that the last row's 5 does not meet the 999 stored before it.
    canvas->records.fill(0);
    canvas->lives = r.lives;
    canvas->gameFile = 2;
    canvas->rushRound = r.round;
    canvas->rushBeaten = r.beaten;
    open(world::state::kContinue);
    EXPECT_EQ(canvas->records[1], r.result);
    EXPECT_EQ(canvas->get(world::save::recordPlace(1)), r.result);
    const std::vector<std::uint8_t> file = savedFile();
    ASSERT_EQ(file.size(), 150u);
    // The low byte of the number stands last of its four; for 999, which is 0x3E7, it is 0xE7.
    EXPECT_EQ(file[world::save::recordPlace(1) + 3], r.result & 0xFF);
    holdOkUntilLeft();
    EXPECT_EQ(canvas->gameState, world::state::kTitle) << "lives " << r.lives;
  }
}

TEST_F(AfterStage, TheWeaponGetScreenLeavesByItselfLaterForTheStagesWithASecondItem) {
  struct Row {
    int stage, lastCounter;
  };
  const std::int32_t blank[4] = {0, 0, 0, 0};
  // Stage 7 has to come last, because the palette check after the loop reads its colours.
  for (const Row& r : {Row{0, 99}, Row{4, 99}, Row{5, 159}, Row{6, 159}, Row{7, 99}}) {
    canvas->palettes[40].create(blank, 4);
    canvas->stage = r.stage;
    canvas->lives = 2;
    canvas->scriptVars[170] = 0;
    open(world::state::kWeaponGet);
    int last = 0;
    bool secondItemAt100 = false;
    while (canvas->gameState == world::state::kWeaponGet && last < 400) {
      // Read before Repaint, so it ends as the counter of the last frame that began on this
      // screen.
      last = canvas->subState;
      // By counter 100 the second item must already be there, well before the screen leaves at
      // 159.
      if (last == 100) secondItemAt100 = canvas->scriptVars[170] == 1;
      canvas->Repaint();
    }
    EXPECT_EQ(last, r.lastCounter) << "stage " << r.stage;
    EXPECT_EQ(canvas->gameState, world::state::kStageSelect) << "stage " << r.stage;
    EXPECT_EQ(canvas->prevState, world::state::kWeaponGet);
    EXPECT_EQ(canvas->scriptVars[170], 1) << "stage " << r.stage;
    if (r.lastCounter > 100) {
      EXPECT_TRUE(secondItemAt100) << "stage " << r.stage;
    }
    EXPECT_EQ(canvas->objects[0].energy(), 28);
  }
  EXPECT_EQ(canvas->palettes[40].getEntry(1), 0x757575) << "stage 7's colours kept";
}

TEST_F(AfterStage, TheWeaponGetFigureFlashesFromFrame70AndKeepsTheNewColoursFrom80) {
  const std::int32_t blank[4] = {0, 0, 0, 0};
  canvas->palettes[40].create(blank, 4);
  canvas->stage = 3;
  open(world::state::kWeaponGet);
  std::string seen;
  while (canvas->subState < 90) {
    canvas->Repaint();
    if (canvas->subState >= 68 && canvas->subState <= 84)
      seen += canvas->palettes[40].getEntry(1) == 0xDB2B00 ? 'W' : 'n';
  }
  // One letter for each counter: the new colours show on even counters from 70 to 78, the old ones
  // on odd, and from 80 on the new ones stay.
  EXPECT_EQ(seen, "nnWnWnWnWnWnWWWWW") << "counters 68..84";
}

TEST_F(AfterStage, OkLeavesTheWeaponGetScreenAtOnce) {
  canvas->stage = 1;
  open(world::state::kWeaponGet);
  EXPECT_LE(holdOkUntilLeft(), 4);
  EXPECT_EQ(canvas->gameState, world::state::kStageSelect);
}

TEST(BossRound, CaptionsCountRoundsUpToTen) {
  struct Row {
    int round;
    const char* caption;
  };
  // Rounds are counted from 0 and captions from 1, so round 9 is the first to read 10 and later
  // ones keep that caption.
  for (const Row& r : {Row{0, "Round 1"}, Row{8, "Round 9"}, Row{9, "Round 10"},
                       Row{10, "Round 10"}, Row{31, "Round 10"}})
    EXPECT_EQ(screens::roundCaption(r.round), r.caption);
}

TEST_F(AfterStage, TheRoundCaptionGoesBackToTheStateThatOpenedItAfter30Frames) {
  // Set by hand because open would put kPlay in prevState, and prevState is where this screen
  // returns to.
  canvas->prevState = world::state::kBossBattle;
  canvas->gameState = world::state::kBossRound;
  canvas->subState = 0;
  canvas->keyLatch = 1;
  canvas->savedMapNo = 3;
  canvas->savedScrollX = 48;
  canvas->weapon = 4;
  int frames = 0;
  while (canvas->gameState == world::state::kBossRound && frames < 100) {
    canvas->Repaint();
    ++frames;
  }
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(canvas->gameState, world::state::kBossBattle);
  EXPECT_EQ(canvas->prevState, world::state::kBossRound);
  EXPECT_EQ(canvas->mapNo, 3);
  EXPECT_EQ(canvas->scrollX, 48);
  EXPECT_EQ(canvas->weapon, 0);
}

TEST_F(AfterStage, TheBossIntroductionLasts90FramesOrEndsOnOk) {
  for (bool ok : {false, true}) {
    canvas->stage = 4;
    canvas->gameState = world::state::kBossIntro;
    canvas->prevState = world::state::kStageSelect;
    canvas->subState = 0;
    canvas->keyInput.reset(0);
    int frames = 0;
    while (canvas->gameState == world::state::kBossIntro && frames < 200) {
      // Pressed before the 11th Repaint; the 12th is the one that leaves.
      if (ok && frames == 10) press(canvas->keySelect);
      canvas->Repaint();
      ++frames;
    }
    release(canvas->keySelect);
    EXPECT_EQ(frames, ok ? 12 : 91) << "ok " << ok << ": the frames shown, then the start";
    EXPECT_EQ(canvas->gameState, world::state::kBeamIn);
    EXPECT_EQ(canvas->prevState, world::state::kBossIntro);
    EXPECT_EQ(canvas->mapNo, 53) << "stage 4's first map";
    EXPECT_EQ(canvas->canvasFrameRate, 15);
  }
}

}  // namespace
}  // namespace screens_test
