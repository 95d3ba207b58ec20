// Picture sources as a modder saves them: indexed PNGs of any bit depth from a paint program,
// refused with a reason when they are not palette pictures.
#include "formats/picture_source.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "formats/png_write.h"

namespace {

// A palette PNG written by libpng's own simple writer, which picks the smallest bit depth
// the palette allows, as paint programs do.
formats::Bytes paintProgramPNG(int w, int h, const std::vector<uint8_t>& pixels,
                               const std::vector<formats::Rgba>& palette) {
  // libpng's simplified API needs the whole struct zeroed and the version set before any call. The
  // colour map format is RGBA, so the palette's four-byte entries go in as they are, alpha
  // included.
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(w);
  image.height = png_uint_32(h);
  image.format = PNG_FORMAT_RGBA_COLORMAP;
  image.colormap_entries = png_uint_32(palette.size());
  // The first call only measures: it puts the needed byte count in size. The second call writes
  // into the buffer and sets size to the bytes it really used, so the buffer is trimmed to that
  // before it is returned.
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, palette.data()));
  formats::Bytes out(size);
  EXPECT_TRUE(
      png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, palette.data()));
  out.resize(size);
  return out;
}

// The palette size alone drives the depth: 2 colours fit in 1 bit, 4 in 2, 16 in 4, and 40 need 8.
// A width of 7 leaves the last byte of each row part filled at the three smaller depths, so wrong
// unpacking would shift the pixels.
TEST(PictureSource, PalettePNGsOfEveryDepthKeepTheirIndexesAndPalette) {
  const struct {
    int colours;
    int depth;
  } cases[] = {{2, 1}, {4, 2}, {16, 4}, {40, 8}};
  for (auto [colours, depth] : cases) {
    std::vector<formats::Rgba> palette;
    // Entry 0 is fully clear and the rest opaque, so the palette comparison also proves that
    // transparency is read back.
    for (int i = 0; i < colours; ++i)
      palette.push_back({uint8_t(i * 5), uint8_t(255 - i), uint8_t(i), uint8_t(i == 0 ? 0 : 255)});
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 7 * 3; ++i) pixels.push_back(uint8_t(i * 7 % colours));
    formats::Bytes png = paintProgramPNG(7, 3, pixels, palette);
    // Offset 24 follows the 8-byte signature, the chunk's length and type (8 bytes) and the width
    // and height (8 bytes).
    ASSERT_EQ(png.at(24), depth) << colours;  // the IHDR bit depth
    formats::IndexedPicture picture;
    std::string error;
    ASSERT_TRUE(formats::decodeIndexedPNG(png, picture, error)) << colours << ": " << error;
    EXPECT_EQ(picture.width, 7);
    EXPECT_EQ(picture.height, 3);
    EXPECT_EQ(picture.pixels, pixels) << colours;
    EXPECT_EQ(picture.palette, palette) << colours;
    // A PNG has no reserve line as pixel art does, so the decoder reserves as many entries as the
    // palette holds.
    EXPECT_EQ(picture.reserved.size(), palette.size());
  }
}

// Encodes, decodes and encodes again. The three entries are clear, opaque and half transparent, so
// a lost alpha or a reordered palette would change the second encoding.
TEST(PictureSource, OurOwnEncodingReadsBackToTheSameBytes) {
  formats::IndexedPicture picture(5, 2);
  picture.setColour(0, {0, 0, 0, 0});
  picture.setColour(1, {10, 20, 30, 255});
  picture.setColour(2, {40, 50, 60, 128});
  picture.pixels = {0, 1, 2, 1, 0, 2, 2, 1, 1, 0};
  formats::Bytes first, second;
  std::string error;
  ASSERT_TRUE(formats::encodePicture(picture, first, error)) << error;
  formats::IndexedPicture read;
  ASSERT_TRUE(formats::decodeIndexedPNG(first, read, error)) << error;
  ASSERT_TRUE(formats::encodePicture(read, second, error)) << error;
  EXPECT_TRUE(first == second);
}

TEST(PictureSource, RefusesWhatIsNotAPalettePicture) {
  formats::Bytes rgba;
  std::string error;
  ASSERT_TRUE(formats::writeRGBAPNG(rgba, 1, 1, {1, 2, 3, 255}, error));
  formats::Bytes palette =
      paintProgramPNG(4, 4, std::vector<uint8_t>(16, 1), {{0, 0, 0, 255}, {9, 9, 9, 255}});
  struct Case {
    const char* name;
    formats::Bytes bytes;
    const char* expected;
  };
  // The signature and the IHDR chunk take 33 bytes, so the 40-byte cut still announces a palette
  // picture and fails only later, in decoding. The true-colour file is a valid PNG and is refused
  // for its colour type alone.
  const Case cases[] = {
      {"empty", {}, "not a PNG file"},
      {"text", formats::Bytes{'s', 'i', 'z', 'e', ' ', '1', ' ', '1', '\n'}, "not a PNG file"},
      {"true colour", rgba, "not an indexed (palette) PNG"},
      {"cut short", formats::Bytes(palette.begin(), palette.begin() + 40), "does not decode"},
  };
  for (const Case& c : cases) {
    formats::IndexedPicture picture;
    error.clear();
    EXPECT_FALSE(formats::decodeIndexedPNG(c.bytes, picture, error)) << c.name;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
  }
}

// The extension picks the reader, so the .bmp path gets the message about file types and not the
// one about reading. Both messages start with the path as it was given.
TEST(PictureSource, LoadsByExtensionAndNamesTheFile) {
  formats::IndexedPicture picture;
  std::string error;
  EXPECT_FALSE(formats::loadPictureSource("sprites/3.bmp", picture, error));
  EXPECT_EQ(error, "sprites/3.bmp: a picture source is a .png or an .art file");
  EXPECT_FALSE(formats::loadPictureSource("/nonexistent/3.png", picture, error));
  EXPECT_EQ(error, "/nonexistent/3.png: cannot read");
}

}  // namespace
