// The rules of a map built again while the game runs, on a bare record: placements that a
// changed list renumbers, the player's place on a changed map, and the scroll.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/record/game_record.h"
#include "world/reload/map_rebuild.h"

namespace {

using world::GameRecord;
using world::Placement;

// A map of `width` columns and 20 rows: empty air over a solid floor row (map row 17, world
// y 208..223), tile 1 solid.
void openRoom(GameRecord& r, int width) {
  r.mapWidth = width;
  r.mapHeight = 20;
  r.mapCells.fill(0);
  for (int col = 0; col < width; ++col) r.mapCells[17 * width + col] = 1;
  r.tileAttr.fill(0);
  r.tileAttr[1] = 1;
}

class RebuildRules : public ::testing::Test {
 protected:
  void SetUp() override {
    openRoom(*r, 40);
    r->mapNo = 3;
    r->objectLimit = 10;
    r->startX = 32;
    r->startY = 208;
  }
  int slotOf(int placement) const {
    for (int s = 1; s < world::kObjectSlots; ++s)
      if (r->objects[s].alive() && r->objects[s].placement() == placement) return s;
    return -1;
  }
  std::unique_ptr<GameRecord> r = std::make_unique<GameRecord>();
};

TEST_F(RebuildRules, LiveObjectsFollowTheirPlacementsWhenALineIsInsertedBeforeThem) {
  const Placement kept{3, 100, 208, 300, 0, 1};
  const Placement dropped{3, 150, 208, 301, 0, 1};
  const Placement killed{3, 200, 208, 302, 0, 1};
  const Placement elsewhere{4, 100, 208, 303, 0, 1};
  r->placements[1] = kept;
  r->placements[2] = dropped;
  r->placements[3] = killed;
  r->placements[4] = elsewhere;
  r->objectLimit = 5;
  const std::vector<Placement> before(r->placements.data(), r->placements.data() + 5);
  std::vector<std::uint8_t> gone(world::kPlacements, 0);
  gone[3] = 1;
  r->placementGone[3] = 1;
  r->Load_Game();
  ASSERT_GT(slotOf(1), 0);
  ASSERT_GT(slotOf(2), 0);
  const int keptSlot = slotOf(1);
  r->objects[keptSlot].x() = 120;  // it walked

  // The new list: one new placement first, the dropped one gone, the rest shifted by one.
  const Placement added{3, 60, 208, 304, 0, 1};
  r->placements[1] = added;
  r->placements[2] = kept;
  r->placements[3] = killed;
  r->placements[4] = elsewhere;
  r->objectLimit = 5;
  const std::vector<int> fresh = world::remapPlacements(*r, before, gone);

  EXPECT_EQ(fresh, std::vector<int>{1}) << "only the added placement is new on this map";
  EXPECT_EQ(r->objects[keptSlot].placement(), 2) << "the kept object takes its new number";
  EXPECT_EQ(r->objects[keptSlot].x(), 120) << "and stays where it walked to";
  EXPECT_EQ(slotOf(2), keptSlot);
  for (int s = 1; s < world::kObjectSlots; ++s)
    EXPECT_FALSE(r->objects[s].alive() && r->objects[s].motion() == 301) << "the dropped one goes";
  EXPECT_EQ(r->placementGone[3], 1) << "a killed placement stays killed at its new number";
  EXPECT_EQ(r->placementGone[1], 0);
  EXPECT_EQ(r->placementGone[2], 0);
}

TEST_F(RebuildRules, APlacementThatChangedIsANewOne) {
  r->placements[1] = {3, 100, 208, 300, 0, 1};
  r->objectLimit = 2;
  const std::vector<Placement> before(r->placements.data(), r->placements.data() + 2);
  r->Load_Game();
  ASSERT_GT(slotOf(1), 0);
  r->placements[1] = {3, 100, 208, 305, 0, 1};  // another motion at the same place
  const std::vector<int> fresh =
      world::remapPlacements(*r, before, std::vector<std::uint8_t>(world::kPlacements, 0));
  EXPECT_EQ(fresh, std::vector<int>{1});
  EXPECT_EQ(slotOf(1), -1) << "the old object went with its old placement";
  world::spawnIfDue(*r, 1);
  ASSERT_GT(slotOf(1), 0);
  EXPECT_EQ(r->objects[slotOf(1)].motion(), 305);
}

TEST_F(RebuildRules, ThePlayerStaysWhereTheMapStillHoldsItElseGoesToTheStart) {
  // The map is 40 columns: world x runs to 39 * 16 = 624, so a 16-pixel body fits to 608.
  struct Row {
    const char* what;
    int x, y;
    bool wallAtFeet;
    bool fits;
  };
  const Row rows[] = {
      {"on the floor", 300, 208, false, true},
      {"high in the air", 300, -40, false, true},
      {"at the right edge, inside", 608, 208, false, true},
      {"one pixel past the right edge", 609, 208, false, false},
      {"at the left edge", 0, 208, false, true},
      {"left of the map", -1, 208, false, false},
      {"below the map", 300, 257, false, false},
      {"inside a wall", 300, 208, true, false},
  };
  for (const Row& row : rows) {
    openRoom(*r, 40);
    if (row.wallAtFeet) r->mapCells[16 * 40 + 300 / 16 + 1] = 1;
    r->objects[0].x() = row.x;
    r->objects[0].y() = row.y;
    EXPECT_EQ(world::playerFits(*r), row.fits) << row.what;
    r->scrollX = 200;
    EXPECT_EQ(world::settlePlayerAndScroll(*r), !row.fits) << row.what;
    EXPECT_EQ(r->objects[0].x(), row.fits ? row.x : 32) << row.what;
    EXPECT_EQ(r->objects[0].y(), row.fits ? row.y : 208) << row.what;
  }
}

TEST_F(RebuildRules, TheScrollStaysInTheNarrowerMapsRangeAndObjectsOffItGo) {
  r->objects[0].x() = 100;
  r->objects[0].y() = 208;
  r->scrollX = 350;
  r->objects[5].motion() = 300;
  r->objects[5].x() = 150;
  r->objects[6].motion() = 300;
  r->objects[6].x() = 600;
  openRoom(*r, 24);  // a scroll range of 0..96, and world x up to 368
  world::settlePlayerAndScroll(*r);
  EXPECT_EQ(r->scrollX, 96);
  EXPECT_TRUE(r->objects[5].alive());
  EXPECT_FALSE(r->objects[6].alive()) << "an object past the map's right is removed";
}

}  // namespace
