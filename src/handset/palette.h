#pragma once
// A picture's palette as read from its PLTE chunk: entries 0x00RRGGBB.
#include <cstdint>

namespace vantor {

class Palette {
 public:
  // A PLTE chunk never holds more.
  static constexpr int MaxEntries = 256;

  Palette() = default;
  Palette(const Palette& other);
  Palette& operator=(const Palette& other);
  ~Palette();

  // From the PLTE chunk of picture `id`; false (and empty) when it cannot be read.
  bool create(std::uint16_t id);
  bool create(const std::uint8_t* png, int size);
  // A copy of `n` entries (at most MaxEntries); false for none.
  bool create(const std::int32_t* values, int n);
  // 0 for an index at or past the count.
  std::int32_t getEntry(std::uint8_t index) const;
  int getEntryCount() const { return count; }
  // Keeps the first entries, zero-fills the rest; 0 empties the palette.
  bool setEntryCount(std::uint8_t n);
  void setEntry(std::uint8_t index, std::int32_t value);
  void _release();
  // Entries from packed red, green, blue bytes.
  bool _set(const std::uint8_t* rgb, int size);

  std::uint16_t count = 0;
  std::int32_t* entries = nullptr;
};

}  // namespace vantor
