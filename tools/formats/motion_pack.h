#pragma once
// "bin/allscript.d": a 3059-entry index of first records, then 20-byte motion records
// addressed from byte 12240.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/bytes.h"

namespace formats {

constexpr int kMotionCount = 3058;  // the stored count; the index has one entry more
constexpr int kMotionIndexEntries = kMotionCount + 1;
constexpr size_t kMotionRecordBase = 12240;
constexpr size_t kMotionRecordSize = 20;

using MotionRecord = std::array<uint8_t, kMotionRecordSize>;

struct MotionPack {
  uint32_t count = kMotionCount;
  std::vector<uint32_t> index = std::vector<uint32_t>(kMotionIndexEntries, 0);
  std::vector<MotionRecord> records;

  // Motion m holds records index[m] .. index[m + 1] - 1; motions 0..3057 can hold records.
  bool has(int m) const { return first(m) < end(m); }
  uint32_t first(int m) const { return m >= 0 && m < kMotionCount ? index[size_t(m)] : 0; }
  uint32_t end(int m) const { return m >= 0 && m < kMotionCount ? index[size_t(m) + 1] : 0; }
  int length(int m) const { return has(m) ? int(end(m) - first(m)) : 0; }
};

// Reads a pack. Checks the layout the game relies on: the record area starts at 12240, is
// whole records, and every index entry lies inside it.
bool readMotionPack(const Bytes& bytes, MotionPack& pack, std::string& error);
Bytes writeMotionPack(const MotionPack& pack);

// Whether the index runs in motion order over every record from 0, as the assembler
// writes it; only such a pack can be turned into source and back to the same bytes.
bool motionPackIsOrdered(const MotionPack& pack, std::string& why);

}  // namespace formats
