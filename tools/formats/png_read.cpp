/*
 * Decodes PNG bytes held in memory through libpng's simplified API, then walks the raw chunks for
 * palette facts that the decoded RGBA no longer carries.
 */
#include "formats/png_read.h"

#include <png.h>

#include <cstring>

namespace formats {

bool decodePNGToRGBA(const Bytes& bytes, int& w, int& h, Bytes& rgba, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = std::string("not a readable PNG: ") + image.message;
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  // Sized only after the format is set, since PNG_IMAGE_SIZE depends on it: 10x4 in RGBA gives 160
  // bytes.
  rgba.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    error = std::string("PNG does not decode: ") + image.message;
    png_image_free(&image);
    return false;
  }
  w = int(image.width);
  h = int(image.height);
  return true;
}

bool inspectPNG(const Bytes& bytes, PngInfo& info, std::string& error) {
  info = PngInfo();
  Bytes rgba;
  if (!decodePNGToRGBA(bytes, info.width, info.height, rgba, error)) return false;
  static const uint8_t signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  // 33 bytes are the 8-byte signature plus the 25-byte IHDR chunk, so the colour type at offset 25
  // is there to read.
  if (bytes.size() < 33 || std::memcmp(bytes.data(), signature, 8) != 0) {
    error = "not a PNG";
    return false;
  }
  info.indexed = bytes[25] == 3;
  for (size_t at = 8; at + 8 <= bytes.size();) {
    uint32_t length = readBE32(bytes, at);
    if (std::memcmp(&bytes[at + 4], "PLTE", 4) == 0) {
      info.paletteEntries = int(length / 3);
      break;
    }
    if (length > bytes.size() - at - 8) break;
    // Length, type and CRC fields add 12 bytes to the chunk's data.
    at += 12 + length;
  }
  return true;
}

}  // namespace formats
