#pragma once
// One 20-byte motion record as the interpreter reads it, and the rules that say which
// records a motion owns. A motion number or step the record cannot stand for yields no
// record, so a bad number in the pack or in a field runs nothing.
#include <array>
#include <cstdint>

#include "world/objects/object_class.h"
#include "world/record/game_record.h"

namespace world {

// The highest motion number the interpreter runs; the index entry after it is the end of
// the last motion, so this motion itself has no records.
inline constexpr int kLastMotionNumber = 3058;
inline constexpr int kRecordBytes = 20;
// A script sets this variable to 1 to have the map redrawn after its record.
inline constexpr int kMapRedrawVar = 165;

struct ScriptRecord {
  std::array<std::uint8_t, kRecordBytes> bytes{};

  int command() const { return bytes[3]; }
  int u8(int n) const { return bytes[n]; }
  int s8(int n) const { return static_cast<std::int8_t>(bytes[n]); }
  int u16(int n) const { return bytes[n] | bytes[n + 1] << 8; }
  int s16(int n) const { return static_cast<std::int16_t>(u16(n)); }
};

// How many records motion m owns; 0 for a number outside the index or an entry that runs
// backwards.
int motionLength(const GameRecord& r, int m);

// Record k of motion m; false when the motion has no such record.
bool motionRecord(const GameRecord& r, int m, int k, ScriptRecord& out);

}  // namespace world
