/*
 * Finds a chunk in PNG bytes and handles its big-endian fields and CRC. getChunk looks for the
 * four type letters, reads the length just before them, and accepts the place if the CRC computed
 * there equals the stored one.
 */
#include "handset/png_chunk.h"

#include <cstring>

namespace vantor {

CRC32::CRC32() {
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    // Each entry is one byte's effect after eight shifts, low bit first, so update() can take a
    // whole byte per step.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
}

void CRC32::update(const std::uint8_t* data, int offset, int n) {
  // Every call starts afresh, so `value` covers this range alone.
  std::uint32_t c = 0xFFFFFFFFu;
  for (int i = 0; i < n; ++i) c = table[(c ^ data[offset + i]) & 0xFF] ^ (c >> 8);
  value = c ^ 0xFFFFFFFFu;
}

bool isPNG(const std::uint8_t* data) {
  static const std::uint8_t signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
  return std::memcmp(data, signature, 8) == 0;
}

std::uint32_t readBigEndian32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void writeBigEndian32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 24);
  p[1] = static_cast<std::uint8_t>(v >> 16);
  p[2] = static_cast<std::uint8_t>(v >> 8);
  p[3] = static_cast<std::uint8_t>(v);
}

const std::uint8_t* getChunk(const std::uint8_t* data, int size, const char* type) {
  if (data == nullptr) return nullptr;
  for (int i = 0; i < size - 12; ++i) {
    if (std::memcmp(data + i + 4, type, 4) != 0) continue;
    // Sixty-four bits, so a length field near 4 GiB cannot wrap round into the buffer.
    const std::int64_t n = readBigEndian32(data + i);
    // Length, type and CRC add 12 bytes to the data, and at least one byte must follow: n = 48 at
    // i = 33 needs a size above 93.
    if (i + n + 12 >= size) continue;
    CRC32 crc;
    // The CRC covers the type and the data but not the length field, hence n + 4 bytes from i + 4.
    crc.update(data, i + 4, static_cast<int>(n + 4));
    if (crc.value == readBigEndian32(data + i + 8 + n)) return data + i;
  }
  return nullptr;
}

std::uint8_t* getChunk(std::uint8_t* data, int size, const char* type) {
  return const_cast<std::uint8_t*>(getChunk(static_cast<const std::uint8_t*>(data), size, type));
}

}  // namespace vantor
