/*
 * Converts a motion pack between its file bytes and a MotionPack, and tests whether its index is
 * in order. Reading checks the sizes before it takes any field and the index bounds afterwards.
 * Order is a separate test, so a pack can be read successfully and still be refused by
 * motionPackIsOrdered.
 */
#include "formats/motion_pack.h"

namespace formats {

bool readMotionPack(const Bytes& bytes, MotionPack& pack, std::string& error) {
  pack = MotionPack();
  // This must come before the subtraction below, which is unsigned and would wrap for a shorter
  // file.
  if (bytes.size() < kMotionRecordBase) {
    error = "motion pack is " + std::to_string(bytes.size()) + " bytes, shorter than its " +
            std::to_string(kMotionRecordBase) + "-byte index";
    return false;
  }
  if ((bytes.size() - kMotionRecordBase) % kMotionRecordSize != 0) {
    error = "motion records after byte 12240 are not a whole number of 20-byte records";
    return false;
  }
  pack.count = readLE(bytes, 0, 4);
  // The 4-byte count and 3059 entries of 4 bytes take 4 + 12236 = 12240 bytes, which ends exactly
  // at the first record.
  for (size_t j = 0; j < size_t(kMotionIndexEntries); ++j)
    pack.index[j] = readLE(bytes, 4 + 4 * j, 4);
  size_t n = (bytes.size() - kMotionRecordBase) / kMotionRecordSize;
  pack.records.resize(n);
  for (size_t r = 0; r < n; ++r)
    for (size_t b = 0; b < kMotionRecordSize; ++b)
      pack.records[r][b] = bytes[kMotionRecordBase + r * kMotionRecordSize + b];
  if (pack.count != uint32_t(kMotionCount)) {
    error = "motion count is " + std::to_string(pack.count) + "; the index holds " +
            std::to_string(kMotionCount);
    return false;
  }
  // An entry equal to n is allowed, because it can mark the end of the last record: with n = 10,
  // entry 10 passes and 11 fails.
  for (size_t j = 0; j < size_t(kMotionIndexEntries); ++j)
    if (pack.index[j] > n) {
      error = "index entry " + std::to_string(j) + " names record " +
              std::to_string(pack.index[j]) + " of " + std::to_string(n);
      return false;
    }
  return true;
}

Bytes writeMotionPack(const MotionPack& pack) {
  Bytes out;
  out.reserve(kMotionRecordBase + pack.records.size() * kMotionRecordSize);
  putLE(out, pack.count, 4);
  for (uint32_t entry : pack.index) putLE(out, entry, 4);
  out.resize(kMotionRecordBase, 0);
  for (const MotionRecord& r : pack.records) out.insert(out.end(), r.begin(), r.end());
  return out;
}

bool motionPackIsOrdered(const MotionPack& pack, std::string& why) {
  if (pack.index[0] != 0) {
    why = "the first motion does not start at record 0";
    return false;
  }
  // Equal neighbours pass and mean an empty motion.
  for (size_t j = 1; j < pack.index.size(); ++j)
    if (pack.index[j] < pack.index[j - 1]) {
      why = "index entry " + std::to_string(j) + " goes back before entry " + std::to_string(j - 1);
      return false;
    }
  if (pack.index.back() != pack.records.size()) {
    why = "records after the end of motion 3057 belong to no motion";
    return false;
  }
  return true;
}

}  // namespace formats
