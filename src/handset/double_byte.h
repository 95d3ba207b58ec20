#pragma once
// The lead bytes of the handset's double-byte character set (0x81-0x9F and 0xE0-0xFC).
#include <cstdint>

namespace vantor {

inline bool isLeadByte(std::uint8_t b) {
  return static_cast<std::uint8_t>((b ^ 0x20) + 0x5F) <= 0x3B;
}

}  // namespace vantor
