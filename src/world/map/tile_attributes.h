#pragma once
// What the tile attributes mean to each mover. The player's walking, rising, landing and
// slide end, and the objects' movement each read the same attribute byte differently; this
// is the one place that says how, so that a change of rule reaches every mover at once.
// Gates (attributes 11..14) count only while their gate flag is set.
#include <cstdint>

#include "world/record/game_record.h"

namespace world {

namespace tile {
inline constexpr int kEmpty = 0;
inline constexpr int kSolid = 1;
inline constexpr int kLadderTop = 2;
inline constexpr int kLadder = 3;
inline constexpr int kSpikes = 4;
inline constexpr int kBlock = 5;
inline constexpr int kBlockAlt = 6;
inline constexpr int kFirstGate = 11;
inline constexpr int kGateCount = 4;
// Tile numbers (not attributes) with a meaning of their own.
inline constexpr int kDeadlyTile = 0xFF;
inline constexpr int kOutsideCell = 0xF0;
// The map rows above the screen: world y = 0 is the top of this row.
inline constexpr int kTopRow = 4;
inline constexpr int kSize = 16;
}  // namespace tile

// ---- cell lookup ----
// The index into mapCells of the cell at a map row and column, made wide so that any row and
// column a wild position gives lands outside the array instead of overflowing.
long long cellIndex(const GameRecord& r, long long row, long long column);
// The tile number at a map row and column (0 outside the cell array).
int cellAt(const GameRecord& r, long long row, long long column);
// The tile number under the world point (x, y): row y / 16 + 4, column x / 16 + 1, both
// divisions rounding towards zero as the maps were built for.
int cellAtPoint(const GameRecord& r, int x, int y);
// The attribute of a tile number, of a cell, and of the cell under a world point.
int attrOf(const GameRecord& r, int tileNumber);
int attrAt(const GameRecord& r, long long row, long long column);
int attrAtPoint(const GameRecord& r, int x, int y);

// ---- kinds of attribute ----
bool isGate(int attr);
// A gate whose flag is non-zero.
bool gateActive(const GameRecord& r, int attr);
// Attribute 1: the only one that stops a rising head and the vertical moves.
bool isSolid(int attr);
// Attributes 2 and 3.
bool isLadder(int attr);
bool isLadderTop(int attr);
bool isSpikes(int attr);
// The tile number that kills the player on contact.
bool isDeadlyTile(int tileNumber);
// The spike test of the cell under a world point: false on spikes and on the deadly tile.
bool safeFromSpikes(const GameRecord& r, int x, int y);
// A map whose first cell is the outside value is a boss room.
bool isBossRoom(const GameRecord& r);

// ---- the movers' tests ----
// The player walking sideways: 1, 5, 6 and an active gate.
bool blocksWalking(const GameRecord& r, int attr);
// The player's head while rising, and climbing: attribute 1 only.
bool blocksRising(int attr);
// The player landing: 1, 2, 4, 5, 6 and an active gate.
bool isFloor(const GameRecord& r, int attr);
// A slide ends only under a free head: 1, 5, 6 and a gate whose flag is exactly 1 keep it.
bool blocksSlideEnd(const GameRecord& r, int attr);
// Objects: 1, 2, 4, 5, 6 and an active gate.
bool blocksObjects(const GameRecord& r, int attr);
// Objects moving left test spikes at one corner only, so the column ahead ignores them.
bool blocksObjectsLeft(const GameRecord& r, int attr);

// ---- stage rules read from the feet ----
// Stage 8's slow floor (attribute 5 under the feet halves the walking speed).
bool isSlowFloor(int stage, int attr);
// Whether the tile at the player's feet is water on this stage and map.
bool isWater(int stage, int mapNo, int tileNumber);

}  // namespace world
