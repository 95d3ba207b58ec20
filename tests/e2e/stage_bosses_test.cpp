// The eight stage bosses in their rooms and in the refight rooms that meet them again: each
// is drawn twice the hero's height, with a hit box taller than the hero and more than twice
// as wide, and whatever it does (leaps, dives, rushes,
// rises) its hit box stays inside the room, clear of the walls and the ceiling and never
// below the floor. The player stands by the door and lets the fight run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/dump_fields.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::dumpInt;
using testing_support::dumpItem;
using testing_support::readText;
using testing_support::TempDir;

constexpr int kFight = 110;
constexpr int kBossClasses = 80;  // classes above it are bosses
constexpr int kFrameHeightField = 12;
// The hero's body is 12 wide and 24 tall; a boss reads as one when it is clearly more.
constexpr int kHeroWidth = 12;
constexpr int kHeroHeight = 24;
// Every boss room is one screen: walls in its second and last columns, a ceiling row on top.
constexpr int kRoomLeft = 16;
constexpr int kRoomRight = 256;
constexpr int kRoomTop = 16;

struct BossRoom {
  int stage, map, floorY;
};

// The text of the boss object in a state dump (the object whose damage class is a boss's),
// or an empty string when none is alive.
std::string bossObject(const std::string& dump) {
  for (std::size_t at = dump.find("{\"slot\":"); at != std::string::npos;
       at = dump.find("{\"slot\":", at + 1)) {
    const std::size_t end = dump.find("]}", dump.find("\"fields\":[", at));
    const std::string object = dump.substr(at, end + 2 - at);
    if (dumpInt(object, "damageClass") > kBossClasses) return object;
  }
  return {};
}

void checkRoom(const BossRoom& room, const std::string& save) {
  TempDir t;
  std::ofstream(t.file("stand.txt")) << "#vantor-input 1\n" << save << "\n";
  const std::string warp = std::to_string(room.stage) + ":" + std::to_string(room.map);
  std::vector<std::string> args = {testing_support::gamePath(),
                                   "--headless",
                                   "--frames",
                                   "520",
                                   "--seed",
                                   "1",
                                   "--save-dir",
                                   t.file("save"),
                                   "--warp",
                                   warp,
                                   "--input",
                                   t.file("stand.txt")};
  std::vector<std::string> dumps;
  for (int f = 60; f <= 520; f += 4) {
    dumps.push_back(t.file("d" + std::to_string(f) + ".json"));
    args.insert(args.end(), {"--dump-state", dumps.back() + "@" + std::to_string(f)});
  }
  const auto run = testing_support::runProgram(args);
  ASSERT_EQ(run.status, 0) << warp << ": " << run.err;
  int seen = 0;
  for (const std::string& path : dumps) {
    const std::string dump = readText(path);
    if (dumpInt(dump, "gameState") != kFight) continue;
    const std::string boss = bossObject(dump);
    if (boss.empty()) continue;
    ++seen;
    const int x = dumpInt(boss, "x"), y = dumpInt(boss, "y");
    const int left = x + dumpItem(boss, "box", 0), top = y + dumpItem(boss, "box", 1);
    const int w = dumpItem(boss, "box", 2), h = dumpItem(boss, "box", 3);
    const std::string where = warp + " at " + path.substr(path.rfind('/') + 1);
    EXPECT_GT(w, 2 * kHeroWidth) << where;
    EXPECT_GT(h, kHeroHeight) << where;
    EXPECT_GE(dumpItem(boss, "fields", kFrameHeightField), 2 * kHeroHeight) << where;
    EXPECT_GE(left, kRoomLeft) << where;
    EXPECT_LE(left + w, kRoomRight) << where;
    EXPECT_GE(top, kRoomTop) << where;
    EXPECT_LE(top + h, room.floorY) << where;
  }
  EXPECT_GT(seen, 50) << warp << ": the fight was not on for most of the run";
}

TEST(StageBosses, EachStandsTallerThanTheHeroAndKeepsInsideItsRoom) {
  const BossRoom rooms[] = {{0, 16, 192}, {1, 34, 192}, {2, 43, 192}, {3, 52, 192},
                            {4, 62, 192}, {5, 73, 160}, {6, 84, 192}, {7, 93, 192}};
  for (const BossRoom& room : rooms) checkRoom(room, "");
}

TEST(StageBosses, InTheRefightRoomsTooTheyKeepInside) {
  // The refights start from the save of the stage 14 refight replay, which opens stage 14.
  const std::string save = testing_support::replaySaveLine(
      std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/fortress/stage14_refight.txt");
  ASSERT_FALSE(save.empty());
  for (int k = 0; k < 8; ++k) checkRoom({14, 168 + k, 192}, save);
}

}  // namespace
