// The pixel-art reader, the palette PNG writer and the recoloured-entry check.
#include <gtest/gtest.h>

#include "formats/bytes.h"
#include "formats/pixel_art.h"
#include "formats/png_read.h"
#include "formats/png_write.h"

namespace {

// The first block starts at column 1, so its two rows cover columns 1 and 2 of rows 0 and 1, and
// columns 0 and 3 keep index 0. The second block fills row 2. Several tests below count on this
// exact layout.
const char* kArt =
    "# a 4 x 3 picture\n"
    "size 4 3\n"
    "colour . 0 00000000   # clear\n"
    "colour r 1 ff0000\n"
    "colour g 2 00ff0080\n"
    "reserve 1 2\n"
    "at 1 0\n"
    "rg\n"
    "gr\n"
    "end\n"
    "at 0 2\n"
    "rrrr\n"
    "end\n";

// Follows the picture from text to indexes, to a PNG and back to RGBA, so an error in the
// placement, the palette or the transparency shows at its own step.
TEST(PixelArt, RowsLandAtTheirPlacesAndDecodeThroughThePalette) {
  formats::IndexedPicture p;
  std::string error;
  ASSERT_TRUE(formats::parsePixelArt(kArt, "a.art", p, error)) << error;
  // Row by row: 0 1 2 0, then 0 2 1 0, then 1 1 1 1. The zeros are cells that no block wrote.
  const std::vector<uint8_t> expected = {0, 1, 2, 0, 0, 2, 1, 0, 1, 1, 1, 1};
  EXPECT_EQ(p.pixels, expected);
  EXPECT_EQ(p.reserved, (std::vector<int>{1, 2}));

  formats::Bytes png;
  ASSERT_TRUE(formats::encodePicture(p, png, error)) << error;
  formats::PngInfo info;
  ASSERT_TRUE(formats::inspectPNG(png, info, error)) << error;
  EXPECT_TRUE(info.indexed);
  // The highest index with a colour is 2, so the palette holds entries 0 to 2.
  EXPECT_EQ(info.paletteEntries, 3);
  int w = 0, h = 0;
  formats::Bytes rgba;
  ASSERT_TRUE(formats::decodePNGToRGBA(png, w, h, rgba, error));
  ASSERT_EQ(w * h * 4, int(rgba.size()));
  // Four bytes per pixel, row after row: pixel 2,0 starts at byte 8, and pixel 0,1 would start at
  // byte 16.
  auto pixel = [&](int x, int y) {
    const uint8_t* q = &rgba[size_t((y * w + x) * 4)];
    return std::array<int, 4>{q[0], q[1], q[2], q[3]};
  };
  EXPECT_EQ(pixel(0, 0), (std::array<int, 4>{0, 0, 0, 0}));  // tRNS keeps entry 0 clear
  EXPECT_EQ(pixel(1, 0), (std::array<int, 4>{255, 0, 0, 255}));
  // The source gives this colour eight hex digits, and the last two, 80, are the alpha 128. Six
  // digits, as for r, mean opaque.
  EXPECT_EQ(pixel(2, 0), (std::array<int, 4>{0, 255, 0, 128}));
}

// Each text breaks one rule, and the message must give the file name passed in and the line,
// counted from 1. The reserved entry without a colour is matched without a line number.
TEST(PixelArt, ErrorsNameTheLine) {
  struct Case {
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {"colour r 1 ff0000\nat 0 0\n", "a.art:2: 'at' before 'size'"},
      {"size 2 1\ncolour r 1 ff0000\nat 0 0\nrx\nend\n", "a.art:4: character 'x' is not in"},
      {"size 2 1\ncolour r 1 ff0000\nat 1 0\nrr\nend\n", "a.art:4: pixel 2,0 lies outside"},
      {"size 2 1\ncolour r 1 ff00\n", "a.art:2: colour 'ff00' is not RRGGBB"},
      {"size 2 1\ncolour r 256 ff0000\n", "a.art:2: palette index must be 0..255"},
      {"size 2 1\ncolour r 1 ff0000\nreserve 256\n", "a.art:3: palette index must be 0..255"},
      {"size 2 1\ncolour r 1 ff0000\nat 0 0\nrr\n", "a.art:4: rows not closed"},
      {"size 2 1\ncolour r 1 ff0000\nreserve 3\n", "reserved entry 3 has no colour"},
      {"size 2 1\npaint\n", "a.art:2: unknown directive 'paint'"},
  };
  for (const Case& c : cases) {
    formats::IndexedPicture p;
    std::string error;
    EXPECT_FALSE(formats::parsePixelArt(c.text, "a.art", p, error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

// The checks build on one picture: entry 2 is first absent, then present but not reserved, then
// both. Each failure must give its own reason, so the order of the edits matters.
TEST(PixelArt, RecolouredEntriesMustBeReservedAndPresent) {
  formats::IndexedPicture p(1, 1);
  p.setColour(0, {0, 0, 0, 255});
  p.setColour(1, {1, 1, 1, 255});
  p.reserved = {1};
  std::string error;
  EXPECT_TRUE(formats::checkPalette(p, {1}, error)) << error;
  // The palette ends at entry 1 here, so asking for entry 2 fails on presence, before reservation
  // can matter.
  EXPECT_FALSE(formats::checkPalette(p, {1, 2}, error));
  EXPECT_NE(error.find("palette entry 2"), std::string::npos) << error;
  p.setColour(2, {2, 2, 2, 255});
  EXPECT_FALSE(formats::checkPalette(p, {1, 2}, error));
  EXPECT_NE(error.find("must be reserved"), std::string::npos) << error;
  // A full palette of 256 entries is fine; the game keeps all of them.
  p.setColour(255, {3, 3, 3, 255});
  p.reserved = {1, 2};
  EXPECT_TRUE(formats::checkPalette(p, {1, 2}, error)) << error;
  // Pushing straight onto the palette makes entry 257, one over the limit, while entries 1 and 2
  // still meet the other two rules.
  p.palette.push_back({4, 4, 4, 255});
  EXPECT_FALSE(formats::checkPalette(p, {1, 2}, error));
  EXPECT_NE(error.find("at most 256"), std::string::npos) << error;
}

// Pixel 3 has no colour in a palette of two entries, and its place in the list is given as x,y. A
// 2 x 2 RGBA picture needs 16 bytes, so 15 are refused, and so is a width of zero.
TEST(PngWrite, RejectsPixelsOutsideThePaletteAndWrongSizes) {
  formats::Bytes png;
  std::string error;
  EXPECT_FALSE(
      formats::writeIndexedPNG(png, 2, 1, {0, 3}, {{0, 0, 0, 255}, {1, 1, 1, 255}}, error));
  EXPECT_NE(error.find("pixel 1,0 uses palette entry 3"), std::string::npos) << error;
  EXPECT_FALSE(formats::writeRGBAPNG(png, 2, 2, formats::Bytes(15, 0), error));
  EXPECT_FALSE(formats::writeIndexedPNG(png, 0, 1, {}, {{0, 0, 0, 255}}, error));
}

TEST(PngWrite, AnOpaquePaletteHasNoTransparencyChunk) {
  formats::Bytes png;
  std::string error;
  ASSERT_TRUE(formats::writeIndexedPNG(png, 1, 1, {0}, {{9, 9, 9, 255}}, error));
  // Chunk types are stored as plain ASCII in a PNG, so a text search of the raw bytes shows which
  // chunks were written.
  std::string bytes(png.begin(), png.end());
  EXPECT_EQ(bytes.find("tRNS"), std::string::npos);
  EXPECT_NE(bytes.find("PLTE"), std::string::npos);
}

}  // namespace

namespace {

// Each source pixel must become a 3 x 3 block of the same index: columns 3 to 5 of the big picture
// all read column 1 of the small one. Comparing indexes, not colours, rules out any blending.
TEST(PixelArt, MagnifiedPicturesKeepEveryPixelSharp) {
  formats::IndexedPicture p;
  std::string error;
  ASSERT_TRUE(formats::parsePixelArt(kArt, "a.art", p, error)) << error;
  const formats::IndexedPicture big = formats::magnified(p, 3);
  ASSERT_EQ(big.width, 12);
  ASSERT_EQ(big.height, 9);
  for (int y = 0; y < big.height; ++y)
    for (int x = 0; x < big.width; ++x)
      ASSERT_EQ(big.at(x, y), p.at(x / 3, y / 3)) << x << "," << y;
  EXPECT_EQ(big.palette, p.palette);
}

TEST(PixelArt, TheSvgDrawsEachRunOfAColourOnceAndLeavesClearPixelsOut) {
  formats::IndexedPicture p;
  std::string error;
  ASSERT_TRUE(formats::parsePixelArt(kArt, "a.art", p, error)) << error;
  const std::string svg = formats::pictureSvg(p);
  EXPECT_NE(svg.find("viewBox=\"0 0 4 3\""), std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"2\" width=\"4\" height=\"1\" fill=\"#ff0000\" "
                     "fill-opacity=\"1.000\"/>"),
            std::string::npos)
      << "the bottom row is one rectangle";
  // Alpha 128 of 255 is 0.502, written with three decimals.
  EXPECT_NE(svg.find("fill=\"#00ff00\" fill-opacity=\"0.502\""), std::string::npos);
  std::size_t rects = 0;
  // Searching again from one past the last hit counts every rectangle. The rows hold r g, then g
  // r, then one run of four r, which gives 2 + 2 + 1.
  for (std::size_t at = svg.find("<rect"); at != std::string::npos; at = svg.find("<rect", at + 1))
    ++rects;
  EXPECT_EQ(rects, 5u) << "two runs in each of the first rows, one in the last, none clear";
}

}  // namespace
