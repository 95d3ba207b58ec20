/*
 * Draws on indexed pictures, enlarges them, checks their palettes and writes them as SVG or PNG.
 * Drawing moves palette indexes, not colours, and fill, blit and magnified all end in set(), whose
 * bounds test does the clipping. Colours are looked up only on output.
 */
#include "formats/picture.h"

#include <algorithm>
#include <cstdio>

#include "formats/png_write.h"

namespace formats {

// Negative sides count as 0 for the buffer, and each side is widened before the multiplication so
// the product is not computed in int.
IndexedPicture::IndexedPicture(int w, int h)
    : width(w), height(h), pixels(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), 0) {}

void IndexedPicture::set(int x, int y, uint8_t index) {
  if (inside(x, y)) pixels[size_t(y * width + x)] = index;
}

void IndexedPicture::fill(int x, int y, int w, int h, uint8_t index) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) set(xx, yy, index);
}

void IndexedPicture::blit(const IndexedPicture& from, int x, int y, int transparent) {
  for (int yy = 0; yy < from.height; ++yy)
    for (int xx = 0; xx < from.width; ++xx) {
      uint8_t v = from.at(xx, yy);
      // Compared as int so that -1 matches none of the indexes 0..255 and every pixel is copied.
      if (int(v) != transparent) set(x + xx, y + yy, v);
    }
}

IndexedPicture magnified(const IndexedPicture& picture, int factor) {
  if (factor < 1) factor = 1;
  IndexedPicture out(picture.width * factor, picture.height * factor);
  out.palette = picture.palette;
  out.reserved = picture.reserved;
  // Each pixel becomes one filled block: with factor 3, pixel (2,1) covers x 6..8 and y 3..5.
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      out.fill(x * factor, y * factor, factor, factor, picture.at(x, y));
  return out;
}

std::string pictureSvg(const IndexedPicture& picture) {
  char line[160];
  std::snprintf(line, sizeof line,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %d %d\" width=\"%d\" "
                "height=\"%d\" shape-rendering=\"crispEdges\">\n",
                picture.width, picture.height, picture.width, picture.height);
  std::string svg = line;
  for (int y = 0; y < picture.height; ++y) {
    // The loop has no step of its own, because x moves on by the length of each run. A row of
    // indexes 3 3 3 0 gives one rectangle of width 3, then one of width 1.
    for (int x = 0; x < picture.width;) {
      const uint8_t index = picture.at(x, y);
      int run = 1;
      while (x + run < picture.width && picture.at(x + run, y) == index) ++run;
      // An index beyond the palette is drawn opaque black, the same colour setColour uses to fill
      // gaps.
      const Rgba colour =
          index < picture.palette.size() ? picture.palette[index] : Rgba{0, 0, 0, 255};
      if (colour[3] != 0) {
        std::snprintf(line, sizeof line,
                      "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" "
                      "fill=\"#%02x%02x%02x\" fill-opacity=\"%.3f\"/>\n",
                      x, y, run, colour[0], colour[1], colour[2], colour[3] / 255.0);
        svg += line;
      }
      x += run;
    }
  }
  return svg + "</svg>\n";
}

void IndexedPicture::setColour(int index, Rgba colour) {
  if (index < 0 || index >= kMaxPaletteEntries) return;
  // With 2 entries present, setting entry 5 also creates entries 2..4 in opaque black.
  if (palette.size() <= size_t(index)) palette.resize(size_t(index) + 1, Rgba{0, 0, 0, 255});
  palette[size_t(index)] = colour;
}

bool encodePicture(const IndexedPicture& picture, std::vector<uint8_t>& png, std::string& error) {
  return writeIndexedPNG(png, picture.width, picture.height, picture.pixels, picture.palette,
                         error);
}

bool checkPalette(const IndexedPicture& picture, const std::vector<int>& required,
                  std::string& error) {
  if (picture.palette.size() > size_t(kMaxPaletteEntries)) {
    error = "palette has " + std::to_string(picture.palette.size()) +
            " entries; a palette holds at most " + std::to_string(kMaxPaletteEntries);
    return false;
  }
  for (int entry : required) {
    if (std::find(picture.reserved.begin(), picture.reserved.end(), entry) ==
        picture.reserved.end()) {
      error = "palette entry " + std::to_string(entry) +
              " is recoloured by the game and must be reserved";
      return false;
    }
    // Being reserved is not enough, since the reserved list can name an entry the palette does not
    // reach. A negative entry turns into a huge size_t here and is refused too.
    if (size_t(entry) >= picture.palette.size()) {
      error = "palette entry " + std::to_string(entry) +
              " is recoloured by the game but the palette has only " +
              std::to_string(picture.palette.size()) + " entries";
      return false;
    }
  }
  return true;
}

}  // namespace formats
