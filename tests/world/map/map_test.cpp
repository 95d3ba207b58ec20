#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "world/map/map_fixture.h"
#include "world/map/map_view.h"

namespace world_test {
namespace {

// A different tile in every column and row, so a column drawn in the wrong place shows.
int patternCell(int column, int row) { return (column * 7 + row * 3) % 60; }

using MapDraw = MapCanvas;

TEST_F(MapDraw, MakeMapFillsTheRingWithTheVisibleColumnsAtAnyScroll) {
  loadMap(40, patternCell);
  for (int scroll : {0, 2, 12, 28, 44, 200, 270, 272, 366, (40 - 18) * 16}) {
    canvas->scrollX = scroll;
    canvas->MakeMap();
    EXPECT_EQ(visibleMisdrawn(), "");
  }
}

TEST_F(MapDraw, AnimatedTilesDifferByLayerUntilTheStillMaps) {
  canvas->stage = 9;  // tiles 47..76 animate
  // Map column 1 (world x 0..15) animates, column 2 does not.
  loadMap(18, [](int column, int) { return column % 2 == 1 ? 47 : 46; });
  canvas->mapNo = 182;
  canvas->MakeMap();
  EXPECT_EQ(visibleMisdrawn(), "");
  const engine::Bitmap layer2 = layer(2);
  EXPECT_EQ(at(layer2, 8, 8), tileColour(49));
  EXPECT_EQ(at(layer2, 24, 8), tileColour(46));

  canvas->mapNo = 183;
  canvas->MakeMap();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(at(layer(k), 8, 8), tileColour(47)) << "layer " << k;
}

TEST_F(MapDraw, TheLastMapRowIsNotDrawn) {
  loadMap(18, [](int, int row) { return row; });
  canvas->mapHeight = 18;  // rows 4..16 are drawn, 17 is not
  canvas->MakeMap();
  const engine::Bitmap b = layer(0);
  EXPECT_EQ(at(b, 8, 12 * 16 + 8), tileColour(16));
  EXPECT_EQ(at(b, 8, 13 * 16 + 8), 0u) << "left black";
}

using Scroll = MapCanvas;

// Walks the player right across the map and back, a frame at a time as the play loop does.
TEST_F(Scroll, TheCameraFollowsThePlayerAtMostEightPixelsAFrameAndKeepsTheRingRight) {
  loadMap(40, patternCell);
  const int maxScroll = (40 - 18) * 16;
  canvas->scrollX = 0;
  canvas->MakeMap();
  world::ObjectRecord& player = canvas->objects[0];
  player.x() = 40;
  auto frameWith = [&](int dx, int frame) {
    player.x() += dx;
    canvas->inputX = dx;
    const int before = canvas->scrollX;
    canvas->ScrollMap();
    ASSERT_LE(std::abs(canvas->scrollX - before), 8) << "frame " << frame;
    ASSERT_EQ(canvas->scrollX % 2, 0);
    ASSERT_GE(canvas->scrollX, 0);
    ASSERT_LE(canvas->scrollX, maxScroll);
    ASSERT_EQ(canvas->scrollDelta, 0);
    ASSERT_EQ(visibleMisdrawn(), "") << "frame " << frame;
  };
  // Running at 6 pixels a frame the camera keeps up; a jump of 40 is caught up 8 at a time.
  for (int f = 0; player.x() < 40 * 16 - 40; ++f) frameWith(6, f);
  EXPECT_EQ(canvas->scrollX, maxScroll);
  for (int f = 0; player.x() > 40; ++f) frameWith(-4, f);
  frameWith(40, 0);
  frameWith(0, 1);
  for (int f = 0; f < 20; ++f) frameWith(-2, f);
  EXPECT_EQ(visibleMisdrawn(), "");
}

// Each spawned object is taken away at once, as one that leaves the screen would be, so
// every time an edge meets a placement shows as one more spawn.
TEST_F(Scroll, PlacementsSpawnOnceWhenAnEdgeMeetsThem) {
  loadMap(40, patternCell);
  canvas->objectLimit = 800;
  const int maxScroll = (40 - 18) * 16;
  struct Spot {
    int index, x;
  };
  const Spot spots[] = {{5, 400}, {6, 401}, {7, 0}, {8, 4}, {9, maxScroll + 272}, {10, 300}};
  for (const Spot& s : spots) canvas->placements[s.index] = {0, std::int16_t(s.x), 100, 50, 0, 20};
  canvas->placements[11] = {0, 400, 100, 50, 0x80, 20};  // spawned on entry only
  canvas->placements[12] = {1, 400, 100, 50, 0, 20};     // another map's
  int spawns[13] = {};
  world::ObjectRecord& player = canvas->objects[0];
  auto frameWith = [&](int dx) {
    player.x() += dx;
    canvas->inputX = dx;
    canvas->ScrollMap();
    for (int slot = 1; slot < world::kObjectSlots; ++slot) {
      world::ObjectRecord& o = canvas->objects[slot];
      if (o.motion() == 0) continue;
      ++spawns[o.placement()];
      o.clear();
    }
  };
  canvas->scrollX = 0;
  player.x() = 40;
  while (canvas->scrollX < maxScroll) frameWith(6);
  for (int f = 0; f < 10; ++f) frameWith(6);  // pushing on at the end of the range
  EXPECT_EQ(spawns[5], 1) << "met by the right edge";
  EXPECT_EQ(spawns[6], 0) << "an odd x is never an edge";
  EXPECT_EQ(spawns[9], 1) << "the right edge at the end of the range";
  EXPECT_EQ(spawns[10], 1) << "met by the right edge";
  EXPECT_EQ(spawns[7] + spawns[8], 0) << "the left edge moved away from them";
  EXPECT_EQ(spawns[11] + spawns[12], 0);

  player.x() = maxScroll + 120;
  while (canvas->scrollX > 0) frameWith(-7);
  for (int f = 0; f < 10; ++f) frameWith(-2);
  EXPECT_EQ(spawns[5], 1) << "beyond the left edge's range";
  EXPECT_EQ(spawns[10], 2) << "met again by the left edge";
  EXPECT_EQ(spawns[8], 1);
  EXPECT_EQ(spawns[7], 1) << "the left edge at 0, once";
}

TEST_F(Scroll, RequestsByCase) {
  struct Case {
    const char* what;
    int width, scroll, playerX, inputX, scrollLock;
    int wantScroll;
  };
  const Case cases[] = {
      {"18 columns, player far right", 18, 0, 400, 2, 0, 0},
      {"18 columns, scripted scroll", 18, 0, 400, 0, 4, 0},
      {"17 columns", 17, 0, 400, 2, 0, 0},
      {"at 0, player at 119", 40, 0, 119, 2, 0, 0},
      {"at 0, player at 120", 40, 0, 120, 2, 0, 0},
      {"at 0, player at 121: a whole step", 40, 0, 121, 2, 0, 2},
      {"at 0, player far right", 40, 0, 300, 2, 0, 8},
      {"at 0, walking left right of 120", 40, 0, 200, -2, 0, 0},
      {"at 10, walking left right of 130", 40, 10, 200, -2, 0, 18},
      {"left of the lead", 40, 100, 150, -2, 0, 92},
      {"at the lead", 40, 100, 220, 0, 0, 100},
      {"near the end", 40, 350, 600, 2, 0, 352},
      {"at the end", 40, 352, 600, 2, 0, 352},
      {"near the start, going left", 40, 4, 0, -2, 0, 0},
      {"scripted 2", 40, 100, 200, 0, 2, 102},
      {"scripted -2", 40, 100, 200, 0, -2, 98},
      {"scripted 64 is held to 8", 40, 100, 200, 0, 64, 108},
      {"scripted past the end", 40, 350, 400, 0, 8, 352},
  };
  for (const Case& c : cases) {
    loadMap(c.width, patternCell);
    canvas->scrollX = c.scroll;
    canvas->objects[0].x() = c.playerX;
    canvas->inputX = c.inputX;
    canvas->scrollLock = c.scrollLock;
    canvas->ScrollMap();
    EXPECT_EQ(canvas->scrollX, c.wantScroll) << c.what;
  }
}

TEST_F(Scroll, AScriptedScrollEndsWhenThePlayerReachesTheLeftEdge) {
  loadMap(40, patternCell);
  struct Case {
    int playerX;
    bool ends;
  };
  for (const Case c : {Case{109, false}, Case{108, true}, Case{60, true}}) {
    canvas->scrollX = 100;
    canvas->scrollLock = 2;
    canvas->inputLock = 1;
    canvas->objects[0].x() = c.playerX;
    canvas->ScrollMap();
    EXPECT_EQ(canvas->scrollX, 102) << "the request is made either way";
    EXPECT_EQ(canvas->scrollLock == 0, c.ends) << c.playerX;
    EXPECT_EQ(canvas->inputLock == 0, c.ends) << c.playerX;
  }
}

TEST_F(Scroll, MapOneNinetyRedrawsOnlyItsTopSixRows) {
  canvas->images[44] = canvas->images[6];  // the tile picture of that map's own stage number
  loadMap(40, patternCell);
  canvas->mapNo = 190;
  canvas->stage = 38;
  canvas->scrollX = 0;
  canvas->MakeMap();
  canvas->objects[0].x() = 200;
  for (int f = 0; f < 6; ++f) canvas->ScrollMap();
  EXPECT_EQ(canvas->stage, 38);
  EXPECT_EQ(canvas->scrollX, 48);
  EXPECT_EQ(visibleMisdrawn(6), "");
  const engine::Bitmap b = layer(0);
  // The column at 256 + 48 came into the ring: its top rows are new, the rest are the
  // column that was there before.
  const int worldX = 256 + 48;
  EXPECT_EQ(misdrawn(b, 0, worldX, 5), "");
  EXPECT_EQ(at(b, world::ringX(worldX), 6 * 16 + 8),
            tileColour(patternCell(worldX / 16 + 1 - 17, 10)));
}

TEST_F(Scroll, EnteringMapOneNinetySetsItsStage) {
  loadMap(40, patternCell);
  canvas->mapNo = 190;
  canvas->stage = 4;
  canvas->objects[0].x() = 0;
  canvas->ScrollMap();
  EXPECT_EQ(canvas->stage, 38);
}

// Stage, scroll, phase and positions are script variables and object fields a motion pack
// may set to anything: the map code must neither overflow nor leave its arrays (the
// sanitizer build runs this too).
TEST_F(Scroll, WildNumbersFromScriptsStayInside) {
  loadMap(40, patternCell);
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  for (int wild : {kMin, kMin + 1, -1000, -1, 1000, kMax - 1, kMax}) {
    SCOPED_TRACE(wild);
    canvas->stage = wild;
    canvas->animPhase = wild;
    canvas->objects[0].x() = wild;
    canvas->objects[0].y() = wild;
    // The map's width and height are script variables 53 and 54.
    canvas->mapWidth = wild;
    canvas->mapHeight = wild;
    EXPECT_GE(world::maxScrollX(*canvas), 0);
    EXPECT_LE(world::maxScrollX(*canvas), (world::kMapCells - 18) * 16);
    for (int lock : {0, wild}) {
      canvas->scrollX = wild;
      canvas->scrollLock = lock;
      canvas->scrollDelta = wild;
      canvas->ScrollMap();
      EXPECT_LE(std::abs(canvas->scrollDelta), 8);
    }
    canvas->scrollX = wild;
    canvas->MakeMap();
    canvas->AdvanceAnimPhase();
    EXPECT_GE(canvas->animPhase, 0);
    EXPECT_LE(canvas->animPhase, 3);
    EXPECT_GE(canvas->ShownMapLayer(), 0);
    EXPECT_LE(canvas->ShownMapLayer(), 2);
    canvas->DrawMapLayer(canvas->screenGraphics, canvas->ShownMapLayer(), 0);
    EXPECT_TRUE(canvas->ChkToge(wild, wild));
  }
}

}  // namespace
}  // namespace world_test
