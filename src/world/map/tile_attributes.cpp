/*
 * Answers what the map holds at a position and how each mover takes it. A world point becomes a
 * row and column, then an index, a tile number and finally an attribute; the tests judge that
 * attribute or, for a few, the tile number itself. Tests that involve gates also take the record,
 * because their answer follows the gate flags as they stand at the call.
 */
#include "world/map/tile_attributes.h"

namespace world {

long long cellIndex(const GameRecord& r, long long row, long long column) {
  return row * r.mapWidth + column;
}

int cellAt(const GameRecord& r, long long row, long long column) {
  return r.mapCells[cellIndex(r, row, column)];
}

int cellAtPoint(const GameRecord& r, int x, int y) {
  // The point (40, 20) gives row 5 and column 3. Since the division rounds towards zero, y from
  // -15 to 15 all gives row 4.
  return cellAt(r, y / tile::kSize + tile::kTopRow, x / tile::kSize + 1LL);
}

int attrOf(const GameRecord& r, int tileNumber) { return r.tileAttr[tileNumber]; }

int attrAt(const GameRecord& r, long long row, long long column) {
  return attrOf(r, cellAt(r, row, column));
}

int attrAtPoint(const GameRecord& r, int x, int y) { return attrOf(r, cellAtPoint(r, x, y)); }

bool isGate(int attr) {
  return attr >= tile::kFirstGate && attr < tile::kFirstGate + tile::kGateCount;
}

namespace {

int gateFlag(const GameRecord& r, int attr) {
  // Attribute 13 reads gateFlags[2]. Anything but a gate gives 0, so callers need no isGate test
  // first.
  return isGate(attr) ? r.gateFlags[attr - tile::kFirstGate] : 0;
}

// Attributes 1, 5 and 6: what stops a body moving sideways.
bool isWall(int attr) {
  return attr == tile::kSolid || attr == tile::kBlock || attr == tile::kBlockAlt;
}

}  // namespace

bool gateActive(const GameRecord& r, int attr) { return gateFlag(r, attr) != 0; }

bool isSolid(int attr) { return attr == tile::kSolid; }

bool isLadder(int attr) { return attr == tile::kLadderTop || attr == tile::kLadder; }

bool isLadderTop(int attr) { return attr == tile::kLadderTop; }

bool isSpikes(int attr) { return attr == tile::kSpikes; }

bool isDeadlyTile(int tileNumber) { return tileNumber == tile::kDeadlyTile; }

bool safeFromSpikes(const GameRecord& r, int x, int y) {
  const int cell = cellAtPoint(r, x, y);
  // The two tests read different numbers: the tile number first, then its attribute, looked up
  // only when the tile is not the deadly one.
  return !isDeadlyTile(cell) && !isSpikes(attrOf(r, cell));
}

bool isBossRoom(const GameRecord& r) { return r.mapCells[0] == tile::kOutsideCell; }

bool blocksWalking(const GameRecord& r, int attr) { return isWall(attr) || gateActive(r, attr); }

bool blocksRising(int attr) { return isSolid(attr); }

bool isFloor(const GameRecord& r, int attr) {
  return isWall(attr) || attr == tile::kLadderTop || attr == tile::kSpikes || gateActive(r, attr);
}

bool blocksSlideEnd(const GameRecord& r, int attr) {
  // A gate whose flag is 2 stops walking but does not keep a slide going.
  return isWall(attr) || gateFlag(r, attr) == 1;
}

bool blocksObjects(const GameRecord& r, int attr) { return isFloor(r, attr); }

bool blocksObjectsLeft(const GameRecord& r, int attr) {
  return blocksObjects(r, attr) && !isSpikes(attr);
}

bool isSlowFloor(int stage, int attr) { return stage == 8 && attr == tile::kBlock; }

bool isWater(int stage, int mapNo, int tileNumber) {
  // These maps count as water whatever the stage or tile.
  if (mapNo == 169 || (mapNo >= 26 && mapNo <= 31)) return true;
  const int t = tileNumber;
  switch (stage) {
    case 1:
      return (t >= 113 && t <= 119) || t == 4 || t == 10 || t == 12 || t == 95 || t == 111;
    case 5:
      return t == 87 || t == 167;
    case 12:
      return t > 79;
    default:
      return false;
  }
}

}  // namespace world
