/*
 * Drives the title screen one frame at a time with simulated keys and checks phase, cursor,
 * sounds, picture and save after each press. The phase lives in canvas->subState: 0 enters the
 * title, 10 is the top menu, 100 the choice of file, 200 new game or continue, 500 and 501 the
 * demo; a non-zero titleOverlay lies over the menu. Most tests call enter() first, then either
 * walk the menus with tap() or write subState and menuCursor to start deeper in. Two tests without
 * a canvas cover the achievement list built from saved progress and the thread that reports it
 * again.
 */
#include "screens/title.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "app/game_manager.h"
#include "app/json_writer.h"
#include "device/google_play_games_manager.h"
#include "input/input_harness.h"
#include "input/lib_multi_input.h"
#include "platform/audio/audio_kit.h"
#include "platform/audio/sound_file.h"
#include "platform/engine/png.h"
#include "platform/host/bridge.h"
#include "screens/canvas_fixture.h"
#include "screens/title_cards.h"
#include "sound/canvas_sound.h"
#include "sound/lib_sound_ck_manager.h"

namespace screens_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The start log is asked by these exact names. kTitleMusic is also the path SetUp writes the
// stream to, so the two cannot drift apart.
constexpr const char* kTitleMusic = "sound/3.cks";
constexpr const char* kMenuEffect = "sound/se.ckb#0";   // game sound 27
constexpr const char* kStartEffect = "sound/se.ckb#1";  // game sound 28

// The clip has seconds * 8000 samples: tone(0.1) gives 800 and tone(30) gives 240000. A step of
// 0.2 radians a sample makes a tone of about 255 Hz, and the peak of 6000 stays well inside 16
// bits.
audio::Clip tone(double seconds) {
  audio::Clip clip;
  clip.rate = 8000;
  for (int i = 0; i < int(seconds * clip.rate); ++i)
    clip.samples.push_back(std::int16_t(6000 * std::sin(i * 0.2)));
  return clip;
}

// A canvas on the title, entered from phase 0 as the loading state leaves it once the demo
// is over, with a sound bank, a title music long enough to outlast the test, and a title
// picture in the scene.
class Title : public CanvasTest {
 protected:
  // The sound bank, the music stream and the picture are written before the canvas exists, so they
  // are in place when the sprite loads title.png and the player starts the music.
  void SetUp() override {
    CanvasTest::SetUp();
    audio::init({false, true});
    std::vector<audio::BankEntry> bank;
    for (int i = 0; i < 32; ++i) bank.push_back({"fx" + std::to_string(i), tone(0.1), true});
    writeData("sound/se.ckb", audio::writeBank(bank, audio::Codec::Pcm16));
    writeData(kTitleMusic, audio::writeStream(tone(30), audio::Codec::Adpcm4));
    engine::Bitmap picture;
    picture.width = picture.height = 4;
    picture.rgba.assign(4 * 4 * 4, 0xFF);
    // A fatal failure here leaves SetUp before the canvas is made. GoogleTest then skips the test
    // body but still runs TearDown.
    ASSERT_TRUE(engine::writePNG(data.file("title.png"), picture));

    makeCanvas();
    // pictureShown() reads through titleSprite and the sprite inside it, so both must exist before
    // a test asks.
    canvas->titleSprite = std::make_unique<kelp_lib::Lib_2DSprite>();
    canvas->titleSprite->LoadFromFile(kelp_lib::Lib_GameManager::game_layer, "title.png", 2000,
                                      false);
    canvas->soundPlayer.fillSoundNumbers();
    canvas->volumeLevel = 3;
    canvas->soundPlayer.setVolume(60);
    // Phase 0 makes the next frame enter the title. With keyLatch at 0 a select counts at once;
    // ASelectHeldFromBeforeActsOnlyAfterItsRelease sets it to 1 to get the other case.
    canvas->gameState = world::state::kTitle;
    canvas->subState = 0;
    canvas->keyLatch = 0;
    // A player who has read the cards; the tests of the cards clear this.
    canvas->set(world::save::kHintsGiven,
                world::save::kHintFileA | world::save::kHintFileB | world::save::kHintSpeed);
    // The counts start from zero here, which is why tests can expect exactly 1 start of the music
    // after enter().
    audio::clearStartLog();
  }
  void TearDown() override {
    // The sound manager and the multi input are singletons that outlive the canvas, so sounds or a
    // pending back key left by one test would reach the next.
    kelp_lib::Lib_SoundCkManager::getInstance().releaseAll();
    kelp_lib::Lib_MultiInput::getInstance()->backKeyPressed = 0;
    CanvasTest::TearDown();
  }

  // One title frame, then the key state's and the sound kit's frames.
  void step() {
    // The canvas runs its frame before the key state moves on. Tests that need a press to be seen
    // by the very next frame therefore call keyInput.update() themselves before step().
    canvas->Repaint();
    canvas->keyInput.update();
    kelp_lib::Lib_SoundCkManager::getInstance().update();
  }
  // One frame must be enough to get from phase 0 to 10. The assertion returns only from this
  // helper, so a test carries on after it fails. The argument of reset() is the value the input
  // dump shows as "suspend"; 0 lets the next tap count without a wait.
  void enter() {
    step();
    ASSERT_EQ(canvas->subState, 10);
    canvas->keyInput.reset(0);
  }
  // One press of `code`, held for a few frames so a repeat would show, then the release.
  void tap(int code) {
    // Five frames run in all, three with the key down and two after its release. When the press
    // changes the game state, the remaining frames already run in the new state, so tests find the
    // stage select or the options in phase 1, not 0.
    canvas->keyInput._keyPressed(code);
    for (int i = 0; i < 3; ++i) step();
    canvas->keyInput._keyReleased(code);
    step();
    step();
  }
  bool pictureShown() const { return canvas->titleSprite->sprite->isVisible(); }
  static int started(const char* name) { return audio::timesStarted(name); }
};

TEST_F(Title, EnteringPlaysTheMusicEntersWaitingRecordsAndShowsThePicture) {
  // The two waiting scores differ, so an entry made in the wrong table shows up as 300 where 700
  // belongs.
  canvas->set(world::save::kPendingScore2, 700);
  canvas->set(world::save::kPendingScore, 300);
  enter();
  EXPECT_EQ(kelp_lib::Lib_SoundCkManager::getInstance().musicName, kTitleMusic);
  EXPECT_TRUE(canvas->soundPlayer.isPlaying());
  EXPECT_EQ(canvas->records[7], 700) << "slot 32 goes to the second table";
  EXPECT_EQ(canvas->records[1], 300) << "slot 12 goes to the first";
  EXPECT_EQ(canvas->get(world::save::kPendingScore2), 0);
  EXPECT_EQ(canvas->get(world::save::kPendingScore), 0);
  const Bytes file = savedFile();
  // Entering must also write the save: the slot numbers 12 and 32 are byte offsets into it, and
  // the four bytes of each cleared score have to be 0 on disk, not just in memory.
  ASSERT_EQ(file.size(), 150u);
  for (int offset : {12, 32})
    for (int i = 0; i < 4; ++i) EXPECT_EQ(file[std::size_t(offset + i)], 0) << offset;
  EXPECT_TRUE(pictureShown());
  EXPECT_EQ(canvas->lives, 2);
  EXPECT_EQ(canvas->canvasFrameRate, 15);
}

TEST_F(Title, AWaitingRecordOfMinusOneIsNone) {
  // A slot of -1 must be told apart from a score: treating it as one would clear it to 0, as
  // happens to the 700 and 300 in the test above.
  canvas->set(world::save::kPendingScore2, -1);
  canvas->set(world::save::kPendingScore, -1);
  enter();
  EXPECT_EQ(canvas->records[7], 0);
  EXPECT_EQ(canvas->records[1], 0);
  EXPECT_EQ(canvas->get(world::save::kPendingScore2), -1) << "nothing entered, nothing cleared";
}

TEST_F(Title, TheCursorWrapsAndAHeldKeyMovesItOnce) {
  enter();
  // All three menus have two rows, so the cursor goes 0, 1, 0, 1, 0 over the four presses. If a
  // held key repeated once, a single press would move twice and land back on its old row, and the
  // sound count would exceed 4.
  for (int phase : {10, 100, 200}) {
    SCOPED_TRACE(phase);
    canvas->subState = phase;
    canvas->menuCursor = 0;
    // The start log runs on through the loop, so each phase is measured against its own starting
    // count.
    const int before = started(kMenuEffect);
    tap(canvas->keyUp);
    EXPECT_EQ(canvas->menuCursor, 1) << "up from row 0";
    tap(canvas->keyUp);
    EXPECT_EQ(canvas->menuCursor, 0);
    tap(canvas->keyDown);
    EXPECT_EQ(canvas->menuCursor, 1);
    tap(canvas->keyDown);
    EXPECT_EQ(canvas->menuCursor, 0) << "down from row 1";
    EXPECT_EQ(started(kMenuEffect) - before, 4) << "one sound per press";
    EXPECT_EQ(canvas->subState, phase);
  }
}

TEST_F(Title, ASelectHeldFromBeforeActsOnlyAfterItsRelease) {
  enter();
  // The latch stands for a select still down from an earlier screen. Four frames with the key held
  // must change nothing; the release frees the latch, and only the fresh press that follows opens
  // phase 100.
  canvas->keyLatch = 1;
  canvas->keyInput._keyPressed(canvas->keySelect);
  canvas->keyInput.update();
  for (int i = 0; i < 4; ++i) step();
  EXPECT_EQ(canvas->subState, 10);
  canvas->keyInput._keyReleased(canvas->keySelect);
  step();
  step();
  tap(canvas->keySelect);
  EXPECT_EQ(canvas->subState, 100);
  EXPECT_EQ(canvas->achievementSyncStarted, 1);
}

TEST_F(Title, BackLeavesEachMenuForTheOneBefore) {
  enter();
  // Both selects go straight to the next menu because SetUp marked the file cards as read;
  // otherwise a card would open over phase 200 and take the first back press.
  tap(canvas->keySelect);
  ASSERT_EQ(canvas->subState, 100);
  EXPECT_TRUE(canvas->virtualPad.padButtons[VirtualPad::BtnBack]->disp);
  tap(canvas->keySelect);
  ASSERT_EQ(canvas->subState, 200);
  tap(canvas->keyBack);
  EXPECT_EQ(canvas->subState, 100);
  tap(canvas->keyBack);
  EXPECT_EQ(canvas->subState, 10);
  EXPECT_EQ(canvas->menuCursor, 0);
  EXPECT_FALSE(canvas->virtualPad.padButtons[VirtualPad::BtnBack]->disp);
}

TEST_F(Title, TheDevicesBackKeyCountsAsBackAndIsUsedUp) {
  enter();
  canvas->subState = 100;
  // The flag is set directly, not through keyInput, so a single step() is enough. It must be
  // cleared in that frame: left at 1, it would count again on the top menu, where back opens the
  // exit dialog.
  kelp_lib::Lib_MultiInput::getInstance()->backKeyPressed = 1;
  step();
  EXPECT_EQ(canvas->subState, 10);
  EXPECT_EQ(kelp_lib::Lib_MultiInput::getInstance()->backKeyPressed, 0);
}

TEST_F(Title, BackOnTheTopMenuOpensTheExitDialogAndNoReturnsWithTheMusic) {
  enter();
  ASSERT_EQ(started(kTitleMusic), 1);
  tap(canvas->keyBack);
  EXPECT_EQ(canvas->titleOverlay, 11);
  EXPECT_FALSE(canvas->soundPlayer.isPlaying()) << "the music stops under the dialog";
  // The dialog opens on row 0, YES. Down goes to 1, the first up returns to 0 and the second wraps
  // to 1, so the select lands on NO. The music then starts a second time, hence the count of 2.
  tap(canvas->keyDown);
  EXPECT_EQ(canvas->menuCursor, 1);
  tap(canvas->keyUp);
  tap(canvas->keyUp);
  EXPECT_EQ(canvas->menuCursor, 1) << "up from row 0 wraps to NO";
  tap(canvas->keySelect);
  EXPECT_EQ(canvas->titleOverlay, 0);
  EXPECT_EQ(canvas->subState, 10);
  EXPECT_EQ(started(kTitleMusic), 2);
  EXPECT_TRUE(canvas->soundPlayer.isPlaying());
  EXPECT_TRUE(canvas->virtualPad.achievementButton->disp);
}

TEST_F(Title, BackInTheExitDialogClosesItEvenOnYes) {
  enter();
  tap(canvas->keyBack);
  ASSERT_EQ(canvas->titleOverlay, 11);
  // The cursor is on YES, so this shows that back closes the dialog without regard to the row.
  ASSERT_EQ(canvas->menuCursor, 0);
  tap(canvas->keyBack);
  EXPECT_EQ(canvas->titleOverlay, 0);
  EXPECT_EQ(canvas->gameState, world::state::kTitle);
}

TEST_F(Title, ChoosingAFileMovesTheCursorToContinueOnlyWhenItWasPlayed) {
  struct Case {
    int progress;
    int tanks;
    int cursor;
  };
  // A file is unplayed only when its progress is kUnplayedProgress and it has no tanks. One tank
  // is enough to count as played, and so is a progress of 0. The cursor goes to row 0, new game,
  // or row 1, continue.
  const Case cases[] = {{world::save::kUnplayedProgress, 0, 0},
                        {world::save::kUnplayedProgress, 1, 1},
                        {0x4023, 0, 1},
                        {0, 0, 1}};
  enter();
  for (int file : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "file " << file << " progress " << c.progress << " tanks " << c.tanks);
      // The other file is left looking played, so only the chosen one can decide.
      canvas->set(world::save::kProgressA, file == 0 ? c.progress : 1);
      canvas->set(world::save::kTanksA, file == 0 ? c.tanks : 1);
      canvas->set(world::save::kProgressB, file == 1 ? c.progress : 1);
      canvas->set(world::save::kTanksB, file == 1 ? c.tanks : 1);
      canvas->subState = 100;
      // For file B the cursor starts on 1, so the unplayed case also proves that the cursor is set
      // back to 0 rather than left where it was.
      canvas->menuCursor = file;
      tap(canvas->keySelect);
      EXPECT_EQ(canvas->subState, 200);
      EXPECT_EQ(canvas->gameFile, file);
      EXPECT_EQ(canvas->menuCursor, c.cursor);
    }
  }
}

TEST_F(Title, NewGameAndContinueSetTheProgressOfTheFileAndStartTheStageSelect) {
  struct Case {
    const char* name;
    int file;
    int row;
    int fileBLives;
    std::uint32_t progress;
    int tanks;
    int lives;
    int cursor;
  };
  // Entering the title sets lives to 2. Continuing file B replaces that with its saved 5, but a
  // saved -1 is refused and 2 stays; file A has no part in this and keeps 2 although 5 is stored
  // for B. The last case follows the one that ended with 5, so it also needs enter() to set lives
  // afresh. The stage select's cursor is 10 for a new game and 11 for continue.
  const Case cases[] = {
      {"new game in A", 0, 0, 5, world::save::kUnplayedProgress, 0, 2, 10},
      {"new game in B", 1, 0, 5, world::save::kUnplayedProgress, 0, 2, 10},
      {"continue A keeps the title's lives", 0, 1, 5, 0x1234, 3, 2, 11},
      {"continue B takes the saved lives", 1, 1, 5, 0x5678, 4, 5, 11},
      {"continue B with negative lives", 1, 1, -1, 0x5678, 4, 2, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->gameState = world::state::kTitle;
    canvas->subState = 0;
    canvas->set(world::save::kProgressA, 0x1234);
    canvas->set(world::save::kTanksA, 3);
    canvas->set(world::save::kProgressB, 0x5678);
    canvas->set(world::save::kTanksB, 4);
    canvas->set(world::save::kLivesB, c.fileBLives);
    // A score left over from an earlier game, which both rows must bring back to 0.
    canvas->score = 900;
    enter();
    canvas->gameFile = c.file;
    canvas->subState = 200;
    canvas->menuCursor = c.row;
    // Taken before the first select, so the count covers the new game card too: asking and then
    // answering YES may play the start sound only once.
    const int sounds = started(kStartEffect);
    tap(canvas->keySelect);
    if (c.row == 0) {
      // Both files have been played: NEW GAME asks first, its cursor on NO.
      EXPECT_EQ(canvas->titleOverlay, screens::kNewGameCard);
      tap(canvas->keyUp);
      tap(canvas->keySelect);
    }
    EXPECT_EQ(canvas->gameState, world::state::kStageSelect);
    EXPECT_EQ(canvas->prevState, world::state::kTitle);
    EXPECT_EQ(canvas->subState, 1) << "the stage select has entered on its grid";
    EXPECT_EQ(canvas->selectMode, 0);
    EXPECT_EQ(canvas->menuCursor, c.cursor);
    EXPECT_EQ(canvas->progressBits, c.progress);
    EXPECT_EQ(canvas->tankCount, c.tanks);
    EXPECT_EQ(canvas->lives, c.lives);
    EXPECT_EQ(canvas->score, 0);
    EXPECT_EQ(started(kStartEffect) - sounds, 1);
    EXPECT_FALSE(pictureShown());
  }
}

// The scripts learn from variable 90 whether the file being played has seen the final ending;
// the other file's flag does not count, and a new game in a finished file is still finished.
TEST_F(Title, StartingAGameTellsTheScriptsWhetherItsFileWasFinished) {
  constexpr int kGameFinishedVar = 90;
  struct Case {
    const char* name;
    int file, row;
    std::int32_t endingFlags;
    int finished;
  };
  // Bit 0x1 belongs to file A and 0x10 to file B. With flags 0x10 and file A chosen the result is
  // 0, while 0x11 gives 1 for A even on the new game row.
  const Case cases[] = {
      {"A unfinished", 0, 1, 0, 0},          {"A finished", 0, 1, 0x1, 1},
      {"A, only B finished", 0, 1, 0x10, 0}, {"B finished", 1, 1, 0x10, 1},
      {"B, only A finished", 1, 0, 0x1, 0},  {"new game in finished A", 0, 0, 0x11, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->gameState = world::state::kTitle;
    canvas->subState = 0;
    canvas->set(world::save::kEndingFlags, c.endingFlags);
    // The variable starts with the opposite of the expected value, so a start that leaves it alone
    // fails in either direction.
    canvas->scriptVars[kGameFinishedVar] = 1 - c.finished;
    enter();
    canvas->gameFile = c.file;
    canvas->subState = 200;
    canvas->menuCursor = c.row;
    // A single tap has to reach the stage select even on the new game row, so the chosen file must
    // not count as played here, or the card would open instead.
    tap(canvas->keySelect);
    ASSERT_EQ(canvas->gameState, world::state::kStageSelect);
    EXPECT_EQ(canvas->scriptVars[kGameFinishedVar], c.finished);
  }
}

TEST_F(Title, TheOptionsRowOpensTheOptionsToReturnHere) {
  enter();
  // Both are zeroed first so that the checks below can only pass if the change of state wrote
  // them.
  canvas->optionsReturnState = 0;
  canvas->prevState = 0;
  tap(canvas->keyDown);
  tap(canvas->keySelect);
  EXPECT_EQ(canvas->gameState, world::state::kOptions);
  EXPECT_EQ(canvas->prevState, world::state::kTitle) << "every change keeps the state it left";
  EXPECT_EQ(canvas->optionsReturnState, world::state::kTitle);
  EXPECT_EQ(canvas->subState, 1) << "the options screen entered on the frame after";
  EXPECT_EQ(canvas->virtualPad.padMode, 1);
  EXPECT_FALSE(pictureShown());
}

TEST_F(Title, TheDemoWaitsForTheMusicToEndAndEndsAtOnceWithoutItsLeadMotion) {
  enter();
  // The demo needs two things: enough frames without a key and music that has ended. After 200
  // frames the count is past 120, so only the music holds it back; once it is stopped, the next
  // frame goes to 500 and the one after starts the demo.
  for (int i = 0; i < 200; ++i) step();
  EXPECT_EQ(canvas->subState, 10) << "the title music still plays";
  EXPECT_GE(canvas->animPhase, 120);
  canvas_sound::mStop(canvas->soundPlayer, canvas->volumeLevel, 0);
  step();
  EXPECT_EQ(canvas->subState, 500);
  // This canvas's pack holds no motions: the demo cannot make its lead object, so it ends
  // in the frame it starts and the title menu comes back with its music.
  ASSERT_EQ(canvas->motionCount, 0);
  step();
  EXPECT_EQ(canvas->subState, 10);
  EXPECT_EQ(canvas->mapNo, 191) << "the demo did start";
  EXPECT_EQ(started(kTitleMusic), 2);
  EXPECT_EQ(canvas->canvasFrameRate, 15);
  EXPECT_TRUE(pictureShown());
}

TEST_F(Title, SelectLeavesARunningDemo) {
  // The running demo is set up by hand, without enter(): picture hidden and 10 frames a second.
  // Leaving it must therefore restore the picture and the rate of 15, and the music start counted
  // below is the first one.
  canvas->subState = 501;
  canvas->mapNo = 191;
  canvas->setFps(10);
  screens::showTitlePicture(*canvas, false);
  step();
  EXPECT_EQ(canvas->subState, 501);
  EXPECT_FALSE(pictureShown());
  tap(canvas->keySelect);
  EXPECT_EQ(canvas->subState, 10) << "the title entered";
  EXPECT_EQ(started(kTitleMusic), 1);
  EXPECT_EQ(canvas->canvasFrameRate, 15);
  EXPECT_TRUE(pictureShown());
}

TEST_F(Title, AKeyKeepsTheDemoAway) {
  enter();
  // With the music stopped from the outset, only the frame count can keep the demo away. The two
  // runs of 100 frames would be enough together, as the 200 frames of the demo test show, but the
  // key between them sends the count back to 1.
  canvas_sound::mStop(canvas->soundPlayer, canvas->volumeLevel, 0);
  for (int i = 0; i < 100; ++i) step();
  canvas->keyInput._keyPressed(canvas->keyLeft);
  canvas->keyInput.update();
  step();
  EXPECT_EQ(canvas->animPhase, 1) << "a held key starts the count again";
  canvas->keyInput._keyReleased(canvas->keyLeft);
  for (int i = 0; i < 100; ++i) step();
  EXPECT_EQ(canvas->subState, 10);
}

TEST_F(Title, TheDemosProgressCounterWalksItsMapsAndEndsIt) {
  struct Case {
    int progress;
    int mapBefore;
    int mapAfter;
    int subState;
  };
  // A move needs the counter and the current map to match: 2 leads from 191 to 192, 3 from 192 to
  // 193 and 4 from 193 to 194, while 2 on map 194 changes nothing. The value 6 ends the demo on
  // map 194 only, going to phase 0 so that the next frame enters the title.
  const Case cases[] = {{2, 191, 192, 501}, {3, 192, 193, 501}, {4, 193, 194, 501},
                        {2, 194, 194, 501}, {6, 193, 193, 501}, {6, 194, 194, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.progress << " on map " << c.mapBefore);
    canvas->subState = 501;
    canvas->mapNo = c.mapBefore;
    canvas->scriptVars[117] = c.progress;
    step();
    EXPECT_EQ(canvas->mapNo, c.mapAfter);
    EXPECT_EQ(canvas->subState, c.subState);
  }
}

TEST_F(Title, ASignInResultIsRememberedInTheSave) {
  // The result code is shared by the whole process, so the old value is kept and put back right
  // after the one frame that needs -1, before any check.
  std::atomic<int>& result = kelp_lib::GooglePlayGamesManager::activityResultCode();
  const int before = result;
  canvas->set(world::save::kSignedIn, 0);
  result = 255;
  enter();
  EXPECT_EQ(canvas->get(world::save::kSignedIn), 0) << "no result yet";
  result = -1;
  step();
  result = before;
  EXPECT_EQ(canvas->get(world::save::kSignedIn), 1);
  EXPECT_EQ(savedFile().at(59), 1);
}

TEST_F(Title, TheDumpShowsTheCanvasPadAndTheAchievementButtonOpensTheScreen) {
  // writeInputDump() adds members to an object that is already open, so the caller has to begin
  // and end it.
  const auto dump = [] {
    app::JsonWriter out;
    out.beginObject();
    input::writeInputDump(out);
    out.endObject();
    return out.text();
  };
  canvas->virtualPad.set(1);
  canvas->keyInput.reset(7);
  EXPECT_NE(dump().find("\"mode\":1"), std::string::npos) << dump();
  EXPECT_NE(dump().find("\"suspend\":7"), std::string::npos) << dump();

  int opened = 0;
  // The handler holds a reference to the local counter while the bridge outlives the test. It has
  // to be removed, under the same name and signature, before the counter goes out of scope.
  host::Bridge::instance().defineStatic(host::kActivityClass, "GooglePlayGamesShowAchievement",
                                        "()Z", [&opened](const std::vector<host::Arg>&) {
                                          ++opened;
                                          return 1;
                                        });
  ASSERT_TRUE(canvas->virtualPad.onShowAchievements);
  canvas->virtualPad.onShowAchievements();
  host::Bridge::instance().removeStatic(host::kActivityClass, "GooglePlayGamesShowAchievement",
                                        "()Z");
  EXPECT_EQ(opened, 1);

  // The dump must stop reading the pad once its owner is destroyed. This class's own TearDown
  // steps do not use the canvas, so the test can end without one.
  canvas.reset();
  EXPECT_EQ(dump().find("\"mode\""), std::string::npos) << "a canvas gone leaves no pad behind";
}

TEST(TitleAchievements, TheSavedProgressIsReportedInTableOrder) {
  struct Case {
    const char* name;
    screens::SavedProgress progress;
    std::vector<int> expected;
  };
  // Builds a progress word from bit numbers: {1, 10, 2} gives 0x406. The order in the list is
  // lost, so the order of the expected numbers comes from the table alone.
  const auto bits = [](std::initializer_list<int> list) {
    std::uint32_t word = 0;
    for (int b : list) word |= 1u << b;
    return word;
  };
  // Each progress holds file A's word, file B's word and the ending flags, reported in that order.
  // Bit 11 earns 19 in either file, and with both set 19 appears twice: repeats are kept. The
  // flags 0x11 give 8 and 17, and 0xEE is every other bit of that byte.
  const Case cases[] = {
      {"unplayed files earn nothing",
       {world::save::kUnplayedProgress, world::save::kUnplayedProgress, 0},
       {}},
      {"file A, table order not index order", {bits({1, 10, 2}), 0, 0}, {4, 6, 0}},
      {"file B follows file A", {bits({8}), bits({8, 12}), 0}, {3, 12, 14}},
      {"the event bits in both files", {bits({11, 13}), bits({11}), 0}, {19, 18, 19}},
      {"the endings last", {bits({3}), 0, 0x11}, {7, 8, 17}},
      {"other ending bits earn nothing", {0, 0, 0xEE}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(screens::achievementsToReport(c.progress), c.expected) << c.name;
}

// The re-report thread is ended and joined by the end of the run: once the stop returns it
// calls the host no more, whether it was still in its pause or already reporting. A
// detached thread called the host bridge after exit had destroyed it.
TEST(AchievementResync, AStopEndsThePauseAndWaitsForTheReport) {
  // The handler runs on the report thread while the test reads the count, so it is atomic; being
  // static, it needs no capture.
  static std::atomic<int> asked{0};
  host::Bridge& bridge = host::Bridge::instance();
  bridge.defineStatic(host::kActivityClass, "isGooglePlayGameSignConnect", "()I",
                      [](const std::vector<host::Arg>&) {
                        ++asked;
                        return 0;
                      });
  // With every bit set there is progress to report in both files and the endings, so a count of 0
  // cannot come from an empty list.
  const screens::SavedProgress progress{0xFFFFFFFF, 0xFFFFFFFF, 0xFF};
  // In its pause: the stop cuts a minute short and nothing is asked.
  asked = 0;
  screens::startAchievementResync(progress, std::chrono::minutes(1));
  screens::stopAchievementResync();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(asked, 0);
  // Past its pause: the stop waits for what is under way, and nothing is asked after it.
  screens::startAchievementResync(progress, std::chrono::milliseconds(0));
  // Waits up to five seconds for the thread to ask. Stopping at once could catch it before it
  // began, and the count of 1 below would then fail by chance.
  for (int i = 0; i < 500 && asked == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  screens::stopAchievementResync();
  EXPECT_EQ(asked, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(asked, 1);
  // A new start ends the one before, still in its pause.
  asked = 0;
  screens::startAchievementResync(progress, std::chrono::minutes(1));
  screens::startAchievementResync(progress, std::chrono::minutes(1));
  // One stop has to be enough for both starts, since the second start has already ended the first
  // thread. Only after that is the handler removed, when nobody can still be calling it.
  screens::stopAchievementResync();
  EXPECT_EQ(asked, 0);
  bridge.removeStatic(host::kActivityClass, "isGooglePlayGameSignConnect", "()I");
}

}  // namespace
}  // namespace screens_test

namespace screens_test {
namespace {

TEST_F(Title, EachFileSaysWhatItIsTheFirstTimeItIsChosen) {
  // Undoes what SetUp marked as read, so that both file cards are due.
  canvas->set(world::save::kHintsGiven, 0);
  enter();
  for (int file : {0, 1}) {
    SCOPED_TRACE(file);
    canvas->subState = 100;
    canvas->menuCursor = file;
    tap(canvas->keySelect);
    EXPECT_EQ(canvas->titleOverlay, screens::kFileCard);
    EXPECT_EQ(canvas->subState, 200) << "the file is chosen under the card";
    tap(canvas->keyDown);
    EXPECT_EQ(canvas->titleOverlay, screens::kFileCard) << "only OK or back closes it";
    // File A's card is closed with select and stays in phase 200; file B's is closed with back and
    // returns to 100 with the cursor on row 1. Either way the card counts as read, so choosing the
    // file again opens nothing.
    tap(file == 0 ? canvas->keySelect : canvas->keyBack);
    EXPECT_EQ(canvas->titleOverlay, 0);
    EXPECT_EQ(canvas->subState, file == 0 ? 200 : 100) << "OK goes on, back goes back";
    if (file == 1) {
      EXPECT_EQ(canvas->menuCursor, 1) << "back on the file it was on";
    }
    canvas->subState = 100;
    canvas->menuCursor = file;
    tap(canvas->keySelect);
    EXPECT_EQ(canvas->titleOverlay, 0) << "once only";
  }
  const Bytes file = savedFile();
  ASSERT_EQ(file.size(), 150u);
  // The flags are found in the last of the four bytes because the save stores its numbers high
  // byte first.
  EXPECT_EQ(file[world::save::kHintsGiven + 3], world::save::kHintFileA | world::save::kHintFileB);
  // File B's card has to mention lives, the thing continue treats differently there: it takes the
  // saved lives, where file A keeps the title's.
  EXPECT_NE(screens::fileCardLines(1)[1].find("lives"), std::string::npos);
}

TEST_F(Title, NewGameOnAPlayedFileAsksOnceAndNoKeepsTheFile) {
  struct Case {
    const char* name;
    int progress, tanks;
    bool asks;
  };
  // The card follows the same rule as the cursor on continue: a single tank, or any progress other
  // than kUnplayedProgress, makes the file worth asking about.
  const Case cases[] = {{"unplayed", world::save::kUnplayedProgress, 0, false},
                        {"a tank", world::save::kUnplayedProgress, 1, true},
                        {"a boss beaten", 0x4421, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->gameState = world::state::kTitle;
    canvas->subState = 0;
    canvas->set(world::save::kProgressA, c.progress);
    canvas->set(world::save::kTanksA, c.tanks);
    enter();
    canvas->gameFile = 0;
    canvas->subState = 200;
    canvas->menuCursor = 0;
    tap(canvas->keySelect);
    if (!c.asks) {
      EXPECT_EQ(canvas->gameState, world::state::kStageSelect);
      continue;
    }
    ASSERT_EQ(canvas->titleOverlay, screens::kNewGameCard);
    EXPECT_EQ(canvas->menuCursor, 1) << "NO first";
    tap(canvas->keySelect);
    EXPECT_EQ(canvas->titleOverlay, 0);
    EXPECT_EQ(canvas->gameState, world::state::kTitle);
    EXPECT_EQ(canvas->subState, 200);
    EXPECT_EQ(canvas->menuCursor, 0);
    EXPECT_EQ(canvas->get(world::save::kProgressA), c.progress) << "nothing lost";
    // Opens the card a second time and moves from NO to YES, so that back is tried on the row
    // where a select would start the game.
    tap(canvas->keySelect);
    tap(canvas->keyUp);
    tap(canvas->keyBack);
    EXPECT_EQ(canvas->titleOverlay, 0) << "back is NO, even on YES";
    EXPECT_EQ(canvas->gameState, world::state::kTitle);
  }
}

TEST_F(Title, TheSpeedHintIsGivenWhenAGameStartsOrTheOptionsOpen) {
  struct Case {
    const char* name;
    int phase, row;
    int state;
  };
  // Phase 200 is written directly, so no file is chosen from the menu and no file card is marked.
  // That is why the hints must equal kHintSpeed exactly. File A is made unplayed so that one tap
  // starts the new game without the card.
  const Case cases[] = {{"options", 10, 1, world::state::kOptions},
                        {"a new game", 200, 0, world::state::kStageSelect}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->gameState = world::state::kTitle;
    canvas->subState = 0;
    canvas->set(world::save::kHintsGiven, 0);
    canvas->set(world::save::kProgressA, world::save::kUnplayedProgress);
    canvas->set(world::save::kTanksA, 0);
    enter();
    canvas->gameFile = 0;
    canvas->subState = c.phase;
    canvas->menuCursor = c.row;
    tap(canvas->keySelect);
    EXPECT_EQ(canvas->gameState, c.state);
    EXPECT_EQ(canvas->get(world::save::kHintsGiven), world::save::kHintSpeed);
  }
}

}  // namespace
}  // namespace screens_test
