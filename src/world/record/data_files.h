#pragma once
// Readers of the game's data files. Each takes the whole file as bytes (empty when the file
// is missing) and fills its part of the record. Every count, length, offset and index a file
// supplies is bounded here: a bad file gives a clamped or empty table, never a read or write
// outside a buffer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world/record/game_record.h"

namespace world {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kTextFileLimit = 5000;
inline constexpr std::size_t kTextLineLimit = 1023;
inline constexpr std::size_t kMotionRecordArea = 12240;
inline constexpr std::size_t kMotionRecordBytes = 20;
inline constexpr int kMaxMotionCount = kMotionIndexEntries - 1;

// The most bytes the data file `name` may hold: far above what its format can use (t.txt's
// first 5,000 bytes, 256 attribute blocks of 256, 860 placements, a few thousand motions,
// a map pack of 255 maps), so a larger file is a broken one and is not read at all. Files
// of no such format (pictures, sounds) have the largest bound any file has.
std::size_t dataFileLimit(const std::string& name);

// txt/t.txt: lines ended by CR LF. Returns the number of lines stored; an empty file leaves
// the lines as they were.
int readTextLines(GameRecord& record, const Bytes& file);

// bin/damage.bin: a header of (first byte + 4) bytes, then the table. Returns false (table
// unchanged) for an empty file; a header that runs past the end leaves the table empty.
bool readDamageTable(GameRecord& record, const Bytes& file);

// bin/haichi.d: a count, then 10-byte placement records. The count is clamped to 860 and to
// the records the file really holds. Returns false (objectLimit unchanged) for an empty file.
bool readPlacements(GameRecord& record, const Bytes& file);

// bin/allscript.d: kept whole in motionPack; the count and the index entries are clamped so
// that every motion lies inside the record area. Returns false for an empty file.
bool readMotionPack(GameRecord& record, Bytes file);

// Number of whole 20-byte motion records in the pack.
std::size_t motionRecordCount(const GameRecord& record);

// Makes map m of mapPack current; `attributes` is bin/all.mhd. A record that runs past the
// pack, a map larger than 4000 cells or a map number past the pack leaves the empty map.
void loadMap(GameRecord& record, int m, const Bytes& attributes);

// Little-endian readers that give 0 for bytes past the end.
std::uint32_t readLE32(const Bytes& b, std::size_t at);
std::uint16_t readLE16(const Bytes& b, std::size_t at);

}  // namespace world
