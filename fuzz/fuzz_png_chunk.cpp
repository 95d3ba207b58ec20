// A PNG file through the signature test and the chunk search the palette swap uses.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "handset/png_chunk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > (1u << 20)) return 0;
  std::vector<std::uint8_t> copy(data, data + size);
  if (size >= 8) {
    volatile bool png = vantor::isPNG(copy.data());
    (void)png;
  }
  for (const char* type : {"IHDR", "PLTE", "tRNS", "IDAT", "IEND"}) {
    std::uint8_t* chunk = vantor::getChunk(copy.data(), int(copy.size()), type);
    if (chunk == nullptr) continue;
    const std::uint32_t length = vantor::readBigEndian32(chunk);
    vantor::CRC32 crc;
    crc.update(chunk, 4, int(length) + 4);
    vantor::writeBigEndian32(chunk + 8 + length, crc.value);
  }
  return 0;
}
