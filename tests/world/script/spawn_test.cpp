/*
 * Checks which map placements Load_Game turns into objects, and what becomes of the objects that
 * were there before. The tests work on a bare game record, with no canvas: they write placements
 * and flags, call Load_Game, and find the result by the placement number that a spawned object
 * keeps. The record lives for a whole test, so a test with several cases has to blank the
 * placements and flags between them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "world/record/game_record.h"

namespace {

using world::GameRecord;
using world::Placement;

class LoadGame : public ::testing::Test {
 protected:
  void SetUp() override {
    r->objectLimit = 800;
    r->mapNo = 4;
    r->scrollX = 0;
  }
  // Puts placement i on map 4 and returns the object slot it was spawned into, or -1.
  int spawnedSlot(int i) {
    // Slot 0 is the player's and is left out. A slot with motion 0 is empty and does not count,
    // whatever placement number it holds.
    for (int s = 1; s < world::kObjectSlots; ++s)
      if (r->objects[s].motion() != 0 && r->objects[s].placement() == i) return s;
    return -1;
  }
  std::unique_ptr<GameRecord> r = std::make_unique<GameRecord>();
};

TEST_F(LoadGame, SpawnsOnlyWhatTheFiltersAllow) {
  struct Case {
    const char* what;
    // Map, x, y, motion and flags, in that order, then a sixth number that no check here looks at.
    Placement p;
    bool gone;
    int beaten;  // boss index marked beaten, or -1
    int index;
    bool spawns;
  };
  // With the scroll at 0, x 272 is still near enough and 600 is not, unless flag 0x80 lifts the
  // distance test. Placement 725 goes with boss 3: that boss beaten keeps it out, boss 2 beaten
  // does not. Placement 0 is skipped even with the flag.
  const Case cases[] = {
      {"near placement", {4, 100, 64, 50, 0, 10}, false, -1, 5, true},
      {"at the right edge", {4, 272, 64, 50, 0, 10}, false, -1, 5, true},
      {"far to the right", {4, 600, 64, 50, 0, 10}, false, -1, 5, false},
      {"far, flag bit 7", {4, 600, 64, 50, 0x80, 10}, false, -1, 5, true},
      {"other map", {5, 100, 64, 50, 0, 10}, false, -1, 5, false},
      {"gone", {4, 100, 64, 50, 0, 10}, true, -1, 5, false},
      {"boss 3 beaten", {4, 100, 64, 50, 0x80, 10}, false, 3, 725, false},
      {"other boss beaten", {4, 100, 64, 50, 0x80, 10}, false, 2, 725, true},
      {"record 0", {4, 100, 64, 50, 0x80, 10}, false, -1, 0, false},
  };
  for (const Case& c : cases) {
    for (auto& p : r->placements) p = Placement{};
    r->placementGone.fill(0);
    r->bossBeaten.fill(0);
    r->placements[c.index] = c.p;
    r->placementGone[c.index] = c.gone ? 1 : 0;
    if (c.beaten >= 0) r->bossBeaten[c.beaten] = 1;
    r->Load_Game();
    EXPECT_EQ(spawnedSlot(c.index) > 0, c.spawns) << c.what;
  }
}

TEST_F(LoadGame, SpawnedObjectTakesThePlacementAndCarriedObjectStays) {
  r->objects[0].x() = 50;
  r->objects[0].y() = 60;
  // The carried object is the one that outlives the load, and it is put at the player's place, 8
  // to the right: 50 + 8 is 58.
  r->carriedObj = 3;
  r->objects[3].motion() = 9;
  r->objects[7].motion() = 9;  // a leftover of the previous map
  r->placements[2] = {4, -20, -5, 812, 0, 1};
  r->Load_Game();
  EXPECT_EQ(r->objects[3].motion(), 9);
  EXPECT_EQ(r->objects[3].x(), 58);
  EXPECT_EQ(r->objects[3].y(), 60);
  EXPECT_EQ(r->objects[7].motion(), 0);
  const int slot = spawnedSlot(2);
  // Slot 1 is the first free one. The negative coordinates must come through with their sign.
  ASSERT_EQ(slot, 1);
  EXPECT_EQ(r->objects[slot].x(), -20);
  EXPECT_EQ(r->objects[slot].y(), -5);
  EXPECT_EQ(r->objects[slot].motion(), 812);
  EXPECT_EQ(r->objects[slot].step(), 0);
}

TEST_F(LoadGame, NoFreeSlotSkipsThePlacement) {
  // Slots 1 and 2 are left for objects, and the carried one keeps slot 1. Placement 1 comes first
  // and takes slot 2, so placement 2 finds nothing.
  r->objectLimit = 3;
  r->placements[1] = {4, 10, 10, 30, 0, 1};
  r->placements[2] = {4, 10, 10, 31, 0, 1};
  r->carriedObj = 1;
  r->objects[1].motion() = 5;
  r->objects[2].motion() = 0;
  r->Load_Game();
  EXPECT_EQ(r->objects[2].motion(), 30);
  EXPECT_EQ(spawnedSlot(2), -1);
}

}  // namespace
