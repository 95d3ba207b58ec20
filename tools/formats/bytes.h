/*
 * Assembles and splits integers byte by byte with shifts, so the result does not depend on the
 * machine's own byte order.
 */
#pragma once
// Little- and big-endian byte access for the data formats; reads past the end give 0.
#include <cstdint>
#include <string>
#include <vector>

namespace formats {

using Bytes = std::vector<uint8_t>;

inline uint32_t readLE(const Bytes& b, size_t at, int size) {
  uint32_t v = 0;
  // Starts at the highest address, which holds the top byte: hex bytes 34 12 give 0x12, then
  // 0x1234. `size` may be at most 4, or the top bytes shift out of `v`.
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | (at + size_t(i) < b.size() ? b[at + i] : 0);
  return v;
}

inline uint32_t readBE32(const Bytes& b, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | (at + i < b.size() ? b[at + i] : 0);
  return v;
}

inline void putLE(Bytes& b, uint32_t v, int size) {
  for (int i = 0; i < size; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

inline void putBE32(Bytes& b, uint32_t v) {
  for (int i = 3; i >= 0; --i) b.push_back(uint8_t(v >> (8 * i)));
}

bool readFile(const std::string& path, Bytes& out);
bool writeFile(const std::string& path, const Bytes& bytes);
bool readTextFile(const std::string& path, std::string& out);

}  // namespace formats
