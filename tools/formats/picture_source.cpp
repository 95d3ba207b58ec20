/*
 * Loads a picture source, choosing the reader by file extension. PNG bytes pass through
 * decodeIndexedPNG, which checks the signature, lets readPalettePNG run libpng, and then builds
 * the picture from what was left in ReadState. That struct carries the input, the read position,
 * the results and any error message between libpng's callbacks and the code around them.
 */
#include "formats/picture_source.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <filesystem>

#include "formats/pixel_art.h"

namespace formats {

namespace {

// Applies to width and height alike, and libpng enforces it while reading the header, before the
// pixel buffer is allocated.
constexpr int kLargestSide = 16384;

// Everything libpng's callbacks touch lives here, reached through a pointer, so a longjmp
// out of libpng leaves nothing half-built on the stack.
struct ReadState {
  // Borrowed from the caller, so the bytes must outlive the read.
  const Bytes* in = nullptr;
  // Never passes the end of the input, which keeps the subtraction in readBytes from wrapping.
  size_t at = 0;
  std::string message;
  int width = 0;
  int height = 0;
  int colourType = 0;
  png_color colours[256] = {};
  int colourCount = 0;
  png_byte alphas[256] = {};
  int alphaCount = 0;
  std::vector<uint8_t> pixels;
  // These point into `pixels`, which must not be resized once they are set.
  std::vector<png_bytep> rows;
};

void readBytes(png_structp png, png_bytep out, png_size_t length) {
  auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
  if (length > state->in->size() - state->at) png_error(png, "the file ends early");
  std::memcpy(out, state->in->data() + state->at, length);
  state->at += length;
}

// libpng requires that an error handler does not return. The message is copied into the state
// first, because the code after the jump reports it from there.
void onReadError(png_structp png, png_const_charp message) {
  auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
  if (state) state->message = message ? message : "libpng error";
  png_longjmp(png, 1);
}

void onReadWarning(png_structp, png_const_charp) {}

// Reads the header and palette, then the pixels when the picture is a palette picture.
// False only for an error libpng raised; `state.colourType` tells the caller the rest.
bool readPalettePNG(ReadState& state, std::string& error) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, onReadError, onReadWarning);
  if (!png) {
    error = "out of memory starting the PNG reader";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "out of memory starting the PNG reader";
    return false;
  }
  // Errors raised by the libpng calls below land here, so this must be set up before the first of
  // them. It frees both libpng structs before reporting.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = "PNG does not decode: " + state.message;
    return false;
  }
  png_set_user_limits(png, kLargestSide, kLargestSide);
  png_set_read_fn(png, &state, readBytes);
  png_read_info(png, info);
  state.width = int(png_get_image_width(png, info));
  state.height = int(png_get_image_height(png, info));
  state.colourType = png_get_color_type(png, info);
  // Other colour types skip the pixels and still return true, leaving the caller to refuse them
  // with a clearer message.
  if (state.colourType == PNG_COLOR_TYPE_PALETTE) {
    png_colorp colours = nullptr;
    if (png_get_PLTE(png, info, &colours, &state.colourCount) && colours)
      std::memcpy(state.colours, colours, sizeof(png_color) * size_t(state.colourCount));
    png_bytep alphas = nullptr;
    if (png_get_tRNS(png, info, &alphas, &state.alphaCount, nullptr) && alphas)
      std::memcpy(state.alphas, alphas, size_t(state.alphaCount));
    // Expands 1, 2 and 4-bit pixels to a byte each, so a row always takes `width` bytes: 5 pixels
    // at 4 bits are 3 bytes in the file and 5 here. The transformations must be requested before
    // png_read_update_info.
    png_set_packing(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    state.pixels.assign(size_t(state.width) * size_t(state.height), 0);
    state.rows.resize(size_t(state.height));
    for (int y = 0; y < state.height; ++y)
      state.rows[size_t(y)] = state.pixels.data() + size_t(y) * size_t(state.width);
    png_read_image(png, state.rows.data());
    // Reads on to the end of the PNG, so a file cut off after its pixels is also an error.
    png_read_end(png, nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

bool decodeIndexedPNG(const Bytes& png, IndexedPicture& picture, std::string& error) {
  static const uint8_t signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  if (png.size() < 8 || std::memcmp(png.data(), signature, 8) != 0) {
    error = "not a PNG file";
    return false;
  }
  ReadState state;
  state.in = &png;
  if (!readPalettePNG(state, error)) return false;
  if (state.colourType != PNG_COLOR_TYPE_PALETTE) {
    error =
        "not an indexed (palette) PNG; save it in indexed colour so the game can recolour "
        "it by palette";
    return false;
  }
  if (state.colourCount <= 0) {
    error = "the PNG has no palette";
    return false;
  }
  picture = IndexedPicture(state.width, state.height);
  picture.pixels = std::move(state.pixels);
  for (int i = 0; i < state.colourCount; ++i) {
    const png_color& c = state.colours[i];
    // A tRNS chunk may be shorter than the palette, and the remaining entries are opaque: with 4
    // colours and 2 alphas, entries 2 and 3 get 255.
    png_byte alpha = i < state.alphaCount ? state.alphas[i] : png_byte(255);
    picture.setColour(i, {c.red, c.green, c.blue, alpha});
    picture.reserved.push_back(i);
  }
  // A pixel can hold an index the palette lacks, as 4-bit pixels reach 15 even with 10 colours. In
  // a picture 10 wide, i = 23 is reported as pixel 3,2. The picture has already been filled in by
  // then, so callers must go by the return value.
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    if (picture.pixels[i] >= state.colourCount) {
      error = "pixel " + std::to_string(i % size_t(state.width)) + "," +
              std::to_string(i / size_t(state.width)) + " uses palette entry " +
              std::to_string(picture.pixels[i]) + " but the palette has " +
              std::to_string(state.colourCount) + " entries";
      return false;
    }
  return true;
}

bool loadPictureSource(const std::string& path, IndexedPicture& picture, std::string& error) {
  std::string extension = std::filesystem::path(path).extension().string();
  // Pixel-art messages already start with the path, while the PNG messages below get it added
  // here. The extension must match exactly, in lower case.
  if (extension == ".art") return loadPixelArt(path, picture, error);
  if (extension != ".png") {
    error = path + ": a picture source is a .png or an .art file";
    return false;
  }
  Bytes bytes;
  if (!readFile(path, bytes)) {
    error = path + ": cannot read";
    return false;
  }
  if (!decodeIndexedPNG(bytes, picture, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace formats
