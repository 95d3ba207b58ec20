/*
 * Pins how tile numbers and attributes are read: which attributes stop each kind of movement, how
 * gate flags change that, which tiles are water, spikes or deadly, and how a screen point finds
 * its cell. The point tests follow the whole path from pixel to row and column, to the cell's tile
 * number, and through tileAttr to the attribute. The tests work on a bare GameRecord and need no
 * canvas.
 */
#include "world/map/tile_attributes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using world::GameRecord;

// One row per attribute and gate state: what each mover makes of it.
struct AttrCase {
  int attr;
  int ownGateFlag;  // the flag of the attribute's own gate (all others stay 0)
  // The answers differ by mover: attribute 2 is a floor yet does not stop walking, and attribute 4
  // stops objects but not in the blocksObjectsLeft test. A gate with flag 2 or -1 still blocks
  // walking, while the slide end is blocked only at flag 1.
  bool walk, rise, floor, slide, objects, objectsLeft;
};

// clang-format off
const AttrCase kAttrCases[] = {
    //attr flag walk   rise   floor  slide  obj    objLeft
    {0,  0, false, false, false, false, false, false},
    {1,  0, true,  true,  true,  true,  true,  true},
    {2,  0, false, false, true,  false, true,  true},
    {3,  0, false, false, false, false, false, false},
    {4,  0, false, false, true,  false, true,  false},
    {5,  0, true,  false, true,  true,  true,  true},
    {6,  0, true,  false, true,  true,  true,  true},
    {7,  0, false, false, false, false, false, false},
    {10, 0, false, false, false, false, false, false},
    {11, 0, false, false, false, false, false, false},
    {11, 1, true,  false, true,  true,  true,  true},
    {11, 2, true,  false, true,  false, true,  true},
    {12, 1, true,  false, true,  true,  true,  true},
    {14, 0, false, false, false, false, false, false},
    {14, 1, true,  false, true,  true,  true,  true},
    {14, 2, true,  false, true,  false, true,  true},
    {14, -1, true, false, true,  false, true,  true},
    {15, 0, false, false, false, false, false, false},
    {255, 0, false, false, false, false, false, false},
};
// clang-format on

TEST(TileAttributes, EachMoverReadsTheTableItsOwnWay) {
  auto r = std::make_unique<GameRecord>();
  for (const AttrCase& c : kAttrCases) {
    // The record is shared by all rows, so a flag set for an earlier gate row has to be cleared
    // here.
    for (int g = 0; g < 4; ++g) r->gateFlags[g] = 0;
    // Attribute 14 sets flag 14 - 11 = 3. Without the isGate test, attribute 0 or 255 would index
    // outside the four flags.
    if (world::isGate(c.attr)) r->gateFlags[c.attr - world::tile::kFirstGate] = c.ownGateFlag;
    SCOPED_TRACE(testing::Message() << "attribute " << c.attr << ", gate flag " << c.ownGateFlag);
    EXPECT_EQ(world::blocksWalking(*r, c.attr), c.walk);
    // Takes no record, so a gate's flag cannot matter to it: the gate rows expect false here even
    // when the gate is active.
    EXPECT_EQ(world::blocksRising(c.attr), c.rise);
    EXPECT_EQ(world::isFloor(*r, c.attr), c.floor);
    EXPECT_EQ(world::blocksSlideEnd(*r, c.attr), c.slide);
    EXPECT_EQ(world::blocksObjects(*r, c.attr), c.objects);
    EXPECT_EQ(world::blocksObjectsLeft(*r, c.attr), c.objectsLeft);
  }
}

TEST(TileAttributes, AGateListensOnlyToItsOwnFlag) {
  auto r = std::make_unique<GameRecord>();
  for (int g = 0; g < 4; ++g) r->gateFlags[g] = 1;
  // Index 1 belongs to attribute 12, as the gates start at 11. The other three flags stay set, so
  // reading a neighbour's flag would show.
  r->gateFlags[1] = 0;
  EXPECT_FALSE(world::gateActive(*r, 12));
  EXPECT_TRUE(world::gateActive(*r, 11));
  EXPECT_TRUE(world::gateActive(*r, 13));
  // Attributes 10 and 15 lie just outside the gates 11 to 14 and must stay inactive although flags
  // are set.
  EXPECT_FALSE(world::gateActive(*r, 10));
  EXPECT_FALSE(world::gateActive(*r, 15));
}

TEST(TileAttributes, KindsOfTile) {
  EXPECT_TRUE(world::isLadder(2));
  EXPECT_TRUE(world::isLadder(3));
  EXPECT_FALSE(world::isLadder(1));
  EXPECT_FALSE(world::isLadder(4));
  EXPECT_TRUE(world::isLadderTop(2));
  EXPECT_FALSE(world::isLadderTop(3));
  EXPECT_TRUE(world::isSpikes(4));
  EXPECT_TRUE(world::isDeadlyTile(0xFF));
  EXPECT_FALSE(world::isDeadlyTile(0xFE));
  EXPECT_TRUE(world::isSlowFloor(8, 5));
  // This and the next check change one argument each, so both have to match for a slow floor.
  EXPECT_FALSE(world::isSlowFloor(7, 5));
  EXPECT_FALSE(world::isSlowFloor(8, 6));
}

TEST(TileAttributes, WaterByStageAndMap) {
  struct Case {
    int stage, map, tile;
    bool water;
  };
  // The cases sit on the edges of the ranges: in stage 1, tiles 113 and 119 are water while 112
  // and 120 are not. In stage 0 the map decides even for tile 0: maps 26 and 31 have water, their
  // neighbours 25 and 32 do not.
  const Case cases[] = {
      {1, 0, 112, false}, {1, 0, 113, true},  {1, 0, 119, true}, {1, 0, 120, false},
      {1, 0, 4, true},    {1, 0, 10, true},   {1, 0, 12, true},  {1, 0, 95, true},
      {1, 0, 111, true},  {1, 0, 11, false},  {5, 0, 87, true},  {5, 0, 167, true},
      {5, 0, 113, false}, {12, 0, 79, false}, {12, 0, 80, true}, {2, 0, 113, false},
      {0, 169, 0, true},  {0, 25, 0, false},  {0, 26, 0, true},  {0, 31, 0, true},
      {0, 32, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(world::isWater(c.stage, c.map, c.tile), c.water)
        << "stage " << c.stage << " map " << c.map << " tile " << c.tile;
}

TEST(TileAttributes, APointLiesInTheCellOfItsRowAndColumn) {
  auto r = std::make_unique<GameRecord>();
  r->mapWidth = 20;
  r->tileAttr[7] = 1;
  // Cell (row 4, column 1) is the top left of the screen; (row 5, column 3) is one down, two
  // right; the cell left of column 1 is the border column 0.
  r->mapCells[4 * 20 + 1] = 7;
  // Cells are stored row by row, so row 5, column 3 of a 20-column map is index 5 * 20 + 3 = 103.
  r->mapCells[5 * 20 + 3] = 9;
  r->mapCells[4 * 20 + 0] = 3;
  struct Case {
    int x, y, tile;
  };
  // Point (47, 31) gives column 47 / 16 + 1 = 3 and row 31 / 16 + 4 = 5, which holds tile 9. At x
  // = -16 the division gives -1, hence column 0.
  const Case cases[] = {
      {0, 0, 7},   {15, 15, 7}, {16, 0, 0},  {0, 16, 0},
      {32, 16, 9}, {47, 31, 9}, {48, 31, 0}, {-15, 0, 7},  // rounds towards zero: still column 1
      {-16, 0, 3}, {-1, -1, 7},                            // and row 4
  };
  for (const Case& c : cases)
    EXPECT_EQ(world::cellAtPoint(*r, c.x, c.y), c.tile) << "(" << c.x << ", " << c.y << ")";
  // The cell holds tile 7, and tileAttr[7] is 1: the result is the attribute, not the tile number.
  EXPECT_EQ(world::attrAtPoint(*r, 3, 3), 1);
  EXPECT_EQ(world::attrAt(*r, 4, 1), 1);
  EXPECT_EQ(world::cellIndex(*r, 5, 3), 103);
}

TEST(TileAttributes, TheSpikeTestReadsTheCellUnderThePoint) {
  auto r = std::make_unique<GameRecord>();
  r->mapWidth = 20;
  r->tileAttr[20] = 4;
  r->tileAttr[21] = 1;
  r->mapCells[6 * 20 + 2] = 20;  // spikes
  // No attribute is set for this tile, so the point above it can only be refused because of the
  // tile number itself.
  r->mapCells[6 * 20 + 3] = 0xFF;
  r->mapCells[6 * 20 + 4] = 21;
  // Point (16, 32) is column 2, row 6, the spike cell. (31, 47) is the last pixel of the same
  // cell, while (15, 32) and (16, 48) are just outside it.
  EXPECT_FALSE(world::safeFromSpikes(*r, 16, 32));
  EXPECT_FALSE(world::safeFromSpikes(*r, 31, 47));
  EXPECT_TRUE(world::safeFromSpikes(*r, 15, 32));
  EXPECT_TRUE(world::safeFromSpikes(*r, 16, 48));
  EXPECT_FALSE(world::safeFromSpikes(*r, 32, 32));
  // Tile 21 has attribute 1, which blocks movement but does not count as spikes.
  EXPECT_TRUE(world::safeFromSpikes(*r, 48, 32));
}

TEST(TileAttributes, AFirstCellOfTheOutsideValueMarksABossRoom) {
  auto r = std::make_unique<GameRecord>();
  EXPECT_FALSE(world::isBossRoom(*r));
  r->mapCells[0] = 0xF0;
  EXPECT_TRUE(world::isBossRoom(*r));
}

}  // namespace
