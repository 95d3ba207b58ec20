/*
 * Builds small palette PNG files in memory so that tests know every byte. A picture's rows are
 * wrapped in an uncompressed zlib stream, and the signature, header, optional extra chunk,
 * palette, image data and end chunk are appended in that order. Every chunk goes through the same
 * helper, which adds its length and CRC. A walker finds a chunk's offset again, so tests can
 * damage or compare exact bytes.
 */
#include "handset/indexed_png.h"

#include <stdexcept>

namespace handset_test {

namespace {

// The CRC-32 that PNG uses, worked out bit by bit with the reflected polynomial. It starts from
// all ones and is inverted at the end.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= data[i];
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

// PNG numbers and the zlib checksum are stored high byte first.
void put32(Bytes& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v >> 24));
  out.push_back(std::uint8_t(v >> 16));
  out.push_back(std::uint8_t(v >> 8));
  out.push_back(std::uint8_t(v));
}

// A zlib stream of stored blocks.
Bytes zlibStored(const Bytes& raw) {
  Bytes out{0x78, 0x01};
  std::size_t at = 0;
  // The loop runs at least once, so empty input still gives the one final block a stream needs.
  do {
    // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465.
    const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
    const bool last = at + n == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(std::uint8_t(n));
    out.push_back(std::uint8_t(n >> 8));
    // The length is followed by its complement, low byte first like the length itself, which a
    // decoder checks.
    out.push_back(std::uint8_t(~n));
    out.push_back(std::uint8_t(~n >> 8));
    out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(at + n));
    at += n;
  } while (at < raw.size());
  // Adler-32 of the raw bytes, not of the blocks around them.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  put32(out, b << 16 | a);
  return out;
}

Bytes imageData(const IndexedPicture& picture) {
  Bytes raw;
  for (int y = 0; y < picture.height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < picture.width; ++x) raw.push_back(picture.pixels[y * picture.width + x]);
  }
  return zlibStored(raw);
}

Bytes head(const IndexedPicture& picture, const Bytes& extraChunk) {
  Bytes png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  Bytes ihdr;
  put32(ihdr, std::uint32_t(picture.width));
  put32(ihdr, std::uint32_t(picture.height));
  ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});  // 8-bit indexes, palette colour
  const Bytes header = chunk("IHDR", ihdr);
  png.insert(png.end(), header.begin(), header.end());
  // The extra chunk goes ahead of PLTE, so a search from the start of the file meets its contents
  // first.
  png.insert(png.end(), extraChunk.begin(), extraChunk.end());
  Bytes plte;
  for (std::uint32_t entry : picture.palette) {
    plte.insert(plte.end(),
                {std::uint8_t(entry >> 16), std::uint8_t(entry >> 8), std::uint8_t(entry)});
  }
  const Bytes palette = chunk("PLTE", plte);
  png.insert(png.end(), palette.begin(), palette.end());
  return png;
}

void finish(Bytes& png, const Bytes& idat) {
  const Bytes data = chunk("IDAT", idat);
  png.insert(png.end(), data.begin(), data.end());
  const Bytes end = chunk("IEND", {});
  png.insert(png.end(), end.begin(), end.end());
}

}  // namespace

Bytes chunk(const std::string& type, const Bytes& data) {
  Bytes out;
  put32(out, std::uint32_t(data.size()));
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the type and the data but not the length, so it skips the first 4 bytes. The
  // type must have four letters.
  put32(out, crc32(out.data() + 4, data.size() + 4));
  return out;
}

Bytes indexedPNG(const IndexedPicture& picture, const Bytes& extraChunk) {
  Bytes png = head(picture, extraChunk);
  finish(png, imageData(picture));
  return png;
}

IndexedPicture diagonalPicture(int w, int h, int colours) {
  IndexedPicture picture;
  picture.width = w;
  picture.height = h;
  for (int i = 0; i < colours; ++i) {
    // Spreads the greys from black to white: 4 colours give 0, 85, 170 and 255. The max keeps a
    // single colour from dividing by zero.
    const std::uint32_t grey = std::uint32_t(i * 255 / std::max(colours - 1, 1));
    picture.palette.push_back(grey << 16 | grey << 8 | grey);
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) picture.pixels.push_back(std::uint8_t((x + y) % colours));
  }
  return picture;
}

// Starts after the 8-byte signature and steps over each chunk by its data plus 12 bytes of length,
// type and CRC. The offset returned is that of the length field, so the type is 4 bytes on and the
// data 8. It throws when there is no such chunk.
std::size_t chunkOffset(const Bytes& png, const std::string& type) {
  std::size_t at = 8;
  while (at + 8 <= png.size()) {
    const std::size_t n = std::size_t(png[at]) << 24 | std::size_t(png[at + 1]) << 16 |
                          std::size_t(png[at + 2]) << 8 | png[at + 3];
    if (std::string(png.begin() + long(at + 4), png.begin() + long(at + 8)) == type) return at;
    at += n + 12;
  }
  throw std::runtime_error("no " + type + " chunk");
}

}  // namespace handset_test
