/*
 * Checks where a map change leaves the player, the scroll and the game state. Each test assigns a
 * made-up pack to canvas->mapPack, then takeExit loads the starting map, takes the exit and runs
 * one Repaint, and the expectations read what that frame left behind. The pack has to be assigned
 * before takeExit. Table tests run all their rows on one canvas, so each row sets again the values
 * it depends on.
 */
#include <vector>

#include "formats/map_pack.h"
#include "screens/canvas_fixture.h"

namespace screens_test {
namespace {

constexpr int kMaps = 60;

// A pack of kMaps plain maps 18 columns wide; map `from` has one exit to map `to`, which
// is `toWidth` columns wide and starts with `toFirstCell`.
std::vector<std::uint8_t> exitPack(int from, formats::Exit exit, int to, int toWidth,
                                   int toFirstCell = 1) {
  std::vector<formats::MapRecord> maps(kMaps);
  for (int m = 0; m < kMaps; ++m) {
    formats::MapRecord& map = maps[m];
    map.width = m == to ? toWidth : 18;
    map.height = 20;
    map.cells.assign(std::size_t(map.width * map.height), 1);
  }
  // Has to follow the loop, whose assign would overwrite the cell with 1.
  maps[to].cells[0] = std::uint8_t(toFirstCell);
  // The exit byte holds the target map plus one, so an exit to map 10 is stored as 11.
  maps[from].exits[exit] = std::uint8_t(to + 1);
  return formats::writeMapPack(maps);
}

class MapChange : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    makeCanvas();
    canvas->keyInput.reset(0);
  }
  // Stands the player at screen x `screenX` on map `from` scrolled to `scroll` and takes
  // exit `direction` (1..6) as the player's exit does.
  void takeExit(int from, int direction, int scroll, int screenX) {
    canvas->mapNo = from;
    canvas->Load_Map(from);
    canvas->scrollX = scroll;
    canvas->objects[0].x() = scroll + screenX;
    canvas->objects[0].y() = 100;
    canvas->gameState = world::state::kPlay;
    // A failed ASSERT returns from this helper only; the calling test goes on to its own
    // expectations.
    ASSERT_TRUE(canvas->TakeExit(direction));
    canvas->Repaint();
  }
};

TEST_F(MapChange, GoingBackIntoAWiderMapEntersAtItsRightEndExceptFromMaps12_40And58) {
  struct Row {
    const char* name;
    int from, to, toWidth, scroll;
  };
  // The view is 18 tiles of 16 pixels wide, so the right end of a 30-tile map is scroll 12 * 16 =
  // 192 and that of a 19-tile map is 16. Map 13 shows that the neighbour of an excepted map
  // follows the general rule.
  const Row rows[] = {
      {"back into a wide map", 20, 10, 30, (30 - 18) * 16},
      {"back into a map one screen wide", 20, 10, 18, 0},
      {"back into a map one tile wider", 20, 10, 19, 16},
      {"forward into a wide map", 10, 20, 30, 0},
      {"back from map 12", 12, 5, 30, 0},
      {"back from map 40", 40, 5, 30, 0},
      {"back from map 58", 58, 5, 30, 0},
      {"back from map 13", 13, 5, 30, (30 - 18) * 16},
  };
  for (const Row& r : rows) {
    canvas->mapPack = exitPack(r.from, formats::kExitLeft, r.to, r.toWidth);
    takeExit(r.from, 3, 0, -16);
    EXPECT_EQ(canvas->mapNo, r.to) << r.name;
    EXPECT_EQ(canvas->scrollX, r.scroll) << r.name;
    EXPECT_EQ(canvas->savedMapNo, r.from) << r.name;
    EXPECT_EQ(canvas->prevMapWidth, 18) << r.name;
    // The screen position is the same with and without scroll: in the first row the map x is 192 +
    // 224 = 416.
    EXPECT_EQ(canvas->objects[0].x() - canvas->scrollX, 224)
        << r.name << ": a left exit comes in at the right of the view";
    EXPECT_EQ(canvas->gameState, world::state::kPlay) << r.name;
    EXPECT_EQ(canvas->prevState, world::state::kChangeMap) << r.name;
    EXPECT_EQ(canvas->keyLatch, 1) << r.name;
    EXPECT_EQ(canvas->exitDirection, 0) << r.name;
  }
}

TEST_F(MapChange, ThePlayerIsPlacedByTheExitTaken) {
  struct Row {
    int direction;
    formats::Exit exit;
    int x, y;
  };
  // Sideways exits keep y at 100 and vertical ones keep x at 50. Direction 3 has its own test
  // above.
  const Row rows[] = {
      {1, formats::kExitUpLeft, 50, 240}, {2, formats::kExitDownLeft, 50, 16},
      {4, formats::kExitRight, 0, 100},   {5, formats::kExitUp, 50, 240},
      {6, formats::kExitDown, 50, 16},
  };
  for (const Row& r : rows) {
    canvas->mapPack = exitPack(30, r.exit, 31, 18);
    canvas->jumpState = 3;
    takeExit(30, r.direction, 0, 50);
    EXPECT_EQ(canvas->mapNo, 31) << "exit " << r.direction;
    EXPECT_EQ(canvas->objects[0].x(), r.x) << "exit " << r.direction;
    EXPECT_EQ(canvas->objects[0].y(), r.y) << "exit " << r.direction;
    if (r.y == 240) {
      EXPECT_EQ(canvas->jumpState, 0) << "climbing up out of the map";
    }
  }
}

TEST_F(MapChange, ABossRoomStartsTheBossEntryWithItsMusic) {
  struct Row {
    int to;
    int firstCell;
    int state;
  };
  // The first two rows enter the same map and differ only in the first cell, so the cell value
  // decides, not the map number.
  for (const Row& r : {Row{44, 0xF0, world::state::kBossEntry}, Row{44, 0xF1, world::state::kPlay},
                       Row{45, 1, world::state::kPlay}}) {
    canvas->mapPack = exitPack(43, formats::kExitRight, r.to, 18, r.firstCell);
    canvas->facing = -1;
    takeExit(43, 4, 0, 232);
    EXPECT_EQ(canvas->gameState, r.state) << "first cell " << r.firstCell;
    EXPECT_EQ(canvas->keyLatch, 1);
    if (r.state != world::state::kBossEntry) continue;
    // An ordinary change leaves kChangeMap here instead.
    EXPECT_EQ(canvas->prevState, world::state::kPlay);
    EXPECT_EQ(canvas->facing, 1);
  }
}

TEST_F(MapChange, EachExitSwitchesTheMapAgainAndClearsThePerMapVariables) {
  canvas->mapPack = exitPack(30, formats::kExitRight, 31, 18);
  // 100 and 499 are cleared and 99 is kept, which fixes the lower edge of the cleared range.
  canvas->scriptVars[100] = 7;
  canvas->scriptVars[499] = 7;
  canvas->scriptVars[99] = 7;
  takeExit(30, 4, 0, 232);
  EXPECT_EQ(canvas->mapNo, 31);
  EXPECT_EQ(canvas->scriptVars[100], 0);
  EXPECT_EQ(canvas->scriptVars[499], 0);
  EXPECT_EQ(canvas->scriptVars[99], 7) << "not a per-map variable";
  // exitPack gives an exit to one map only, so leaving map 31 takes a new pack.
  canvas->mapPack = exitPack(31, formats::kExitRight, 32, 18);
  takeExit(31, 4, 0, 232);
  EXPECT_EQ(canvas->mapNo, 32) << "a second exit is a second change";
}

}  // namespace
}  // namespace screens_test
