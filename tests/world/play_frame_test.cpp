// Whole play frames on small maps: the boss room's entry, the ends of a map and what they
// lead to, and the panel's colours.
#include <gtest/gtest.h>

#include <string>

#include "world/play_numbers.h"
#include "world/player_fixture.h"
#include "world/save_layout.h"

namespace world_test {

namespace S = world::state;

// Puts the canvas straight into a chosen state and calls Loop_Game by hand, then checks the fields
// the frame leaves behind. The set-up gives a flat room with the player standing in it; bossRoom
// adds a boss on top, and each test then sets the state, the previous state and the timers it
// depends on. StageClear and BeamOut cover two halves of one state: BeamOut runs frames until
// sub-state 2 is reached, and StageClear starts there and checks where the game goes next. The bar
// colour test needs no canvas.
class PlayFrame : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // BeamOut does not set subState itself, so its frame counts start from this value.
    c->subState = 1;
    flatRoom();
    stand(48, 160);
  }

  // A boss room: the first cell marks it, and a boss of a boss class waits in slot 1.
  void bossRoom() {
    c->mapCells[0] = 0xF0;
    c->mapNo = 7;
    world::ObjectRecord& boss = c->objects[1];
    boss.motion() = 3000;
    boss.x() = 200;
    boss.y() = 160;
    // The class also picks the row of damageTable, which is why the beam-out test below writes to
    // row 81.
    boss.damageClass() = 81;
    c->bossAlive = 1;
  }
};

TEST_F(PlayFrame, TheBossRoomEntryWalksInClosesTheDoorAndFillsTheBarToTwentyEight) {
  bossRoom();
  c->gameState = S::kBossEntry;
  // The previous state decides whether the player walks in: kBeamIn walks, kContinue does not.
  c->prevState = S::kBeamIn;
  std::string walk, bar;
  int doorClosedAt = 0;
  // The entry should end by itself with introTimer at 49; the limit of 60 only stops a stuck entry
  // from looping forever.
  for (int frame = 1; frame <= 60 && c->gameState == S::kBossEntry; ++frame) {
    const int x = player().x();
    const int energy = c->bossEnergy;
    c->Loop_Game();
    walk += std::to_string(player().x() - x) + " ";
    if (c->bossEnergy != energy) bar += std::to_string(c->introTimer) + " ";
    if (doorClosedAt == 0 && c->shutterStep == 6) doorClosedAt = c->introTimer;
  }
  // Each frame adds a digit and a space, so 14 characters hold the first seven frames.
  EXPECT_EQ(walk.substr(0, 14), "4 4 4 4 4 0 0 ") << "the walk-in lasts five frames";
  EXPECT_EQ(doorClosedAt, 23) << "six door steps, the first on the frame after the sixteenth";
  EXPECT_EQ(bar.substr(0, 9), "22 23 24 ") << "one unit a frame after frame 21";
  EXPECT_EQ(c->bossEnergy, 28);
  EXPECT_EQ(c->gameState, S::kBossBattle);
  // One unit a frame from 22 on puts the 28th at 22 + 27 = 49, so the battle begins on the frame
  // that fills the bar.
  EXPECT_EQ(c->introTimer, 49);
  EXPECT_EQ(c->objects[1].energy(), 28) << "the boss takes the bar's energy";
}

TEST_F(PlayFrame, AContinuedEntryDoesNotWalkAndTheLongRoomWalksLonger) {
  bossRoom();
  c->gameState = S::kBossEntry;
  c->prevState = S::kContinue;
  c->Loop_Game();
  EXPECT_EQ(c->inputX, 0);
  c->mapNo = 118;
  c->prevState = S::kBeamIn;
  // Set one short of the frame under test: the next call plays frame 15, the last that walks, and
  // the call after it frame 16.
  c->introTimer = 14;
  int x = player().x();
  c->Loop_Game();
  EXPECT_EQ(player().x() - x, 4) << "still walking in at frame 15 on the long room";
  x = player().x();
  c->Loop_Game();
  EXPECT_EQ(player().x() - x, 0) << "and no longer at frame 16";
}

TEST_F(PlayFrame, ABossRoomWhoseBossIsGoneBeamsOutAndClearsTheHarmfulObjects) {
  bossRoom();
  c->gameState = S::kBossDestroyed;
  c->bossAlive = 0;
  // The table holds 26 values for each of 90 classes, so class 81's contact damage, value 1 of its
  // row, is at 81 * 26 + 1 = 2107.
  c->damageTable.assign(26 * 90, 0);
  c->damageTable[81 * 26 + 1] = 4;  // the boss's class hurts to touch
  c->Loop_Game();
  EXPECT_EQ(c->gameState, S::kBeamOut);
  EXPECT_EQ(c->stateTimer, 0);
  EXPECT_EQ(c->objects[1].motion(), 0);
}

// Map 171 takes the same destroyed state with no boss alive to bossBeaten[3] instead of the
// beam-out.
TEST_F(PlayFrame, ARefightRoomMarksItsBossBeatenAndStaysInPlay) {
  bossRoom();
  c->mapNo = 171;
  c->gameState = S::kBossDestroyed;
  c->bossAlive = 0;
  c->Loop_Game();
  EXPECT_EQ(c->bossBeaten[3], 1);
  EXPECT_EQ(c->gameState, S::kBossDestroyed);
}

// The fields up to menuCursor are set before the frame; the rest are what it must leave.
struct StageClearCase {
  const char* name;
  int stage;
  std::uint32_t progress;
  int gameFile;
  int menuCursor;
  int state;
  std::uint32_t progressAfter;
  int stageAfter;
  int stageCursor;
  bool saved;
};

class StageClear : public PlayFrame, public ::testing::WithParamInterface<StageClearCase> {};

TEST_P(StageClear, LeavesForTheRightScreenWithTheRightProgress) {
  const StageClearCase& k = GetParam();
  c->gameState = S::kBeamOut;
  c->subState = 2;
  c->stage = k.stage;
  c->progressBits = k.progress;
  c->gameFile = k.gameFile;
  c->menuCursor = k.menuCursor;
  c->stageCursor = 0;
  // No expected progress equals -1, so a word still at -1 afterwards was not saved.
  c->set(world::save::kProgressA, -1);
  c->set(world::save::kProgressB, -1);
  c->Loop_Game();
  EXPECT_EQ(c->gameState, k.state);
  if (k.state == S::kWeaponGet) {
    EXPECT_EQ(c->prevState, S::kStageSelect);
  }
  EXPECT_EQ(c->progressBits, k.progressAfter);
  EXPECT_EQ(c->stage, k.stageAfter);
  EXPECT_EQ(c->stageCursor, k.stageCursor);
  const int offset = k.gameFile == 0 ? world::save::kProgressA : world::save::kProgressB;
  EXPECT_EQ(c->get(offset), k.saved ? std::int32_t(k.progressAfter) : -1);
  EXPECT_EQ(c->subState, 0);
}

// A clear adds its bits to the old progress: 0x4021 | 0x400 = 0x4421 for stage 0, and once they
// are set the next clear skips the weapon screen and saves nothing. Stages 9 and 12 set bit stage
// + 7, giving 16 and 19.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageClear,
    ::testing::Values(
        StageClearCase{"FirstClearOfStage0", 0, 0x4021, 0, 0, S::kWeaponGet, 0x4421, 0, 0, true},
        StageClearCase{"SecondClearGoesToTheSelect", 0, 0x4421, 0, 0, S::kStageSelect, 0x4421, 0, 0,
                       false},
        StageClearCase{"Stage5AlsoSets0x80", 5, 0, 1, 0, S::kWeaponGet, 0x90, 5, 0, true},
        StageClearCase{"Stage6AlsoSets0x200", 6, 0, 0, 0, S::kWeaponGet, 0x240, 6, 0, true},
        StageClearCase{"Stage9LeadsToStage10", 9, 0, 0, 0, S::kStageSelect, 1u << 16, 10, 2, true},
        StageClearCase{"Stage12OnTheSecondMap", 12, 0, 0, 0, S::kStageSelect, 1u << 19, 13, 1,
                       true},
        StageClearCase{"ScoreModeSavesNothing", 1, 0, 0, 1, S::kWeaponGet, 0x2, 1, 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

struct BeamOutCase {
  const char* name;
  int stage;
  int event;
  int gameFile;
  int frames;  // frames of state 140 run
  int state;
  int subState;
  bool saved;
};

class BeamOut : public PlayFrame, public ::testing::WithParamInterface<BeamOutCase> {};

TEST_P(BeamOut, EndsAtItsFrameInItsState) {
  const BeamOutCase& k = GetParam();
  c->gameState = S::kBeamOut;
  c->stage = k.stage;
  c->stageEvent = k.event;
  c->gameFile = k.gameFile;
  c->volumeLevel = 0;
  c->set(world::save::kProgressA, -1);
  c->set(world::save::kProgressB, -1);
  // Runs all but the last frame: for 16, fifteen frames must not reach sub-state 2 and the
  // sixteenth, after the loop, must. For 1 the loop is skipped.
  for (int f = 1; f < k.frames; ++f) {
    c->Loop_Game();
    ASSERT_NE(c->subState, 2) << "left early, at frame " << f;
  }
  c->Loop_Game();
  EXPECT_EQ(c->gameState, k.state);
  EXPECT_EQ(c->subState, k.subState);
  const int offset = k.gameFile == 0 ? world::save::kProgressA : world::save::kProgressB;
  EXPECT_EQ(c->get(offset) != -1, k.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeamOut,
    ::testing::Values(BeamOutCase{"PlainAtFrame16", 0, 0, 0, 16, S::kBeamOut, 2, true},
                      BeamOutCase{"FileBSavesItsOwnWords", 2, 0, 1, 16, S::kBeamOut, 2, true},
                      BeamOutCase{"BossRushSavesNothing", 2, 0, 2, 16, S::kBeamOut, 2, false},
                      BeamOutCase{"Stage11AtOnce", 11, 0, 0, 1, S::kStageLeave, 2, true},
                      BeamOutCase{"Stage15AtFrame30", 15, 0, 0, 30, S::kStageLeave, 2, false},
                      BeamOutCase{"EventItemAfterTheBeamAndTheMusic", 0, 1, 0, 17, S::kBeamOut, 2,
                                  false}),
    [](const auto& row) { return std::string(row.param.name); });

// Rows that share a stage but not a map show where the room decides: stage 3 gives 0x0000FF on map
// 43 and 0xFF0000 on map 56.
TEST(BossBarColour, ByStageAndOnTheLaterStagesByRoom) {
  struct Row {
    int stage, map;
    std::uint32_t colour;
  };
  const Row rows[] = {
      {0, 7, 0xFFFF00},    {1, 22, 0x00FF00},   {2, 34, 0xA03C00},   {3, 43, 0x0000FF},
      {3, 56, 0xFF0000},   {4, 52, 0x808080},   {5, 62, 0x00FFFF},   {6, 73, 0xFF6400},
      {7, 84, 0xFF00FF},   {8, 57, 0xFF0000},   {8, 58, 0xFFFF00},   {9, 65, 0xFF00FF},
      {9, 66, 0xFF0000},   {12, 167, 0xFF0000}, {12, 168, 0xFFFF00}, {13, 175, 0xFF00FF},
      {13, 176, 0xFF0000}, {10, 61, 0x0000FF},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(world::play::bossBarColour(r.stage, r.map), r.colour)
        << "stage " << r.stage << " map " << r.map;
  }
}

}  // namespace world_test
