#include "platform/engine/png.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/files.h"

namespace engine {

namespace {

// Pictures larger than this on either side are refused before anything is allocated; no
// texture the renderer accepts is bigger.
constexpr png_uint_32 kMaxSide = 16384;

// Says once for each size that a picture is past the budget.
void reportRefusedSize(png_uint_32 width, png_uint_32 height) {
  static std::mutex mutex;
  static std::set<std::pair<png_uint_32, png_uint_32>> told;
  std::lock_guard<std::mutex> lock(mutex);
  if (!told.insert({width, height}).second) return;
  std::fprintf(stderr,
               "vantor: a picture of %u x %u pixels is past the limit of %zu pixels; it is "
               "left out\n",
               unsigned(width), unsigned(height), kLargestPicturePixels);
}

void failQuietly(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

struct MemoryReader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (length > reader->size - reader->at) png_error(png, "truncated");
  for (png_size_t i = 0; i < length; ++i) out[i] = reader->data[reader->at + i];
  reader->at += length;
}

// Rows decoded at a time by the banded decoder.
constexpr png_uint_32 kBandRows = 64;

// Everything the decoder touches after setjmp lives here, outside the frame that calls
// setjmp, so nothing is left indeterminate when libpng jumps back.
struct DecodeJob {
  MemoryReader reader;
  const PNGBegin* begin;
  const PNGBand* band;
  std::vector<std::uint8_t> pixels;
  std::vector<png_bytep> rows;
};

bool decodeInto(png_structp png, png_infop info, DecodeJob* job) {
  if (setjmp(png_jmpbuf(png))) return false;
  // A damaged critical chunk is a damaged picture. A damaged ancillary chunk is dropped:
  // the picture does not need it, and a palette swap that found a PLTE inside one (and so
  // broke that chunk's CRC) must not make the whole picture vanish.
  png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_WARN_DISCARD);
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_set_read_fn(png, &job->reader, readFromMemory);
  png_read_info(png, info);

  const png_byte colourType = png_get_color_type(png, info);
  const png_byte depth = png_get_bit_depth(png, info);
  png_set_expand(png);  // palette to RGB, small greys to 8 bits, tRNS to alpha
  if (depth == 16) png_set_strip_16(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(png);
  }
  if (!(colourType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  }
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (!pictureSizeAllowed(width, height)) {
    reportRefusedSize(width, height);
    return false;
  }
  if (png_get_rowbytes(png, info) != std::size_t(width) * 4) png_error(png, "unexpected layout");
  if (!(*job->begin)(int(width), int(height))) return false;
  // Interlaced rows are only whole after the last pass, so such a picture is one band.
  const png_uint_32 bandRows = passes > 1 ? height : std::min(height, kBandRows);
  job->pixels.resize(std::size_t(width) * bandRows * 4);
  job->rows.resize(bandRows);
  for (png_uint_32 y = 0; y < bandRows; ++y) {
    job->rows[y] = job->pixels.data() + std::size_t(y) * width * 4;
  }
  for (png_uint_32 top = 0; top < height; top += bandRows) {
    const png_uint_32 count = std::min(bandRows, height - top);
    for (int pass = 0; pass < passes; ++pass) png_read_rows(png, job->rows.data(), nullptr, count);
    if (!(*job->band)(int(top), int(count), job->pixels.data())) return false;
  }
  png_read_end(png, nullptr);
  return true;
}

struct MemoryWriter {
  std::vector<std::uint8_t> bytes;
};

void writeToMemory(png_structp png, png_bytep data, png_size_t length) {
  auto* writer = static_cast<MemoryWriter*>(png_get_io_ptr(png));
  writer->bytes.insert(writer->bytes.end(), data, data + length);
}

void flushNothing(png_structp) {}

struct EncodeJob {
  const Bitmap* in;
  MemoryWriter writer;
  std::vector<png_bytep> rows;
};

bool encodeInto(png_structp png, png_infop info, EncodeJob* job) {
  if (setjmp(png_jmpbuf(png))) return false;
  const Bitmap& in = *job->in;
  png_set_write_fn(png, &job->writer, writeToMemory, flushNothing);
  png_set_IHDR(png, info, png_uint_32(in.width), png_uint_32(in.height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  job->rows.resize(std::size_t(in.height));
  for (int y = 0; y < in.height; ++y) {
    // libpng only reads the rows, but its interface takes them writable.
    job->rows[std::size_t(y)] =
        const_cast<png_bytep>(in.rgba.data() + std::size_t(y) * std::size_t(in.width) * 4);
  }
  png_write_image(png, job->rows.data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool pictureSizeAllowed(std::uint32_t width, std::uint32_t height) {
  return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide &&
         std::uint64_t(width) * height <= kLargestPicturePixels;
}

bool decodePNGBands(const std::uint8_t* data, std::size_t size, const PNGBegin& begin,
                    const PNGBand& band) {
  if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  DecodeJob job{{data, size, 0}, &begin, &band, {}, {}};
  const bool ok = decodeInto(png, info, &job);
  png_destroy_read_struct(&png, &info, nullptr);
  return ok;
}

bool readPNGSize(const std::uint8_t* data, std::size_t size, int& width, int& height) {
  width = height = 0;
  decodePNGBands(
      data, size,
      [&](int w, int h) {
        width = w;
        height = h;
        return false;  // the rows are not wanted
      },
      [](int, int, const std::uint8_t*) { return false; });
  return width > 0 && height > 0;
}

bool decodePNG(const std::uint8_t* data, std::size_t size, Bitmap& out) {
  out = Bitmap{};
  const bool ok = decodePNGBands(
      data, size,
      [&out](int width, int height) {
        out.width = width;
        out.height = height;
        out.rgba.resize(std::size_t(width) * std::size_t(height) * 4);
        return true;
      },
      [&out](int firstRow, int count, const std::uint8_t* rgba) {
        const std::size_t row = std::size_t(out.width) * 4;
        std::copy(rgba, rgba + row * std::size_t(count),
                  out.rgba.begin() + std::ptrdiff_t(row * std::size_t(firstRow)));
        return true;
      });
  if (!ok) out = Bitmap{};
  return ok;
}

bool writePNG(const std::string& path, const Bitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.rgba.size() < std::size_t(bitmap.width) * std::size_t(bitmap.height) * 4) {
    return false;
  }
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  EncodeJob job{&bitmap, {}, {}};
  const bool ok = encodeInto(png, info, &job);
  png_destroy_write_struct(&png, &info);
  return ok &&
         FileUtils::writeFileAtomically(path, job.writer.bytes.data(), job.writer.bytes.size());
}

}  // namespace engine
