#include "world/script/motion_record.h"

#include <cstring>

#include "world/my_canvas.h"
#include "world/record/data_files.h"

namespace world {

int motionLength(const GameRecord& r, int m) {
  if (m < 0 || m >= kLastMotionNumber) return 0;
  const std::int32_t first = r.motionIndex.data()[m];
  const std::int32_t end = r.motionIndex.data()[m + 1];
  return end > first ? end - first : 0;
}

bool motionRecord(const GameRecord& r, int m, int k, ScriptRecord& out) {
  if (k < 0 || k >= motionLength(r, m)) return false;
  // The pack reader keeps every index entry inside the record area, so this record is too.
  const std::size_t at = kMotionRecordArea +
                         kMotionRecordBytes * static_cast<std::size_t>(r.motionIndex.data()[m] + k);
  if (at + kRecordBytes > r.motionPack.size()) return false;
  std::memcpy(out.bytes.data(), r.motionPack.data() + at, kRecordBytes);
  return true;
}

}  // namespace world

namespace {

// The record the running object stands on in motion m.
world::ScriptRecord currentRecordOf(const MyCanvas& c, int m) {
  world::ScriptRecord record;
  world::motionRecord(c, m, c.objects[c.scriptObject].field[3], record);
  return record;
}

}  // namespace

int MyCanvas::MotionData(int m, int n) {
  if (n < 0 || n >= world::kRecordBytes) return 0;
  return currentRecordOf(*this, m).s8(n);
}

int MyCanvas::MotionDataB(int m, int n) {
  if (n < 0 || n >= world::kRecordBytes) return 0;
  return currentRecordOf(*this, m).u8(n);
}
