#pragma once
// The PNG pieces the palette swap needs: the signature, the CRC-32 every chunk carries,
// and a chunk search that proves each candidate by its CRC.
#include <cstdint>

namespace vantor {

class CRC32 {
 public:
  CRC32();
  // Runs the CRC over `n` bytes from `data + offset`; the result is kept in `value`.
  void update(const std::uint8_t* data, int offset, int n);

  std::uint32_t table[256];
  std::uint32_t value = 0;
};

// The eight signature bytes; the caller makes sure there are eight to read.
bool isPNG(const std::uint8_t* data);

// The chunk of `type` (its length field), or null. The scan goes byte by byte and a
// candidate counts only when it lies wholly inside the data and its CRC checks out.
const std::uint8_t* getChunk(const std::uint8_t* data, int size, const char* type);
std::uint8_t* getChunk(std::uint8_t* data, int size, const char* type);

std::uint32_t readBigEndian32(const std::uint8_t* p);
void writeBigEndian32(std::uint8_t* p, std::uint32_t v);

}  // namespace vantor
