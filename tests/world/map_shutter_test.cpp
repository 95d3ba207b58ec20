/*
 * Checks that ShutterClose turns four cells of column 1 into tile 0, at a height chosen by the map
 * number, and draws the change into the three layers. Both tests load a narrow map of open-door
 * tiles and set mapNo before closing. One reads the cells back, the other the pixels.
 */
#include <gtest/gtest.h>

#include "world/map_fixture.h"
#include "world/tile_attributes.h"

namespace world_test {
namespace {

using Shutter = MapCanvas;

constexpr int kOpenDoor = 33;

TEST_F(Shutter, ClosesFourCellsOfColumnOneAtTheRoomsRows) {
  struct Case {
    int map;
    bool bossRoom;
    int firstRow;  // screen row of the door's top; -1: the door stays open
  };
  const Case cases[] = {
      {73, true, 6},   {118, true, 4}, {40, true, 8},   {40, false, -1}, {101, true, 8},
      {102, true, -1}, {103, true, 8}, {113, true, -1}, {133, true, -1}, {144, true, -1},
      {157, true, -1}, {167, true, 8}, {168, true, -1}, {172, true, -1}, {177, true, -1},
      {178, true, 8},  {180, true, 8}, {181, true, -1}, {182, true, -1}, {183, true, 8},
  };
  for (const Case& c : cases) {
    loadMap(18, [&](int column, int row) {
      // The first cell alone decides between the two map 40 cases: 0xF0 closes the door, 1 leaves
      // it open.
      if (column == 0 && row == 0) return c.bossRoom ? 0xF0 : 1;
      return kOpenDoor;
    });
    canvas->mapNo = c.map;
    canvas->ShutterClose();
    for (int row = 0; row < 15; ++row) {
      const bool closed = c.firstRow >= 0 && row >= c.firstRow && row < c.firstRow + 4;
      EXPECT_EQ(world::cellAt(*canvas, row + 4, 1), closed ? 0 : kOpenDoor)
          << "map " << c.map << " row " << row;
      // The neighbouring column must keep its tiles, so a door wider than one cell fails.
      EXPECT_EQ(world::cellAt(*canvas, row + 4, 2), kOpenDoor);
    }
  }
}

TEST_F(Shutter, TheDoorIsDrawnIntoTheThreeLayers) {
  loadMap(18, [](int column, int row) { return column == 0 && row == 0 ? 0xF0 : kOpenDoor; });
  canvas->mapNo = 40;
  canvas->MakeMap();
  canvas->ShutterClose();
  for (int k = 0; k < 3; ++k) {
    const engine::Bitmap b = layer(k);
    // Pixel 8 is the middle of column 1's tile, since that column starts at screen x 0 when the
    // scroll is 0.
    EXPECT_EQ(at(b, 8, 7 * 16 + 8), tileColour(kOpenDoor)) << k;
    for (int row = 8; row < 12; ++row) EXPECT_EQ(at(b, 8, row * 16 + 8), tileColour(0)) << k;
    EXPECT_EQ(at(b, 8, 12 * 16 + 8), tileColour(kOpenDoor)) << k;
  }
}

}  // namespace
}  // namespace world_test
