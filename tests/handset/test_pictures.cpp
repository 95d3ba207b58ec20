/*
 * Writes small indexed PNGs in memory and has vantor::Image decode them, so the drawing tests use
 * pictures that came through the image loader.
 */
#include "handset/test_pictures.h"

#include "handset/indexed_png.h"

namespace handset_test {

std::uint32_t sourceColour(int x, int y) {
  return std::uint32_t(x * 30) << 16 | std::uint32_t(y * 40) << 8 | 200;
}

vantor::Image distinctPicture() {
  IndexedPicture picture;
  picture.width = 8;
  picture.height = 6;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      picture.palette.push_back(sourceColour(x, y));
      // The palette grows in the same row order, so this index names the entry just pushed: pixel
      // (3, 2) gets index 19.
      picture.pixels.push_back(std::uint8_t(y * 8 + x));
    }
  }
  const Bytes png = indexedPNG(picture);
  return vantor::Image::createImage(png.data(), int(png.size()));
}

vantor::Image plainPicture(int w, int h, std::uint32_t rgb) {
  IndexedPicture picture;
  picture.width = w;
  picture.height = h;
  picture.palette = {rgb};
  picture.pixels.assign(std::size_t(w * h), 0);
  const Bytes png = indexedPNG(picture);
  return vantor::Image::createImage(png.data(), int(png.size()));
}

}  // namespace handset_test
