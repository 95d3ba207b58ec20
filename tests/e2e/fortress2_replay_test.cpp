// The committed runs of the second fortress map's stages: each replays hash for hash and
// ends on the stage select with the stage's progress bit set and the next stage of the map
// opened, all with the buster alone; the run through the teleporter room into one
// refight and back; the last shelf's beam to the master; the last stage through the final ending to
// the title; and bosses beating a player who only stands by the wall and fires.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "support/dump_fields.h"
#include "support/picture_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::dumpInt;
using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

// The progress of game file A that opens each stage of the second map: the eight bosses and
// the first map's four stages, then one more bit for each stage cleared on this map. The
// replays warp from a save holding it.
constexpr int kOpens12 = 0x7D7FF;
constexpr int kOpens13 = kOpens12 | 1 << 19;
constexpr int kOpens14 = kOpens13 | 1 << 20;
constexpr int kOpens15 = kOpens14 | 1 << 21;

struct SecondFortressRun {
  const char* replay;
  int progressBits;  // the start's progress with the stage's bit added
  int nextStage;     // the stage the map opens next
};

constexpr int kSecondMapSelectState = 50;

// Replays tests/e2e/fortress/NAME.txt with --verify; the run and the state at its end.
struct ReplayEnd {
  testing_support::RunResult run;
  std::string state;
};
ReplayEnd replayToEnd(const std::string& name) {
  TempDir t;
  const std::string replay =
      std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/fortress/" + name + ".txt";
  ReplayEnd end;
  end.run = runProgram({testing_support::gamePath(), "--headless", "--save-dir", t.file("save"),
                        "--input", replay, "--verify", "--dump-state", t.file("state.json")});
  end.state = readText(t.file("state.json"));
  return end;
}

TEST(Fortress2Replays, EachStageIsClearedAndOpensTheNext) {
  const SecondFortressRun runs[] = {
      {"stage12", kOpens13, 13}, {"stage13", kOpens14, 14}, {"boss14", kOpens15, 15}};
  for (const SecondFortressRun& f : runs) {
    const ReplayEnd end = replayToEnd(f.replay);
    ASSERT_EQ(end.run.status, 0) << f.replay << ": " << end.run.err;
    const std::string& state = end.state;
    EXPECT_EQ(dumpInt(state, "gameState"), kSecondMapSelectState) << f.replay;
    EXPECT_EQ(dumpInt(state, "progressBits"), f.progressBits) << f.replay;
    EXPECT_EQ(dumpInt(state, "stage"), f.nextStage) << f.replay;
    EXPECT_EQ(dumpInt(state, "weapon"), 0) << "buster only, " << f.replay;
  }
}

constexpr int kPlayState = 20;
constexpr int kBossIntroState = 100;
constexpr int kBossFightState = 110;

// A stage's committed run enters every room of its map run once and in order, from the
// first map to the boss room: no room of the run is a side hall nobody sees. The state is
// looked at every 16 frames, less than any room of the run takes to cross.
TEST(Fortress2Replays, AStageRunEntersEveryRoomOfItsMapRunInOrder) {
  struct FullRun {
    const char* replay;
    int firstMap;
    int bossMap;
  };
  const FullRun runs[] = {{"stage13", 145, 157}};
  constexpr int kEvery = 16;
  constexpr int kLongestRun = 6000;
  for (const FullRun& f : runs) {
    std::vector<int> frames;
    for (int frame = kEvery; frame <= kLongestRun; frame += kEvery) frames.push_back(frame);
    const std::vector<std::string> dumps = testing_support::verifiedDumps(
        std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/fortress/" + f.replay + ".txt", frames);
    std::vector<int> entered;
    for (const std::string& state : dumps) {
      if (state.empty()) continue;
      const int gameState = dumpInt(state, "gameState");
      if (gameState != kPlayState && gameState != kBossIntroState && gameState != kBossFightState)
        continue;
      const int map = dumpInt(state, "mapNo");
      if (entered.empty() || entered.back() != map) entered.push_back(map);
    }
    std::vector<int> expected;
    for (int map = f.firstMap; map <= f.bossMap; ++map) expected.push_back(map);
    EXPECT_EQ(entered, expected) << f.replay;
  }
}

constexpr int kContinueState = 210;

// Standing by the far wall of a boss room and only firing loses to the second fortress's
// bosses: their attacks reach that wall, and the player falls before the boss does.
TEST(Fortress2Replays, StandingByTheWallAndOnlyFiringLoses) {
  struct Stand {
    const char* replay;
    int start;
  };
  const Stand stands[] = {
      {"stand12", kOpens12}, {"stand13", kOpens13}, {"stand14", kOpens14}, {"stand15", kOpens15}};
  for (const Stand& stand : stands) {
    const ReplayEnd end = replayToEnd(stand.replay);
    ASSERT_EQ(end.run.status, 0) << stand.replay << ": " << end.run.err;
    EXPECT_EQ(dumpInt(end.state, "gameState"), kContinueState) << stand.replay;
    EXPECT_EQ(dumpInt(end.state, "progressBits"), stand.start)
        << "the boss still stands, " << stand.replay;
  }
}

constexpr int kTeleporterRoom = 167;
constexpr int kPlayerEnergyField = 33;
constexpr int kFullEnergy = 28;

// The floor's first pad of the teleporter room leads to stage 2's boss; once it falls, the
// left end of its room beams the player back with the energy refilled, and that boss is
// marked beaten so that its pad leads nowhere now.
TEST(Fortress2Replays, ARefightWonLeadsBackToTheTeleporterRoom) {
  const ReplayEnd end = replayToEnd("stage14_refight");
  ASSERT_EQ(end.run.status, 0) << end.run.err;
  const std::string& state = end.state;
  EXPECT_EQ(dumpInt(state, "gameState"), kPlayState);
  EXPECT_EQ(dumpInt(state, "mapNo"), kTeleporterRoom);
  constexpr int kBeatenRefight = 2;
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(testing_support::dumpItem(state, "bossBeaten", k), k == kBeatenRefight ? 1 : 0)
        << "refight " << k;
  EXPECT_EQ(testing_support::dumpItem(state, "player", kPlayerEnergyField), kFullEnergy);
}

constexpr int kMasterHall = 177;

// Up the last shelf's ladder and onto its pads: standing at (120, 80) beams the player to
// the master's hall, and the fight there begins.
TEST(Fortress2Replays, TheLastShelfsPadsBeamThePlayerToTheMaster) {
  const ReplayEnd end = replayToEnd("shelf176");
  ASSERT_EQ(end.run.status, 0) << end.run.err;
  EXPECT_EQ(dumpInt(end.state, "mapNo"), kMasterHall);
  EXPECT_EQ(dumpInt(end.state, "gameState"), kBossFightState);
}

constexpr int kFinalEndingState = 205;
constexpr int kTitleState = 5;

constexpr int kCardStillState = 250;
constexpr int kSplitPictureVar = 117;

// The last warden falls on the summit; the final ending plays its first room, asks for
// the second, splits its picture, shows the last card's still picture and then the card,
// and OK there stores the ending flag of game file A (save bytes 60..63, bit 0) and
// returns to the title.
TEST(Fortress2Replays, TheLastStageEndsInTheFinalEndingAndTheTitle) {
  TempDir t;
  const struct {
    const char* name;
    int frame;
    int gameState;
    int mapNo;       // -1: not checked
    int splitShown;  // script variable 117; -1: not checked
  } checkpoints[] = {{"the ending's first room", 1464, kFinalEndingState, 189, 0},
                     {"the ending's second room", 1644, kFinalEndingState, 190, 0},
                     {"the second room's split picture", 1804, kFinalEndingState, 190, 1},
                     {"the last card's still picture", 1894, kCardStillState, 196, -1},
                     {"the last card, the scene again", 1964, kFinalEndingState, 196, 0},
                     {"the title", 2043, kTitleState, -1, -1}};
  std::vector<int> frames;
  for (const auto& c : checkpoints) frames.push_back(c.frame);
  const auto r = testing_support::verifyWithDumps(
      std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/fortress/stage15_ending.txt", frames, t.path(),
      {"--screen-shot", t.file("shore.png") + "@1644", "--screen-shot",
       t.file("split.png") + "@1804"});
  ASSERT_EQ(r.run.status, 0) << r.run.err;
  for (std::size_t k = 0; k < std::size(checkpoints); ++k) {
    const auto& c = checkpoints[k];
    EXPECT_EQ(dumpInt(r.dumps[k], "gameState"), c.gameState) << c.name;
    if (c.mapNo >= 0) {
      EXPECT_EQ(dumpInt(r.dumps[k], "mapNo"), c.mapNo) << c.name;
    }
    if (c.splitShown >= 0) {
      EXPECT_EQ(testing_support::dumpItem(r.dumps[k], "scriptVars", kSplitPictureVar), c.splitShown)
          << c.name;
    }
  }
  // The split draws the picture's lower part with its halves changed round: the house's
  // left tower, at the right of the shore before, stands at the left after, beside the
  // figure, where the shore showed grass.
  const engine::Bitmap shore = testing_support::readPicture(t.file("shore.png"));
  const engine::Bitmap split = testing_support::readPicture(t.file("split.png"));
  ASSERT_EQ(shore.width, 240);
  ASSERT_EQ(split.width, 240);
  const auto sameTile = [](const engine::Bitmap& a, int ax, const engine::Bitmap& b, int bx) {
    constexpr int kTowerTop = 128;
    for (int y = kTowerTop; y < kTowerTop + 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (a.pixel(ax + x, y) != b.pixel(bx + x, y)) return false;
      }
    }
    return true;
  };
  constexpr int kTowerOnTheShore = 184;
  constexpr int kTowerInTheSplit = 40;
  EXPECT_TRUE(sameTile(shore, kTowerOnTheShore, split, kTowerInTheSplit));
  EXPECT_FALSE(sameTile(shore, kTowerInTheSplit, split, kTowerInTheSplit));
  const std::string& title = r.dumps.back();
  const std::string key = "\"saveArea\":\"";
  const auto at = title.find(key);
  ASSERT_NE(at, std::string::npos);
  constexpr std::size_t kEndingFlagsOffset = 60;
  EXPECT_EQ(title.substr(at + key.size() + 2 * kEndingFlagsOffset, 8), "00000001");
}

}  // namespace
