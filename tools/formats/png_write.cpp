/*
 * Encodes palette and RGBA pictures as PNG bytes in memory through libpng. Both writers check
 * their input first, then copy the pixels, point a row table into the copy, clear `out` and hand
 * over to one shared encoder. libpng calls back to append bytes or to report an error, and an
 * error jumps back into the encoder, which frees the libpng structs and returns false. A failed
 * input check leaves `out` as it was; a failed encoding can leave part of a picture in it.
 */
#include "formats/png_write.h"

#include <png.h>

#include <csetjmp>

namespace formats {

namespace {

// Reaches the callbacks as both libpng's error pointer and its I/O pointer, so it has to live
// until the write struct is destroyed.
struct WriteState {
  std::vector<uint8_t>* out;
  std::string message;
};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
  state->out->insert(state->out->end(), data, data + length);
}

// Memory needs no flushing, but with a null flush callback libpng would fall back to its default,
// which treats the I/O pointer as a FILE.
void flushNothing(png_structp) {}

// libpng requires that an error handler does not return, so the message is stored first and the
// jump comes last.
void onError(png_structp png, png_const_charp message) {
  auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
  if (state) state->message = message ? message : "libpng error";
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

struct Palette {
  png_color colours[256];
  png_byte alphas[256];
  int size = 0;
  int transparentCount = 0;  // entries up to the last one with alpha below 255
};

// Runs libpng over prepared rows. Nothing with a destructor lives between setjmp and a
// longjmp out of libpng, and nothing set after setjmp is read after it, so an error leaks
// nothing.
bool encode(std::vector<uint8_t>& out, int w, int h, int colourType, const Palette* palette,
            png_bytepp rows, std::string& error) {
  WriteState state{&out, {}};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, onError, onWarning);
  if (!png) {
    error = "out of memory starting the PNG writer";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory starting the PNG writer";
    return false;
  }
  // Set before the first call that writes or sets a header, because any of them may end in onError
  // and land here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "PNG encoding failed: " + state.message;
    return false;
  }
  png_set_write_fn(png, &state, appendBytes, flushNothing);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, colourType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette) {
    png_set_PLTE(png, info, palette->colours, palette->size);
    if (palette->transparentCount > 0)
      png_set_tRNS(png, info, palette->alphas, palette->transparentCount, nullptr);
  }
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool checkSize(int w, int h, std::string& error) {
  // The limit also keeps the size sums small: 16384 * 16384 * 4 is 1073741824, which fits even a
  // 32-bit size_t.
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
    error = "picture size " + std::to_string(w) + "x" + std::to_string(h) +
            " is outside 1..16384 on a side";
    return false;
  }
  return true;
}

}  // namespace

bool writeIndexedPNG(std::vector<uint8_t>& out, int w, int h, const std::vector<uint8_t>& indices,
                     const std::vector<std::array<uint8_t, 4>>& palette, std::string& error) {
  if (!checkSize(w, h, error)) return false;
  if (palette.empty() || palette.size() > 256) {
    error = "palette has " + std::to_string(palette.size()) + " entries; 1..256 allowed";
    return false;
  }
  if (indices.size() != size_t(w) * size_t(h)) {
    error = "picture has " + std::to_string(indices.size()) + " pixels; expected " +
            std::to_string(size_t(w) * size_t(h));
    return false;
  }
  for (size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] >= palette.size()) {
      error = "pixel " + std::to_string(i % size_t(w)) + "," + std::to_string(i / size_t(w)) +
              " uses palette entry " + std::to_string(indices[i]) + " of " +
              std::to_string(palette.size());
      return false;
    }
  }
  // libpng takes rows as pointers to non-const bytes, so they point into a copy; it must outlive
  // encode.
  std::vector<uint8_t> copy(indices);
  std::vector<png_bytep> rows(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) rows[size_t(y)] = copy.data() + size_t(y) * size_t(w);
  out.clear();
  Palette prepared;
  prepared.size = int(palette.size());
  for (int i = 0; i < prepared.size; ++i) {
    const std::array<uint8_t, 4>& entry = palette[size_t(i)];
    prepared.colours[i] = {entry[0], entry[1], entry[2]};
    prepared.alphas[i] = entry[3];
    // Alphas 0, 255, 128, 255 give 3: tRNS covers a leading run of the palette, so opaque entries
    // are dropped only from its end.
    if (entry[3] < 255) prepared.transparentCount = i + 1;
  }
  return encode(out, w, h, PNG_COLOR_TYPE_PALETTE, &prepared, rows.data(), error);
}

bool writeRGBAPNG(std::vector<uint8_t>& out, int w, int h, const std::vector<uint8_t>& rgba,
                  std::string& error) {
  if (!checkSize(w, h, error)) return false;
  if (rgba.size() != size_t(w) * size_t(h) * 4) {
    error = "picture has " + std::to_string(rgba.size()) + " bytes; expected " +
            std::to_string(size_t(w) * size_t(h) * 4);
    return false;
  }
  std::vector<uint8_t> copy(rgba);
  std::vector<png_bytep> rows(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) rows[size_t(y)] = copy.data() + size_t(y) * size_t(w) * 4;
  out.clear();
  return encode(out, w, h, PNG_COLOR_TYPE_RGB_ALPHA, nullptr, rows.data(), error);
}

}  // namespace formats
