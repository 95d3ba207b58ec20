/*
 * Loads, copies and edits a heap array of colours. Loading by id goes from the file's bytes to the
 * PLTE chunk that getChunk finds, and ends in _set, which unpacks the byte triples. `entries` and
 * `count` change together: an empty palette is a null array with count 0, and a failed load leaves
 * that state.
 */
#include "handset/palette.h"

#include <algorithm>
#include <new>

#include "handset/picture_file.h"
#include "handset/png_chunk.h"

namespace vantor {

Palette::Palette(const Palette& other) { create(other.entries, other.count); }

Palette& Palette::operator=(const Palette& other) {
  if (this != &other) create(other.entries, other.count);
  return *this;
}

Palette::~Palette() { _release(); }

void Palette::_release() {
  delete[] entries;
  entries = nullptr;
  count = 0;
}

bool Palette::create(std::uint16_t id) {
  const engine::Bytes bytes = readPicture(id);
  if (bytes.empty()) {
    _release();
    return false;
  }
  return create(bytes.data(), static_cast<int>(bytes.size()));
}

bool Palette::create(const std::uint8_t* png, int size) {
  _release();
  if (png == nullptr || size < 8 || !isPNG(png)) return false;
  const std::uint8_t* chunk = getChunk(png, size, "PLTE");
  if (chunk == nullptr) return false;
  // The chunk starts with four length bytes and four type bytes, so the colours begin at offset 8.
  return _set(chunk + 8, static_cast<int>(readBigEndian32(chunk)));
}

bool Palette::_set(const std::uint8_t* rgb, int size) {
  _release();
  // A partial triple at the end is dropped: 50 bytes give 16 entries.
  const int n = std::min(size / 3, MaxEntries);
  if (n <= 0) return true;
  entries = new (std::nothrow) std::int32_t[n];
  if (entries == nullptr) return false;
  count = static_cast<std::uint16_t>(n);
  for (int i = 0; i < n; ++i) {
    entries[i] = rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
  }
  return true;
}

bool Palette::create(const std::int32_t* values, int n) {
  // `values` may be this palette's own array, which _release() would free before it is copied. Two
  // empty palettes, both null, also end here and give false.
  if (values == entries) return n > 0 && n == count;
  _release();
  if (values == nullptr || n <= 0) return false;
  n = std::min(n, MaxEntries);
  entries = new (std::nothrow) std::int32_t[n];
  if (entries == nullptr) return false;
  std::copy(values, values + n, entries);
  count = static_cast<std::uint16_t>(n);
  return true;
}

std::int32_t Palette::getEntry(std::uint8_t index) const {
  return index < count ? entries[index] : 0;
}

void Palette::setEntry(std::uint8_t index, std::int32_t value) {
  if (index < count) entries[index] = value;
}

bool Palette::setEntryCount(std::uint8_t n) {
  if (n == 0) {
    _release();
    return true;
  }
  // The new array is made before the old one is freed, so a failed allocation leaves the palette
  // as it was.
  auto* grown = new (std::nothrow) std::int32_t[n]();
  if (grown == nullptr) return false;
  std::copy(entries, entries + std::min<int>(n, count), grown);
  delete[] entries;
  entries = grown;
  count = n;
  return true;
}

}  // namespace vantor
