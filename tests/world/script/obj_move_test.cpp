// One frame of object movement on small maps: landing, walls, edges, ceilings, the escape
// from a wall, and the degenerate box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/script/script_fixture.h"

namespace {

constexpr int kCollide = world::kFlagMapCollision;
constexpr int kGravity = world::kFlagGravity;
// Reaction k (field 24 + k) switches to motion 500 + k, so the motion shows the last one.
constexpr int kShield = 500;
constexpr int kWall = 503;
constexpr int kEdge = 505;
constexpr int kLanded = 506;
constexpr int kCeiling = 507;

// Runs ObjMove2 alone, without the script interpreter. No motion pack is loaded, so the motions
// 500 to 507 need not exist: their numbers are only read back.
class ObjMove : public world_test::ScriptTest {
 protected:
  // A 16 x 16 body standing on (x, y): the box spans x - 8 .. x + 7 and y - 16 .. y - 1.
  world::ObjectRecord& body(int x, int y, int vx, int vy, int flags) {
    world::ObjectRecord& o = put(1, 300, x, y);
    o.vx() = vx;
    o.vy() = vy;
    o.flags() = flags;
    o.boxX() = -8;
    o.boxY() = -16;
    o.boxW() = 16;
    o.boxH() = 16;
    o.energy() = 1;
    // The field holds the target motion plus one, which leaves 0 free to mean no reaction:
    // react(3) is 504 and sends the body to motion 503, kWall.
    for (int k = 0; k < 8; ++k) o.react(k) = 500 + k + 1;
    return o;
  }
  void move() { canvas->ObjMove2(1); }
};

// A floor at y 96..111 across the map.
const std::vector<std::string> kFloor = {
    "......................", "......................", "......................",
    "......................", "......................", "......................",
    "######################",
};

struct FallCase {
  const char* what;
  int y, vy;
  int endY, endMotion;
};

TEST_F(ObjMove, AFallStopsOnTheTileEdgeAndAFastOneJustShortOfIt) {
  drawMap(kFloor);
  // Gravity adds 12 to vy for the frame, so 40 ends at 52 and a vy of 4 makes a fall of 16. Falls
  // over 16 count as 15: 63 + 15 = 78 and 60 + 15 = 75, both then set to the tile edge at 80.
  const FallCase cases[] = {
      {"gravity onto the floor", 80, 0, 96, kLanded},
      {"a fall of exactly 16 lands on it", 64, 4, 96, kLanded},
      {"a fall of 17 is cut to 15 and stops a tile short", 63, 5, 80, kLanded},
      {"a fall of 20 is cut to 15", 60, 8, 80, kLanded},
      {"nothing below yet", 40, 0, 52, 300},
  };
  for (const FallCase& c : cases) {
    world::ObjectRecord& o = body(120, c.y, 0, c.vy, kCollide | kGravity);
    o.react(5) = 0;  // no edge test
    move();
    EXPECT_EQ(o.y(), c.endY) << c.what;
    EXPECT_EQ(o.motion(), c.endMotion) << c.what;
  }
}

struct WalkCase {
  const char* what;
  int x, vx, energy;
  int endX, endMotion;
};

TEST_F(ObjMove, AWallAheadTurnsAWalkerThatHasEnergy) {
  drawMap({
      "......................",
      "......................",
      "......................",
      "......................",
      "......................",
      "....#.........#.......",  // y 80..95: walls at columns 4 and 14
      "######################",
  });
  // Map column c covers world x 16c - 16 to 16c - 1, so the walls fill x 48..63 and 208..223. The
  // test looks one more step ahead: at 198 the box's right side is 206, and 206 + 2 reaches 208.
  // Going left, 73 - 8 - 2 = 63 is in the wall and 74 - 8 - 2 = 64 is free.
  const WalkCase cases[] = {
      {"the next step would touch the wall", 196, 2, 1, 198, kWall},
      {"two steps short", 194, 2, 1, 196, 300},
      {"no energy, no turn", 196, 2, 0, 198, 300},
      {"walking left into the wall", 75, -2, 1, 73, kWall},
      {"walking left, free", 76, -2, 1, 74, 300},
  };
  for (const WalkCase& c : cases) {
    world::ObjectRecord& o = body(c.x, 96, c.vx, 0, kCollide);
    o.energy() = c.energy;
    o.react(5) = 0;
    move();
    EXPECT_EQ(o.x(), c.endX) << c.what;
    EXPECT_EQ(o.motion(), c.endMotion) << c.what;
  }
}

struct EdgeCase {
  const char* what;
  int x, vx;
  int endX, endMotion, counter;
};

TEST_F(ObjMove, AnEdgeAheadTurnsAWalkerAndMeasuresTheDrop) {
  drawMap({
      "......................",
      "......................",
      "......................",
      "......................",
      "......................",
      "......................",
      "######....######......",  // y 96: floors over columns 0..5 and 10..15
      "......................",
      "......................",
      "......................",
      "......................",
      "......#...............",  // y 176: the bottom of the gap under column 6
      "......................",
      "......................",
      "......................",
      "......................",
  });
  // The floors end at x 79 and begin again at x 144. At x 72 the box's right side is at 80, over
  // column 6, where four cells, y 112 to 175, are empty below the floor's row: the counter is 4.
  // At x 151 the left side is at 143, over column 9, where nothing solid lies below: the count
  // ends at 16 and the body is put back to 152.
  const EdgeCase cases[] = {
      {"still on the floor", 68, 2, 70, 300, 0},
      {"the leading foot over the gap", 70, 2, 72, kEdge, 4},
      {"walking left, still on the floor", 154, -2, 152, 300, 0},
      {"walking left over a gap with no bottom, set on the tile edge", 153, -2, 152, kEdge, 16},
  };
  for (const EdgeCase& c : cases) {
    world::ObjectRecord& o = body(c.x, 96, c.vx, 0, kCollide);
    o.counter() = 0;
    move();
    EXPECT_EQ(o.x(), c.endX) << c.what;
    EXPECT_EQ(o.motion(), c.endMotion) << c.what;
    EXPECT_EQ(o.counter(), c.counter) << c.what;
  }
  // No flag is set, so the edge test does not depend on map collision.
  world::ObjectRecord& still = body(40, 50, 0, 1, 0);
  move();
  EXPECT_EQ(still.motion(), kEdge) << "without a horizontal speed the box's corner is tested";
  EXPECT_EQ(still.counter(), 16);
}

TEST_F(ObjMove, ABodyInsideAWallGivesUpAfterThirtyOneStepsBack) {
  drawMap(kFloor);
  // The box spans y 92..107 and the floor, y 96..111, runs the width of the map, so steps back
  // along x cannot free the body and reaction 0 starts.
  world::ObjectRecord& o = body(40, 108, 1, 0, kCollide);
  o.react(5) = 0;
  move();
  EXPECT_EQ(o.motion(), kShield);
  world::ObjectRecord& rising = body(40, 108, 1, -1, kCollide);
  rising.react(5) = 0;
  move();
  EXPECT_EQ(rising.motion(), kShield) << "the ceiling reactions on the way do not stop it";
}

TEST_F(ObjMove, ARiseIntoTheCeilingBacksOffAndReacts) {
  drawMap({
      "......................", "......................", "......................",
      "......................",
      "######################",  // y 64..79
  });
  // The rise of 6 brings y to 94 and the box's top to 78, inside the ceiling. Half the step, 3, is
  // given back, and the top at 81 is clear.
  world::ObjectRecord& o = body(40, 100, 0, -6, kCollide);
  o.react(5) = 0;
  move();
  EXPECT_EQ(o.y(), 97) << "half a step back out of the ceiling";
  EXPECT_EQ(o.motion(), kCeiling);

  world::ObjectRecord& jumper = body(40, 100, 0, 0, kCollide);
  jumper.react(5) = 0;
  // The first curve entry lifts y to 86 and the box's top to 70. A jump is set to the tile edge
  // instead of backing off by half: y 96 puts the top at 80.
  jumper.jumpRow() = 2;  // 14 10 5 2
  move();
  EXPECT_EQ(jumper.y(), 96) << "set under the ceiling's tile";
  EXPECT_EQ(jumper.jumpStep(), 1);
  EXPECT_EQ(jumper.motion(), kCeiling);
}

// A curve entry of 0 (the top of an arc) with the box inside a solid cell: the snap can
// move it neither way. It is taken as the rise it ends, so the ceiling reaction starts, as
// the object was last going up, and the box stays where it is.
TEST_F(ObjMove, AZeroCurveEntryInsideAWallStartsTheCeilingReaction) {
  drawMap(kFloor);
  world::ObjectRecord& o = body(40, 108, 0, 0, kCollide);
  o.react(5) = 0;
  o.jumpRow() = 2;
  // Picks the second entry of the row, which is 10 until it is set to 0 below.
  o.jumpStep() = 1;
  const int kept = canvas->jumpTable[2][1];
  canvas->jumpTable[2][1] = 0;
  move();
  canvas->jumpTable[2][1] = kept;
  EXPECT_EQ(o.y(), 108);
  EXPECT_EQ(o.motion(), kCeiling);
}

TEST_F(ObjMove, AJumpCurveWithoutCollisionFollowsTheRowAndKeepsItsLastEntry) {
  drawMap(kFloor);
  world::ObjectRecord& o = body(40, 200, 0, 1, 0);
  o.jumpRow() = 2;  // 14 10 5 2
  // Each move subtracts the row's entry and adds the vy of 1: 200 - 14 + 1 = 187, then 178, 174
  // and 173. The fifth move uses the last entry, 2, again and gives 172.
  const int ys[] = {187, 178, 174, 173, 172};
  for (int expected : ys) {
    move();
    EXPECT_EQ(o.y(), expected);
  }
  EXPECT_EQ(o.jumpStep(), 3);
}

TEST_F(ObjMove, AnEmptyBoxStillTestsItsCornerCells) {
  drawMap(kFloor);
  world::ObjectRecord& o = body(40, 100, 1, 0, kCollide);
  o.boxX() = o.boxY() = o.boxW() = o.boxH() = 0;
  o.react(5) = 0;
  move();
  EXPECT_EQ(o.motion(), kShield) << "the point (40, 100) lies in the floor";
  world::ObjectRecord& free = body(40, 100, 1, 0, 0);
  free.boxX() = free.boxY() = free.boxW() = free.boxH() = 0;
  move();
  EXPECT_EQ(free.motion(), 300);
  EXPECT_EQ(free.x(), 41);
}

TEST_F(ObjMove, AStillObjectDoesNotMoveAndASettlingDropVanishesWhenItStops) {
  drawMap(kFloor);
  world::ObjectRecord& o = body(40, 50, 0, 0, kCollide);
  move();
  EXPECT_EQ(o.x(), 40);
  EXPECT_EQ(o.y(), 50);
  world::ObjectRecord& drop = body(120, 80, 0, 0, kCollide | kGravity);
  drop.motion() = 1063;
  // Landing would otherwise switch the drop to another motion, and the vanishing is tested on
  // motion 1063.
  drop.react(5) = drop.react(6) = 0;
  move();
  EXPECT_EQ(drop.y(), 96);
  move();
  EXPECT_EQ(drop.y(), 96);
  move();
  EXPECT_EQ(drop.motion(), 0) << "the same y as at its last move";
}

TEST_F(ObjMove, AWeapon8ShotReadsTheDownKeyOnceAtItsFirstMove) {
  world::ObjectRecord& o = put(1, 36, 100, 100);
  o.vx() = 6;
  // Asks for one reading of the down key. The answer is kept outside the shot's own record, which
  // is why slot 2 still goes diagonally after the key is released. A diagonal shot moves 9 along
  // each axis instead of its vx of 6.
  canvas->orbShotDecide = 1;
  press(canvas->keyDown);
  move();
  EXPECT_EQ(o.x(), 109);
  EXPECT_EQ(o.y(), 109);
  release(canvas->keyDown);
  world::ObjectRecord& left = put(2, 45, 100, 100);
  left.vx() = -6;
  canvas->ObjMove2(2);
  EXPECT_EQ(left.x(), 91) << "decided once for the shot";
  EXPECT_EQ(left.y(), 109);
  canvas->orbShotDecide = 1;
  world::ObjectRecord& level = put(3, 37, 100, 100);
  level.vx() = -6;
  canvas->ObjMove2(3);
  EXPECT_EQ(level.x(), 94);
  EXPECT_EQ(level.y(), 100);
}

}  // namespace
