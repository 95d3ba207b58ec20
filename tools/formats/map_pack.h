#pragma once
// "map/map.pac" (map records with big-endian lengths), "bin/haichi.d" (placements) and
// "bin/all.mhd" (256 attribute bytes per tile set).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/bytes.h"

namespace formats {

constexpr int kMaxMapCells = 4000;
constexpr int kMaxPlacements = 860;
constexpr int kAttrBlockSize = 256;
constexpr int kExitCount = 6;

enum Exit { kExitUpLeft, kExitDownLeft, kExitLeft, kExitRight, kExitUp, kExitDown };

struct MapRecord {
  uint8_t header0 = 0;
  uint8_t tilePicture = 6;  // image slot of the tile graphics
  uint8_t attrBlock = 0;    // block of bin/all.mhd
  int width = 0;
  int height = 0;
  std::vector<uint8_t> cells;               // width * height tile numbers, row by row
  std::array<uint8_t, kExitCount> exits{};  // target map + 1, 0 = no exit
  uint16_t startX = 0;                      // as stored (the game subtracts 16)
  uint16_t startY = 0;                      // as stored (the game subtracts 32)
  std::vector<uint8_t> extra;               // payload past the fields, ignored by the game

  uint8_t cell(int col, int row) const {
    return col >= 0 && row >= 0 && col < width && row < height ? cells[size_t(row * width + col)]
                                                               : 0xF0;
  }
};

bool readMapPack(const Bytes& bytes, std::vector<MapRecord>& maps, std::string& error);
Bytes writeMapPack(const std::vector<MapRecord>& maps);
Bytes writeMapRecord(const MapRecord& map);

struct Placement {
  int16_t map = 0;
  int16_t x = 0;
  int16_t y = 0;
  uint16_t type = 0;  // motion number
  uint8_t flags = 0;  // bit 7: spawn when the map is entered
  uint8_t firstSlot = 0;
};

bool readPlacements(const Bytes& bytes, std::vector<Placement>& placements, std::string& error);
Bytes writePlacements(const std::vector<Placement>& placements);

}  // namespace formats
