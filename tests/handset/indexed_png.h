#pragma once
// Small indexed-colour PNG files written by the tests themselves: one palette entry per
// pixel value, stored (uncompressed) deflate blocks, and room for an extra chunk placed
// before the palette.
#include <cstdint>
#include <string>
#include <vector>

namespace handset_test {

using Bytes = std::vector<std::uint8_t>;

struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB
  std::vector<std::uint8_t> pixels;    // width * height indexes, rows top to bottom
};

// A chunk with its length and CRC.
Bytes chunk(const std::string& type, const Bytes& data);
// The PNG file; `extraChunk`, when not empty, is inserted between IHDR and PLTE.
Bytes indexedPNG(const IndexedPicture& picture, const Bytes& extraChunk = {});
// A picture of w x h whose pixel (x, y) is index (x + y) % colours, with `colours` grey
// entries.
IndexedPicture diagonalPicture(int w, int h, int colours);
// Offset of the first chunk of `type` found by walking the chunks from the signature.
std::size_t chunkOffset(const Bytes& png, const std::string& type);

}  // namespace handset_test
