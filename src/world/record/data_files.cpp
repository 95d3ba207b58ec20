/*
 * Turns the raw bytes of the game's data files into the fields of a GameRecord: text lines, damage
 * table, object placements, motion index and the current map. The little-endian readers give 0
 * past the end of the data, and counts are cut to what the file and the record's arrays can hold.
 * An empty file leaves the record's old contents in place, except that loadMap blanks the map
 * cells first. loadMap works from a map pack already in the record, so that has to be filled
 * beforehand.
 */
#include "world/record/data_files.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/files.h"

namespace world {

// The size is compared by subtraction because at + 4 could wrap round; the first test keeps the
// subtraction itself from wrapping.
std::uint32_t readLE32(const Bytes& b, std::size_t at) {
  if (at > b.size() || b.size() - at < 4) return 0;
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t readLE16(const Bytes& b, std::size_t at) {
  if (at > b.size() || b.size() - at < 2) return 0;
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Names are compared exactly, so a name outside the list gets the general limit.
std::size_t dataFileLimit(const std::string& name) {
  constexpr std::size_t kKiB = 1024;
  constexpr std::size_t kMiB = 1024 * kKiB;
  const struct {
    const char* name;
    std::size_t limit;
  } limits[] = {{"txt/t.txt", 1 * kMiB},        {"bin/damage.bin", 64 * kKiB},
                {"bin/all.mhd", 64 * kKiB},     {"bin/haichi.d", 64 * kKiB},
                {"bin/allscript.d", 16 * kMiB}, {"map/map.pac", 16 * kMiB}};
  for (const auto& l : limits) {
    if (name == l.name) return l.limit;
  }
  return engine::kLargestFile;
}

// Only a CR LF pair ends a line; a lone CR or LF stays in the text. Characters past kTextLineLimit
// are dropped, and so is text after the last pair: "A", CR, LF, "B" gives one line.
int readTextLines(GameRecord& record, const Bytes& file) {
  if (file.empty()) return 0;
  const std::size_t size = std::min(file.size(), kTextFileLimit);
  for (std::string& line : record.textLines) line.clear();
  int count = 0;
  std::string line;
  for (std::size_t i = 0; i < size && count < kTextLines; ++i) {
    if (file[i] == 13 && i + 1 < size && file[i + 1] == 10) {
      record.textLines.data()[count++] = line;
      line.clear();
      ++i;
    } else if (line.size() < kTextLineLimit) {
      line.push_back(static_cast<char>(file[i]));
    }
  }
  return count;
}

bool readDamageTable(GameRecord& record, const Bytes& file) {
  if (file.empty()) return false;
  // The first byte is the length of a variable part before the table: with 6 there, the table
  // starts at byte 10.
  const std::size_t start = std::size_t(file[0]) + 4;
  if (start >= file.size()) {
    record.damageTable.clear();
    return true;
  }
  record.damageTable.assign(file.begin() + static_cast<long>(start), file.end());
  return true;
}

bool readPlacements(GameRecord& record, const Bytes& file) {
  if (file.empty()) return false;
  const auto declared = static_cast<std::int32_t>(readLE32(file, 0));
  // Each record takes 10 bytes after the 4-byte count, so a file of 34 bytes holds 3 even if it
  // declares 5. A negative count becomes 0.
  const std::size_t present = file.size() >= 4 ? (file.size() - 4) / 10 : 0;
  long long n = std::max(declared, 0);
  n = std::min<long long>({n, kPlacements, static_cast<long long>(present)});
  for (Placement& p : record.placements) p = Placement{};
  for (long long j = 0; j < n; ++j) {
    const std::size_t at = 4 + 10 * static_cast<std::size_t>(j);
    Placement& p = record.placements.data()[j];
    p.map = static_cast<std::int16_t>(readLE16(file, at));
    p.x = static_cast<std::int16_t>(readLE16(file, at + 2));
    p.y = static_cast<std::int16_t>(readLE16(file, at + 4));
    p.type = static_cast<std::int16_t>(readLE16(file, at + 6));
    p.flags = file[at + 8];
    p.firstSlot = file[at + 9];
  }
  record.objectLimit = static_cast<std::int32_t>(n);
  return true;
}

std::size_t motionRecordCount(const GameRecord& record) {
  const std::size_t size = record.motionPack.size();
  return size > kMotionRecordArea ? (size - kMotionRecordArea) / kMotionRecordBytes : 0;
}

bool readMotionPack(GameRecord& record, Bytes file) {
  if (file.empty()) return false;
  // The pack must be in the record before motionRecordCount is called, as that measures
  // record.motionPack.
  record.motionPack = std::move(file);
  const Bytes& pack = record.motionPack;
  const auto records = static_cast<std::int64_t>(motionRecordCount(record));
  const auto declared = static_cast<std::int32_t>(readLE32(pack, 0));
  const std::int32_t count = std::clamp(declared, 0, kMaxMotionCount);
  record.motionIndex.fill(0);
  // The bound is inclusive: count + 1 entries are read, so motionIndex needs room for one more
  // than kMaxMotionCount.
  for (std::int32_t j = 0; j <= count; ++j) {
    const auto entry = static_cast<std::int32_t>(readLE32(pack, 4 + 4 * std::size_t(j)));
    record.motionIndex.data()[j] =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(entry, 0, records));
  }
  record.motionCount = count;
  return true;
}

// Any early return leaves the cells at 0xF0 but the width, height and start place of the previous
// map.
void loadMap(GameRecord& record, int m, const Bytes& attributes) {
  record.mapCells.fill(0xF0);
  const Bytes& pack = record.mapPack;
  if (pack.empty() || m < 0) return;
  std::size_t at = 0;
  // Maps have no index: each starts with a big-endian length, and the walk hops over m of them.
  // The length check keeps at within the pack, so size minus at cannot wrap.
  for (int skipped = 0; skipped < m; ++skipped) {
    if (pack.size() - at < 4) return;
    const std::size_t length = std::size_t(pack[at]) << 24 | std::size_t(pack[at + 1]) << 16 |
                               std::size_t(pack[at + 2]) << 8 | pack[at + 3];
    if (length > pack.size() - at - 4) return;
    at += 4 + length;
  }
  if (pack.size() - at < 9) return;
  const std::size_t length = std::size_t(pack[at]) << 24 | std::size_t(pack[at + 1]) << 16 |
                             std::size_t(pack[at + 2]) << 8 | pack[at + 3];
  if (length > pack.size() - at - 4) return;
  const std::size_t w = pack[at + 7];
  const std::size_t h = pack[at + 8];
  const std::size_t cells = w * h;
  // The payload is 5 header bytes, the cells, 6 trailer bytes and 4 for the start place: a 16 x 15
  // map needs 255.
  if (cells > kMapCells || 5 + cells + 10 > length) return;

  const std::uint8_t* payload = pack.data() + at + 4;
  for (int i = 0; i < 3; ++i) record.mapHeader.data()[i] = payload[i];
  record.mapWidth = static_cast<std::int32_t>(w);
  record.mapHeight = static_cast<std::int32_t>(h);
  std::memcpy(record.mapCells.data(), payload + 5, cells);
  std::memcpy(record.mapTrailer.data(), payload + 5 + cells, 6);
  // PlayerLoss takes 1 off this trailer byte to find the map to restart on, hence the added 1.
  if (record.gameFile == 1)
    record.mapTrailer.data()[2] = static_cast<std::uint8_t>(record.mapSection[m] + 1);
  const std::uint8_t* start = payload + 11 + cells;
  // Unlike the lengths, the start place is little-endian: bytes 64 and 0 give a startX of 48.
  record.startX = static_cast<std::int16_t>((start[0] | start[1] << 8) - 16);
  record.startY = static_cast<std::int16_t>((start[2] | start[3] << 8) - 32);

  if (attributes.empty()) return;
  // The third header byte picks a block of 256 attributes: 2 reads bytes 512 to 767, with 0 for
  // those past the end.
  const std::size_t block = std::size_t(record.mapHeader.data()[2]) * 256;
  for (std::size_t i = 0; i < 256; ++i)
    record.tileAttr.data()[i] = block + i < attributes.size() ? attributes[block + i] : 0;
}

}  // namespace world
