// Whole play frames on small maps: the boss room's entry, the ends of a map and what they
// lead to, and the panel's colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "world/play/play_numbers.h"
#include "world/player/player_fixture.h"
#include "world/record/save_layout.h"

namespace world_test {

namespace S = world::state;

// Puts the player on the floor of a flat room with subState 1, so each test changes only what its
// rule depends on. Tests that need a later step of a state set subState themselves.
class PlayFrame : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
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
    // The class picks a row of 26 entries in the damage table, so a test that wants this boss to
    // be harmful must fill the row at 81 * 26.
    boss.damageClass() = 81;
    c->bossAlive = 1;
  }
};

TEST_F(PlayFrame, TheBossRoomEntryWalksInClosesTheDoorAndFillsTheBarToTwentyEight) {
  bossRoom();
  c->gameState = S::kBossEntry;
  c->prevState = S::kBeamIn;
  std::string walk, bar;
  int doorClosedAt = 0;
  // The frame limit keeps the loop finite if the entry never hands over to the battle. Timer and
  // bar are read after Loop_Game, so the recorded numbers are the timer values at the end of each
  // frame.
  for (int frame = 1; frame <= 60 && c->gameState == S::kBossEntry; ++frame) {
    const int x = player().x();
    const int energy = c->bossEnergy;
    c->Loop_Game();
    walk += std::to_string(player().x() - x) + " ";
    if (c->bossEnergy != energy) bar += std::to_string(c->introTimer) + " ";
    if (doorClosedAt == 0 && c->shutterStep == 6) doorClosedAt = c->introTimer;
  }
  EXPECT_EQ(walk.substr(0, 14), "4 4 4 4 4 0 0 ") << "the walk-in lasts five frames";
  EXPECT_EQ(doorClosedAt, 23) << "six door steps, the first on the frame after the sixteenth";
  EXPECT_EQ(bar.substr(0, 9), "22 23 24 ") << "one unit a frame after frame 21";
  // The bar gains its first unit at timer 22 and one more each frame, so unit 28 arrives at 22 +
  // 27 = 49, the frame on which the battle starts.
  EXPECT_EQ(c->bossEnergy, 28);
  EXPECT_EQ(c->gameState, S::kBossBattle);
  EXPECT_EQ(c->introTimer, 49);
  EXPECT_EQ(c->objects[1].energy(), 28) << "the boss takes the bar's energy";
}

// The walk-in depends on prevState: coming from the beam-in the player is moved, coming from a
// continue no input is made for him. Room 118 stretches the walk from five frames to fifteen.
TEST_F(PlayFrame, AContinuedEntryDoesNotWalkAndTheLongRoomWalksLonger) {
  bossRoom();
  c->gameState = S::kBossEntry;
  c->prevState = S::kContinue;
  c->Loop_Game();
  EXPECT_EQ(c->inputX, 0);
  c->mapNo = 118;
  c->prevState = S::kBeamIn;
  // The frame advances the timer before using it, so 14 here tests frame 15 and the following call
  // tests frame 16.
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
  // The table needs 26 entries for each class up to the one used: 90 rows give 2340 entries, and
  // the boss's entry lies at 81 * 26 + 1 = 2107.
  c->damageTable.assign(26 * 90, 0);
  c->damageTable[81 * 26 + 1] = 4;  // the boss's class hurts to touch
  c->Loop_Game();
  EXPECT_EQ(c->gameState, S::kBeamOut);
  EXPECT_EQ(c->prevState, S::kBossDestroyed);
  EXPECT_EQ(c->stateTimer, 0);
  EXPECT_EQ(c->objects[1].motion(), 0);
}

// Refight rooms start at map 168 with boss 0, so room 171 sets the flag of boss 171 - 168 = 3.
// Unlike an ordinary boss room it does not start the beam-out; the player has to walk to the exit.
TEST_F(PlayFrame, ARefightRoomMarksItsBossBeatenAndStaysInPlay) {
  bossRoom();
  c->mapNo = 171;
  c->gameState = S::kBossDestroyed;
  c->bossAlive = 0;
  c->Loop_Game();
  EXPECT_EQ(c->bossBeaten[3], 1);
  EXPECT_EQ(c->gameState, S::kBossDestroyed);
}

// One way of finishing a stage: the state before the last step of the beam-out, and what must hold
// after it. The saved field tells whether the progress word reaches the save record.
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
  // Starts directly at the closing step of the beam-out, so a single Loop_Game decides the next
  // screen.
  c->subState = 2;
  c->stage = k.stage;
  c->progressBits = k.progress;
  c->gameFile = k.gameFile;
  c->menuCursor = k.menuCursor;
  c->stageCursor = 0;
  // Both words are preset to -1, which no row has as its progress, so a save that was not made can
  // be told from one that wrote a small value.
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
  // File 0 has its own progress word and the other file tested here uses the second one; looking
  // in the wrong word would find the -1 still there.
  const int offset = k.gameFile == 0 ? world::save::kProgressA : world::save::kProgressB;
  EXPECT_EQ(c->get(offset), k.saved ? std::int32_t(k.progressAfter) : -1);
  EXPECT_EQ(c->subState, 0);
}

// A first clear adds the stage's bit and leads to the weapon screen on the early stages: stage 0
// turns 0x4021 into 0x4421 by adding 0x400. When the bit is already there, nothing is saved and
// the select screen comes up directly. Stages 9 and 12 set bits 16 and 19 and move on to the next
// stage number.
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

// Describes how long a beam-out lasts and where it ends. The frames field counts the frame that
// makes the change, so 16 means fifteen frames without it and then one with it.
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
  // The frame counts in the table hold for a volumeLevel of 0 at the start.
  c->volumeLevel = 0;
  c->set(world::save::kProgressA, -1);
  c->set(world::save::kProgressB, -1);
  // Runs one frame fewer than the row says and insists that subState 2 has not come yet; the call
  // after the loop must then bring it. For a row of one frame the loop does not run.
  for (int f = 1; f < k.frames; ++f) {
    c->Loop_Game();
    ASSERT_NE(c->subState, 2) << "left early, at frame " << f;
  }
  c->Loop_Game();
  EXPECT_EQ(c->gameState, k.state);
  // While the state stays the beam-out there was no change of state, so prevState has nothing to
  // show.
  if (k.state != S::kBeamOut) {
    EXPECT_EQ(c->prevState, S::kBeamOut);
  }
  EXPECT_EQ(c->subState, k.subState);
  const int offset = k.gameFile == 0 ? world::save::kProgressA : world::save::kProgressB;
  // Only whether a save took place is checked here; the saved value itself is covered by the
  // StageClear cases.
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

// A key press under one condition. The setUp function runs after the common values are set, so a
// row states only its difference from plain play with the latch free.
struct KeyCase {
  const char* name;
  const char* key;  // "menu", "option" or "weapon"
  std::function<void(MyCanvas&)> setUp;
  int state;  // the state after the keys' step
};

class PlayKeysTable : public PlayFrame, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PlayKeysTable, OpensItsScreenOnlyWhenPlayAllows) {
  const KeyCase& k = GetParam();
  c->gameState = S::kPlay;
  c->keyLatch = 0;
  c->progressBits = 0x4025;  // weapon 2 owned
  k.setUp(*c);
  // Read after setUp, because several rows replace the play state, and it is the replaced state
  // that must be kept for coming back.
  const int before = c->gameState;
  const std::string key = k.key;
  hold(key == "menu" ? c->keyMenu : key == "option" ? c->keyBack : c->keyNum6);
  c->PlayKeys();
  EXPECT_EQ(c->gameState, k.state);
  if (c->gameState != before) {
    EXPECT_EQ(c->prevState, before) << "the play state is kept to come back to";
    EXPECT_EQ(c->keyLatch, 1);
  }
  if (k.state == S::kOptions) {
    EXPECT_EQ(c->optionsReturnState, before);
  }
}

void bossRoomOf(MyCanvas& c) { c.mapCells[0] = 0xF0; }

// The rows come in pairs around each condition, so a refusal can be traced to one field. Refused
// keys must leave the state as setUp made it, which is why some rows expect the boss entry, the
// beam-in or the destroyed state instead of plain play.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayKeysTable,
    ::testing::Values(
        KeyCase{"MenuInPlay", "menu", [](MyCanvas&) {}, S::kWeaponMenu},
        KeyCase{"MenuInTheBattle", "menu", [](MyCanvas& m) { m.gameState = S::kBossBattle; },
                S::kWeaponMenu},
        KeyCase{"MenuWhileTheKeyIsLatched", "menu", [](MyCanvas& m) { m.keyLatch = 1; }, S::kPlay},
        KeyCase{"MenuDuringTheReadyBlink", "menu", [](MyCanvas& m) { m.readyTimer = 1; }, S::kPlay},
        KeyCase{"MenuWhileControlIsLocked", "menu", [](MyCanvas& m) { m.controlLock = 1; },
                S::kPlay},
        KeyCase{"MenuWithTheInputLocked", "menu", [](MyCanvas& m) { m.inputLock = 1; }, S::kPlay},
        KeyCase{"MenuAfterABossFell", "menu", [](MyCanvas& m) { m.restoreAfterBoss = 1; },
                S::kPlay},
        KeyCase{"MenuWithNoEnergy", "menu", [](MyCanvas& m) { m.objects[0].energy() = 0; },
                S::kPlay},
        KeyCase{"MenuInABossRoomBeforeTheBar", "menu", bossRoomOf, S::kPlay},
        KeyCase{"MenuInABossRoomWithTheBar", "menu",
                [](MyCanvas& m) {
                  bossRoomOf(m);
                  // A single unit in the bar is enough to open the menu; the row before has the
                  // same room without it and is refused.
                  m.bossEnergy = 1;
                },
                S::kWeaponMenu},
        KeyCase{"MenuOnceTheBossIsDestroyed", "menu",
                [](MyCanvas& m) {
                  bossRoomOf(m);
                  m.gameState = S::kBossDestroyed;
                  // In plain play this flag blocks the menu, as MenuAfterABossFell shows, but once
                  // the boss is destroyed it must not.
                  m.restoreAfterBoss = 1;
                },
                S::kWeaponMenu},
        KeyCase{"MenuWhileTheWireHangsInTheWireStagesBossRoom", "menu",
                [](MyCanvas& m) {
                  bossRoomOf(m);
                  m.gameState = S::kBossDestroyed;
                  // Stage, weapon and active wire together make the exception: the menu stays shut
                  // here although the boss-destroyed state otherwise allows it.
                  m.stage = 14;
                  m.weapon = 11;
                  m.wireActive = 1;
                },
                S::kBossDestroyed},
        KeyCase{"MenuInTheBeamIn", "menu", [](MyCanvas& m) { m.gameState = S::kBeamIn; },
                S::kBeamIn},
        KeyCase{"OptionInPlay", "option", [](MyCanvas&) {}, S::kOptions},
        KeyCase{"OptionDuringTheEntry", "option",
                [](MyCanvas& m) {
                  m.gameState = S::kBossEntry;
                  m.introTimer = 5;
                },
                S::kBossEntry},
        KeyCase{"OptionInTheBattle", "option",
                [](MyCanvas& m) {
                  bossRoomOf(m);
                  m.gameState = S::kBossBattle;
                  // Timer 49 and a bar of 28 are the values with which the boss entry hands over
                  // to the battle.
                  m.introTimer = 49;
                  m.bossEnergy = 28;
                },
                S::kOptions},
        KeyCase{"OptionOnceTheBossIsDestroyed", "option",
                [](MyCanvas& m) {
                  m.gameState = S::kBossDestroyed;
                  m.introTimer = 60;
                },
                S::kOptions},
        KeyCase{"OptionInABossRoomBeforeTheBar", "option", bossRoomOf, S::kPlay},
        KeyCase{"OptionInARefightRoomBeforeTheBar", "option",
                [](MyCanvas& m) {
                  bossRoomOf(m);
                  // Room 170 is one of the refight rooms, where the options open without waiting
                  // for the bar; the row before, in an ordinary boss room, is refused.
                  m.mapNo = 170;
                },
                S::kOptions},
        KeyCase{"OptionInTheBossRushBeforeTheBar", "option",
                [](MyCanvas& m) {
                  bossRoomOf(m);
                  // Game file 2 is the boss rush, which lifts the wait for the bar on any map
                  // number, here without setting a refight room.
                  m.gameFile = 2;
                },
                S::kOptions},
        KeyCase{"OptionDuringABeamOutCount", "option", [](MyCanvas& m) { m.stateTimer = 1; },
                S::kPlay},
        KeyCase{"OptionWhileTheKeyIsLatched", "option", [](MyCanvas& m) { m.keyLatch = 1; },
                S::kPlay},
        KeyCase{"OptionAfterABossFell", "option", [](MyCanvas& m) { m.restoreAfterBoss = 1; },
                S::kPlay}),
    [](const auto& row) { return std::string(row.param.name); });

// The latch is set by a press and released only by a PlayKeys call that finds the keys up, so the
// release needs a call of its own before the next press counts. The owned bits of 0x4025 are 0, 2,
// 5 and 14, so the switch goes from 2 past 3 and 4 to 5.
TEST_F(PlayFrame, TheWeaponButtonSwitchesOncePerPressAndTheLatchFreesWhenAllKeysAreUp) {
  c->gameState = S::kPlay;
  c->keyLatch = 0;
  c->progressBits = 0x4025;  // weapon 2 owned
  hold(c->keyNum6);
  c->PlayKeys();
  EXPECT_EQ(c->weapon, 2);
  c->PlayKeys();
  EXPECT_EQ(c->weapon, 2) << "held, it does not switch again";
  letGoAll();
  c->PlayKeys();
  EXPECT_EQ(c->keyLatch, 0);
  hold(c->keyNum6);
  c->PlayKeys();
  EXPECT_EQ(c->weapon, 5) << "a new press switches on (bit 5 is owned too)";
}

TEST_F(PlayFrame, TheMenuKeyClearsThePlayersShotsAndTheCharge) {
  c->gameState = S::kPlay;
  c->keyLatch = 0;
  // Slot 100 holds a shot, which the key must remove, and slot 101 the carried object, which has
  // to survive the same clearing.
  c->objects[100].motion() = 20;
  c->objects[101].motion() = 300;
  c->chargeTimer = 20;
  c->carriedObj = 101;
  hold(c->keyMenu);
  c->PlayKeys();
  EXPECT_EQ(c->gameState, S::kWeaponMenu);
  EXPECT_EQ(c->objects[100].motion(), 0);
  EXPECT_EQ(c->objects[101].motion(), 300);
  EXPECT_EQ(c->chargeTimer, 0);
  EXPECT_EQ(c->carriedObj, 101) << "the menu itself lets go of the vehicle, not its key";
  EXPECT_EQ(c->subState, 0);
}

// A player position in a special room and its outcome. An event of 0 together with an unchanged
// map means that the spot did nothing.
struct RoomCase {
  const char* name;
  int map;
  int x, y;
  std::function<void(MyCanvas&)> setUp;
  int state, event, mapAfter;
};

class SpecialRooms : public PlayFrame, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(SpecialRooms, RaiseTheirEventOnTheirSpot) {
  const RoomCase& k = GetParam();
  c->gameState = S::kPlay;
  c->mapNo = k.map;
  player().x() = k.x;
  player().y() = k.y;
  k.setUp(*c);
  // Called directly, without a whole frame, so the position is judged exactly as given and no
  // movement shifts it first.
  c->SpecialMaps();
  EXPECT_EQ(c->gameState, k.state);
  EXPECT_EQ(c->stageEvent, k.event);
  EXPECT_EQ(c->mapNo, k.mapAfter);
}

// With all eight flags set, the exit of a refight room leads to room 176 instead of back to the
// teleporters in room 167.
void beatAll(MyCanvas& m) {
  for (int k = 0; k < 8; ++k) m.bossBeaten[k] = 1;
}

// A teleporter accepts a player up to 4 pixels to the side: 220 against 216 works, 221 does not.
// The room chosen is 168 plus the number of the boss, so boss 7 gives 175. The warp spot and the
// last teleporter are refused at the small offsets tried here.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialRooms,
    ::testing::Values(
        RoomCase{"WarpSpot", 163, 80, 64, [](MyCanvas&) {}, S::kBeamOut, 3, 163},
        RoomCase{"BesideTheWarpSpot", 163, 82, 64, [](MyCanvas&) {}, S::kPlay, 0, 163},
        RoomCase{"TeleporterOfBoss0", 167, 216, 144, [](MyCanvas&) {}, S::kBeamOut, 4, 168},
        RoomCase{"TeleporterOfBoss7FourPixelsOff", 167, 220, 208, [](MyCanvas&) {}, S::kBeamOut, 4,
                 175},
        RoomCase{"TeleporterFivePixelsOff", 167, 221, 208, [](MyCanvas&) {}, S::kPlay, 0, 167},
        RoomCase{"TeleporterOfABeatenBoss", 167, 24, 208, [](MyCanvas& m) { m.bossBeaten[2] = 1; },
                 S::kPlay, 0, 167},
        RoomCase{"TeleporterAtTheWrongHeight", 167, 104, 206, [](MyCanvas&) {}, S::kPlay, 0, 167},
        RoomCase{"RefightExitBackToTheTeleporters", 170, 24, 192, [](MyCanvas&) {}, S::kBeamOut, 5,
                 167},
        RoomCase{"RefightExitWithEveryBossBeaten", 170, 24, 192, beatAll, S::kBeamOut, 5, 176},
        RoomCase{"RefightExitWhileTheBossLives", 170, 24, 192, [](MyCanvas& m) { m.bossAlive = 1; },
                 S::kPlay, 0, 170},
        RoomCase{"BossRushNextBoss", 170, 24, 192,
                 [](MyCanvas& m) {
                   m.gameFile = 2;
                   m.rushBeaten = 3;
                   // The order is reversed, so the entry at rushBeaten 3 is boss 7 - 3 = 4 and the
                   // next room is 168 + 4 = 172. An unreversed order would give 171 and hide a
                   // mix-up of count and boss less clearly.
                   for (int k = 0; k < 8; ++k) m.bossRushOrder[k] = 7 - k;
                 },
                 S::kBeamOut, 4, 172},
        RoomCase{"LastTeleporter", 176, 120, 80, [](MyCanvas&) {}, S::kBeamOut, 6, 177},
        RoomCase{"BesideTheLastTeleporter", 176, 121, 80, [](MyCanvas&) {}, S::kPlay, 0, 176}),
    [](const auto& row) { return std::string(row.param.name); });

// The band runs from y 55 to y 138, both included. A player outside it is set to 16, 128, which is
// inside the band, so he is not moved again on the next frame. A running readyTimer suspends the
// rule.
TEST_F(PlayFrame, TheBandRoomPutsAPlayerOutsideItsBandBack) {
  c->mapNo = 117;
  struct Row {
    int y, ready;
    bool moved;
  };
  for (const Row& r : {Row{54, 0, true}, Row{55, 0, false}, Row{138, 0, false}, Row{139, 0, true},
                       Row{54, 1, false}}) {
    // A start away from x 16 makes a player who was moved differ from one who was left alone.
    player().x() = 90;
    player().y() = r.y;
    c->readyTimer = r.ready;
    c->SpecialMaps();
    EXPECT_EQ(player().x() == 16 && player().y() == 128, r.moved) << "y " << r.y;
  }
}

TEST_F(PlayFrame, AfterEightBossRushBossesANewRoundStartsOnAFreshOrder) {
  c->mapNo = 175;
  c->gameFile = 2;
  c->rushBeaten = 8;
  c->rushRound = 2;
  // The player stands on the exit spot of the refight rooms, 24, 192, since the new round is
  // started by leaving the last room.
  player().x() = 24;
  player().y() = 192;
  c->SpecialMaps();
  EXPECT_EQ(c->rushBeaten, 0);
  EXPECT_EQ(c->rushRound, 3);
  EXPECT_EQ(c->mapNo, 168 + c->bossRushOrder[0]);
  EXPECT_EQ(c->savedMapNo, c->mapNo) << "kept for the round's caption";
  std::vector<int> order;
  for (int k = 0; k < 8; ++k) order.push_back(c->bossRushOrder[k]);
  // The order is shuffled, so it is sorted before comparing: each boss must occur exactly once,
  // whatever its place.
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "a permutation of the bosses";
}

// A script opens the rush by making this the boss-rush game on a map outside the refight
// rooms: the counters left by an earlier rush start again, and the first boss of a fresh
// order is chosen and fought again even though it was beaten on the way here.
TEST_F(PlayFrame, TheRushStartsWhenAScriptMakesItTheRushGame) {
  c->gameState = S::kPlay;
  c->mapNo = 158;
  c->scrollX = 32;
  c->rushRound = 4;
  c->rushBeaten = 6;
  for (int k = 0; k < 8; ++k) c->bossBeaten[k] = 1;
  // This call still has the ordinary game file and must change nothing; only the one after
  // gameFile becomes 2 may start the rush.
  c->SpecialMaps();
  EXPECT_EQ(c->gameState, S::kPlay) << "not before the rush game is chosen";
  c->gameFile = 2;
  c->SpecialMaps();
  EXPECT_EQ(c->rushRound, 0);
  EXPECT_EQ(c->rushBeaten, 0);
  // The first boss differs from run to run, so the room and the flags are worked out from the
  // order that was drawn.
  const int first = c->bossRushOrder[0];
  EXPECT_EQ(c->mapNo, 168 + first);
  EXPECT_EQ(c->bossBeaten[first], 0) << "its placement is spawned again";
  // Only the flag of the chosen boss is taken back; the other bosses keep theirs until their turn
  // comes.
  EXPECT_EQ(c->bossBeaten[(first + 1) % 8], 1);
  EXPECT_EQ(c->savedMapNo, c->mapNo);
  EXPECT_EQ(c->savedScrollX, 32);
  EXPECT_EQ(c->gameState, S::kBeamOut);
  EXPECT_EQ(c->stageEvent, 4) << "the beam-out warps into the room instead of clearing a stage";
  std::vector<int> order;
  for (int k = 0; k < 8; ++k) order.push_back(c->bossRushOrder[k]);
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// In the rush a boss beaten in the last round is met again in the next one.
TEST_F(PlayFrame, TheRushsNextBossIsPlacedAgainThoughBeatenBefore) {
  c->mapNo = 170;
  c->gameFile = 2;
  // With one boss beaten the next is entry 1 of the order, here boss 1, so the room is 168 + 1 =
  // 169 and only flag 1 is cleared.
  c->rushBeaten = 1;
  for (int k = 0; k < 8; ++k) c->bossRushOrder[k] = k;
  for (int k = 0; k < 8; ++k) c->bossBeaten[k] = 1;
  player().x() = 24;
  player().y() = 192;
  c->SpecialMaps();
  EXPECT_EQ(c->mapNo, 169);
  EXPECT_EQ(c->bossBeaten[1], 0);
  EXPECT_EQ(c->bossBeaten[2], 1);
}

// For event 4 the room was already written to mapNo when the event was raised, so the beam-out
// must keep that number, clear the objects and set the event back to 0 so that it does not fire
// again.
TEST_F(PlayFrame, ATeleporterEventBeamsInOnTheChosenRoom) {
  c->gameState = S::kBeamOut;
  c->subState = 2;
  c->stageEvent = 4;
  c->mapNo = 171;
  c->objects[5].motion() = 300;
  c->Loop_Game();
  EXPECT_EQ(c->gameState, S::kBeamIn);
  EXPECT_EQ(c->mapNo, 171);
  EXPECT_EQ(c->objects[5].motion(), 0) << "the room's objects are cleared";
  EXPECT_EQ(c->stageEvent, 0);
  EXPECT_EQ(player().y(), 0) << "the beam starts at the top";
}

TEST_F(PlayFrame, TheEventItemsSetTheirBitAndWarpWithFullEnergy) {
  struct Row {
    int event;
    std::uint32_t bit;
    int map;
  };
  // These events have fixed destinations: the map is not set between the rows, yet event 3 reaches
  // 164 while map 48 is still current. Events 1 and 2 also fill the energy to 28 and start the
  // ready blink; event 3 does neither.
  for (const Row& r : {Row{1, 0x800, 23}, Row{2, 0x2000, 48}, Row{3, 0, 164}}) {
    c->gameState = S::kBeamOut;
    c->subState = 2;
    c->stageEvent = r.event;
    c->progressBits = 0;
    player().energy() = 5;
    c->Loop_Game();
    EXPECT_EQ(c->progressBits, r.bit) << "event " << r.event;
    EXPECT_EQ(c->mapNo, r.map);
    EXPECT_EQ(c->gameState, S::kBeamIn);
    EXPECT_EQ(player().energy(), r.event <= 2 ? 28 : 5);
    EXPECT_EQ(c->readyTimer, r.event <= 2 ? 30 : 0);
    // The blink timer is put back by hand, because the row for event 3 expects it to be 0 and
    // would otherwise see the 30 of the row before.
    c->readyTimer = 0;
  }
}

// The same leaving state serves two endings, and the map alone decides between them.
TEST_F(PlayFrame, TheLeaveStateEndsInTheEndingOfItsRoom) {
  struct Row {
    int map, state;
  };
  for (const Row& r : {Row{133, S::kEnding}, Row{182, S::kFinalEnding}}) {
    c->gameState = S::kStageLeave;
    c->subState = 2;
    c->mapNo = r.map;
    c->Loop_Game();
    EXPECT_EQ(c->gameState, r.state) << "map " << r.map;
    EXPECT_EQ(c->subState, 0);
  }
}

TEST_F(PlayFrame, TheFlashFreezesTheObjectsThatFreezeWithTheirParts) {
  c->damageTable.assign(26 * 20, 0);
  // Entry 25 of a class's row says whether it freezes, so for class 12 the index is 12 * 26 + 25 =
  // 337.
  c->damageTable[12 * 26 + 25] = 1;  // class 12 freezes
  auto put = [&](int slot, int motion, int cls, int parent) {
    world::ObjectRecord& o = c->objects[slot];
    o.motion() = motion;
    o.damageClass() = cls;
    o.parent() = parent;
  };
  put(10, 300, 12, 0);  // freezes
  // Class 0 does not freeze by itself; this object must sleep only because its parent, slot 10,
  // does. Slot 12 has the same class without that parent and stays awake.
  put(11, 301, 0, 10);  // its part
  put(12, 302, 0, 0);   // does not freeze
  put(100, 20, 12, 0);  // a shot never freezes
  c->flashTimer = 60;
  c->flashFired = true;
  c->FlashFreeze();
  EXPECT_EQ(c->objects[10].sleep(), 60);
  EXPECT_EQ(c->objects[11].sleep(), 60);
  EXPECT_EQ(c->objects[12].sleep(), 0);
  EXPECT_EQ(c->objects[100].sleep(), 0);
  EXPECT_EQ(c->screenFlash, 60);
  EXPECT_EQ(c->shootPose, 5);
  // The sleep is cleared so that a second freeze would show as 60. The flash timer was never reset
  // by the test, so it is the fired flag that must have been used up by the first call.
  c->objects[10].sleep() = 0;
  c->FlashFreeze();
  EXPECT_EQ(c->objects[10].sleep(), 0) << "only on the frame the flash is fired";
}

// A capsule taken in the frame weapon 2 fires starts a refill, which holds the flash timer
// at its first value: the freeze still runs once.
TEST_F(PlayFrame, TheFlashFreezesOnceThoughARefillFollowsItsFrame) {
  c->damageTable.assign(26 * 20, 0);
  c->damageTable[12 * 26 + 25] = 1;
  world::ObjectRecord& o = c->objects[10];
  o.motion() = 300;
  o.damageClass() = 12;
  c->weapon = 2;
  // Weapon energy is counted in quarter units, so 112 stands for 28 whole units.
  c->weaponEnergy[2] = 112;
  hold(c->bindShot);
  c->Loop_Game();
  ASSERT_EQ(c->flashTimer, 60) << "weapon 2 fired";
  EXPECT_EQ(o.sleep(), 60);
  EXPECT_EQ(c->screenFlash, 60);
  letGo(c->bindShot);
  player().energy() = 20;
  c->energyRefill = 3;
  // The value 7 catches two mistakes at once: another freeze would raise it to 60, and an object
  // still running during the refill would count it down to 6.
  o.sleep() = 7;
  for (int f = 0; f < 3; ++f) {
    c->Loop_Game();
    EXPECT_EQ(o.sleep(), 7) << "refill frame " << f;
    EXPECT_EQ(c->screenFlash, 59 - f) << "counted down as it is drawn, refill frame " << f;
  }
}

TEST_F(PlayFrame, AVehicleRunsOnItsWeaponsEnergyAndLeavesAtZero) {
  c->weapon = 7;
  c->weaponEnergy[7] = 2;
  c->carriedObj = 20;
  c->objects[20].motion() = 179;
  c->objects[20].x() = 60;
  // Energy is taken on even values of cycle24 only, so the three calls at 0, 1 and 2 use up
  // exactly the two units.
  c->cycle24 = 0;
  c->VehicleEnergy();
  EXPECT_EQ(c->weaponEnergy[7], 1);
  c->cycle24 = 1;
  c->VehicleEnergy();
  EXPECT_EQ(c->weaponEnergy[7], 1) << "one unit every second frame";
  c->cycle24 = 2;
  c->VehicleEnergy();
  EXPECT_EQ(c->weaponEnergy[7], 0);
  EXPECT_EQ(c->carriedObj, 0);
  EXPECT_EQ(c->objects[20].motion(), 0);
  bool leaveEffect = false;
  // The leaving effect may land in any slot from 160 to 199, so the whole range is searched for
  // its motion number.
  for (int i = 160; i < 200; ++i) leaveEffect = leaveEffect || c->objects[i].motion() == 165;
  EXPECT_TRUE(leaveEffect);
}

TEST_F(PlayFrame, ARefillFreezesTheObjectsAndThePlayerUntilItIsDone) {
  world::ObjectRecord& o = c->objects[10];
  o.motion() = 300;
  // The sleep counter serves as a clock for the objects: it drops by one in a frame in which they
  // run and stands still while a refill holds them.
  o.sleep() = 5;
  player().energy() = 20;
  c->energyRefill = 2;
  c->Loop_Game();
  EXPECT_EQ(player().energy(), 21);
  EXPECT_EQ(o.sleep(), 5) << "the objects wait";
  c->Loop_Game();
  EXPECT_EQ(player().energy(), 22);
  EXPECT_EQ(o.sleep(), 5);
  // The two refill frames use up energyRefill, so this third frame is the first in which the
  // objects run again.
  c->Loop_Game();
  EXPECT_EQ(o.sleep(), 4) << "the refill is over";

  c->weapon = 2;
  c->weaponEnergy[2] = 100;
  c->weaponRefill = 2;
  c->Loop_Game();
  EXPECT_EQ(c->weaponEnergy[2], 104) << "four quarter units a step";
  EXPECT_EQ(o.sleep(), 4);
  c->Loop_Game();
  EXPECT_EQ(c->weaponEnergy[2], 108);
  c->Loop_Game();
  EXPECT_EQ(o.sleep(), 3);
}

TEST_F(PlayFrame, TheWaterOfItsRoomsRisesAndFallsBetweenItsEnds) {
  struct Row {
    int map, top;
  };
  for (const Row& r : {Row{23, 80}, Row{25, 80}, Row{88, 64}, Row{24, 0}}) {
    c->mapNo = r.map;
    c->waterOffset = 0;
    c->waterDirection = 0;
    int highest = 0;
    // Starts above any water level, so a value of 0 at the end proves that the water came back
    // down after reaching its top. Sixty steps have to be enough for the way up and down.
    int lowestAfterTop = 999;
    for (int f = 0; f < 60; ++f) {
      c->MapWaterStep();
      highest = std::max(highest, c->waterOffset);
      if (highest == r.top) lowestAfterTop = std::min(lowestAfterTop, c->waterOffset);
    }
    EXPECT_EQ(highest, r.top) << "map " << r.map;
    // In a room without water the highest level is 0 from the start, so the way back would prove
    // nothing.
    if (r.top != 0) {
      EXPECT_EQ(lowestAfterTop, 0) << "map " << r.map << " turns at the top and comes back";
    }
  }
}

TEST_F(PlayFrame, TheTideOfItsRoomDrownsAPlayerFarRightAndLow) {
  c->mapNo = 88;
  struct Row {
    int x, y;
    bool drowns;
  };
  // Both limits are exclusive: x must be above 256 and y above 192 at the same time. The last row
  // is low enough but too far left.
  for (const Row& r :
       {Row{257, 193, true}, Row{256, 193, false}, Row{257, 192, false}, Row{100, 230, false}}) {
    player().x() = r.x;
    player().y() = r.y;
    // Refilled for each row, because a row that drowns the player leaves him at 0.
    player().energy() = 28;
    c->MapWaterStep();
    EXPECT_EQ(player().energy() == 0, r.drowns) << r.x << "," << r.y;
  }
}

TEST_F(PlayFrame, TheDoorStaysOpenOnItsOneRoom) {
  bossRoom();
  c->mapNo = 56;
  c->gameState = S::kBossEntry;
  c->prevState = S::kBeamIn;
  // Thirty frames are more than enough for a difference to show: in the ordinary boss room the
  // door is fully closed when the timer reaches 23.
  for (int f = 0; f < 30; ++f) c->Loop_Game();
  EXPECT_EQ(c->shutterStep, 0);
}

TEST_F(PlayFrame, WithoutItsBarABossRoomDropsTheChargeAndTheWire) {
  bossRoom();
  c->gameState = S::kPlay;
  c->chargeTimer = 20;
  c->weapon = 11;
  c->wireActive = 1;
  c->wireState = 1;
  c->inputLock = 1;
  // The bar is still empty, so the reset applies. It takes weapon 11 away together with the wire's
  // state and the input lock, since a wire left half released would keep the player locked.
  c->BossRoomWaitReset();
  EXPECT_EQ(c->chargeTimer, 0);
  EXPECT_EQ(c->weapon, 0);
  EXPECT_EQ(c->wireActive, 0);
  EXPECT_EQ(c->wireState, 0);
  EXPECT_EQ(c->inputLock, 0);
  c->stage = 14;
  // The reset above changed the weapon to 0, so the wire is set up again to try the same call on
  // stage 14.
  c->weapon = 11;
  c->wireActive = 1;
  c->BossRoomWaitReset();
  EXPECT_EQ(c->weapon, 11) << "the wire stage keeps its wire";
}

TEST(BossBarColour, ByStageAndOnTheLaterStagesByRoom) {
  struct Row {
    int stage, map;
    std::uint32_t colour;
  };
  // Stages 0 to 7 have a colour of their own, except that map 56 of stage 3 is red. On the later
  // stages the room picks one of those eight colours, counting from 58 or from 168: map 61 is room
  // 3 and gets the blue of stage 3, map 175 is room 7 and gets the colour of stage 7. Maps 57, 66,
  // 167 and 176 lie just outside these ranges and fall back to red.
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
