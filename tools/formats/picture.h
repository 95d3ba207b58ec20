#pragma once
// An indexed-colour picture being authored: pixel-art sources and generator functions both
// produce one, and the pack writes it out as a palette PNG.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace formats {

// The most entries a PNG palette holds; the game keeps every one of them.
constexpr int kMaxPaletteEntries = 256;

using Rgba = std::array<uint8_t, 4>;

struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height palette indexes, row by row
  std::vector<Rgba> palette;
  // Palette entries the game recolours at run time; the builder checks the slot's own list
  // against these, so an artist cannot lose a recoloured entry by accident.
  std::vector<int> reserved;

  IndexedPicture() = default;
  IndexedPicture(int w, int h);

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint8_t at(int x, int y) const { return inside(x, y) ? pixels[size_t(y * width + x)] : 0; }
  void set(int x, int y, uint8_t index);
  void fill(int x, int y, int w, int h, uint8_t index);
  // Copies `from` to (x, y), skipping pixels of index `transparent` (-1 copies every pixel).
  void blit(const IndexedPicture& from, int x, int y, int transparent = -1);
  // Sets palette entry `index`, growing the palette with opaque black as needed.
  void setColour(int index, Rgba colour);
};

// The picture `factor` times as large, every pixel a factor x factor block (the sharp
// enlargement of pixel art).
IndexedPicture magnified(const IndexedPicture& picture, int factor);

// The picture as SVG: a square per pixel (runs of one colour a rectangle), transparent
// entries left out, drawn with crisp edges so it scales to any size as pixel art.
std::string pictureSvg(const IndexedPicture& picture);

// Encodes the picture as a palette PNG (tRNS written when an entry is not opaque).
bool encodePicture(const IndexedPicture& picture, std::vector<uint8_t>& png, std::string& error);

// Checks that every entry in `required` is reserved by the picture and present in its
// palette, and that the palette stays within the 256 entries a PNG palette can hold (the
// game reads, recolours and writes back all of them).
bool checkPalette(const IndexedPicture& picture, const std::vector<int>& required,
                  std::string& error);

}  // namespace formats
