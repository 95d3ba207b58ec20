/*
 * Puts a canvas in play and drives the player on it one frame at a time. A test draws a map,
 * places the player with stand, sets the held keys and calls step or fallSteps. SetUp draws no
 * map, so the drawing has to come first. Held keys and map cells persist between frames until the
 * test changes them.
 */
#include "world/player/player_fixture.h"

#include <cstring>

namespace world_test {

namespace {

struct TileKind {
  char ch;
  int tile;
  int attr;
};

// The two water tiles carry the attributes of '.' and '#', so only their numbers, above 79, set
// them apart.
constexpr TileKind kTiles[] = {
    {'.', 0, 0}, {'#', 1, 1}, {'T', 2, 2},  {'H', 3, 3},
    {'^', 4, 4}, {'=', 5, 5}, {'~', 90, 0}, {'%', 91, 1},
};

}  // namespace

void PlayerTest::SetUp() {
  stage.open();
  canvas = std::make_unique<MyCanvas>();
  c = canvas.get();
  c->gameState = world::state::kPlay;
  c->objectLimit = 800;
  c->readyTimer = 0;
  c->stage = 0;
  c->mapNo = 1;
  c->facing = 1;
  c->keyInput.reset(0);
  for (const TileKind& k : kTiles) c->tileAttr[k.tile] = std::uint8_t(k.attr);
  player().energy() = 28;
}

void PlayerTest::TearDown() { stage.close(canvas); }

// The first row sets the width, so the list may not be empty. The size is stored before the rows
// are drawn because setRow uses it to find each cell, and clearing the cells drops edits made to
// an earlier map.
void PlayerTest::drawMap(std::initializer_list<const char*> rows) {
  const int width = int(std::strlen(*rows.begin()));
  const int height = 4 + int(rows.size());
  c->mapWidth = width;
  c->mapHeight = height;
  c->mapCells.fill(0);
  int r = 4;
  for (const char* row : rows) setRow(r++, row);
}

void PlayerTest::flatRoom(char floor, int width) {
  const std::string empty(std::size_t(width), '.');
  const std::string ground(std::size_t(width), floor);
  const char* e = empty.c_str();
  drawMap({e, e, e, e, e, e, e, e, e, e, ground.c_str()});
}

// A character missing from kTiles, or a line shorter than the map, leaves the old cells as they
// were.
void PlayerTest::setRow(int row, const char* line) {
  for (int col = 0; col < c->mapWidth && line[col] != 0; ++col) {
    for (const TileKind& k : kTiles)
      if (k.ch == line[col]) c->mapCells[row * c->mapWidth + col] = std::uint8_t(k.tile);
  }
}

// Key codes count from 1: code 1 is bit 0, so a code of 0 would make the shift invalid.
void PlayerTest::hold(int code) { c->keyInput.heldBits |= 1u << (code - 1); }

void PlayerTest::letGo(int code) { c->keyInput.heldBits &= ~(1u << (code - 1)); }

void PlayerTest::letGoAll() { c->keyInput.heldBits = 0; }

void PlayerTest::step() {
  c->inputX = 0;
  c->inputY = 0;
  // The object pass counts the player's live weapon and support objects.
  c->shotCount = 0;
  for (int i = 1; i < 200; ++i) {
    const int m = c->objects[i].motion();
    if (m >= 20 && m <= 129 && m != 48) ++c->shotCount;
  }
  c->PlayerLatches();
  c->PlayerFrame();
}

// A positive number is a fall and a negative one a rise: y going from 160 to 146 gives "-14".
std::string PlayerTest::fallSteps(int frames) {
  std::string out;
  for (int i = 0; i < frames; ++i) {
    const int before = player().y();
    step();
    if (!out.empty()) out += ' ';
    out += std::to_string(player().y() - before);
  }
  return out;
}

// The settling frame runs with the keys held at that moment, so a key left down from before
// already acts here.
void PlayerTest::stand(int x, int y) {
  player().x() = x;
  player().y() = y;
  c->jumpState = 0;
  step();
}

}  // namespace world_test
