// PNG decoding of the colour types the data pack and a player's files may hold, and the
// refusal of damaged data. The files are built here, byte by byte, with stored (not
// compressed) image data so that every byte is known.
#include "platform/engine/png.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The CRC that PNG chunks carry, worked out bit by bit without a table. The inner mask is all ones
// when the lowest bit is set and zero otherwise, so the polynomial is mixed in only for a set bit.
// No bytes at all give 0.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return c ^ 0xFFFFFFFFu;
}

// Highest byte first, as PNG stores its numbers: 0x01020304 goes out as 1, 2, 3, 4. The shift must
// be signed, since the loop ends when it drops below zero.
void put32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// Appends one chunk. The length counts the data alone, while the CRC covers the type and the data,
// hence a start taken after the length is written. An empty chunk is 12 bytes long, and the type
// must have at least four characters.
void chunk(Bytes& out, const char* type, const Bytes& data) {
  put32(out, std::uint32_t(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, crc32(out.data() + start, out.size() - start));
}

// A zlib stream holding `raw` in one stored block.
Bytes zlibStored(const Bytes& raw) {
  // Two bytes of zlib header, then 0x01 for a stored block that is also the last one.
  Bytes z{0x78, 0x01, 0x01};
  // A stored block gives its length in 16 bits, so the raw data may be at most 65535 bytes. The
  // length goes low byte first and is followed by its complement: 8 bytes give 08 00 F7 FF.
  const auto len = std::uint16_t(raw.size());
  z.insert(z.end(), {std::uint8_t(len), std::uint8_t(len >> 8), std::uint8_t(~len),
                     std::uint8_t(~len >> 8)});
  z.insert(z.end(), raw.begin(), raw.end());
  // Adler-32, the checksum that ends a zlib stream: one running sum of the bytes starting at 1,
  // and a sum of those sums. It is taken over the raw bytes and, unlike the block length, written
  // high byte first. For a single byte of 1 both sums are 2, giving 0x00020002.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, b << 16 | a);
  return z;
}

struct PngLayout {
  int width, height, depth, colourType;
  // Samples under 8 bits must already be packed into bytes. Nothing here compares the rows with
  // the width and height, so a layout may also have no rows at all and serve for its header only.
  std::vector<Bytes> rows;  // unfiltered sample bytes of each row
  Bytes palette, transparency;
};

// A whole file: IHDR, the optional PLTE and tRNS, one IDAT, IEND.
Bytes buildPng(const PngLayout& s) {
  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  put32(header, std::uint32_t(s.width));
  put32(header, std::uint32_t(s.height));
  // The three zeros are the compression method, the filter method and no interlacing. They bring
  // the header to its 13 bytes.
  header.insert(header.end(), {std::uint8_t(s.depth), std::uint8_t(s.colourType), 0, 0, 0});
  chunk(out, "IHDR", header);
  // An empty vector leaves the chunk out. The order matters: PNG wants the palette before the
  // transparency, and both before the image data.
  if (!s.palette.empty()) chunk(out, "PLTE", s.palette);
  if (!s.transparency.empty()) chunk(out, "tRNS", s.transparency);
  Bytes raw;
  for (const Bytes& row : s.rows) {
    raw.push_back(0);  // filter: none
    raw.insert(raw.end(), row.begin(), row.end());
  }
  chunk(out, "IDAT", zlibStored(raw));
  chunk(out, "IEND", {});
  return out;
}

// The position just past a chunk's data, where its CRC starts.
std::size_t crcOffset(const Bytes& png, const std::string& type) {
  // Starts past the 8 bytes of signature and steps over whole chunks: 4 bytes of length, 4 of
  // type, the data and 4 of CRC. For IHDR, at 8 with 13 bytes of data, the answer is 8 + 8 + 13 =
  // 29. The first chunk of the type wins.
  std::size_t at = 8;
  while (at + 8 <= png.size()) {
    const std::uint32_t len = std::uint32_t(png[at]) << 24 | std::uint32_t(png[at + 1]) << 16 |
                              std::uint32_t(png[at + 2]) << 8 | png[at + 3];
    if (std::string(png.begin() + std::ptrdiff_t(at + 4), png.begin() + std::ptrdiff_t(at + 8)) ==
        type) {
      return at + 8 + len;
    }
    at += 12 + len;
  }
  // The 0 returned here is no usable offset; the test has already been marked as failed.
  ADD_FAILURE() << "no chunk " << type;
  return 0;
}

// 3 x 2 pixels, 8 bits, colour type 3 (palette). There are three colours but only two alpha
// values: entry 0 is clear, entry 1 has alpha 128 and entry 2 has none of its own. The damage
// tests below start from this picture too.
const PngLayout kPaletteWithTransparency{
    3, 2, 8, 3, {{0, 1, 2}, {2, 1, 0}}, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {0, 128}};

struct DecodeCase {
  const char* name;
  PngLayout layout;
  std::vector<std::uint32_t> expected;  // 0xRRGGBBAA, rows top first
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesRGBA) {
  const DecodeCase& c = GetParam();
  const Bytes png = buildPng(c.layout);
  engine::Bitmap out;
  ASSERT_TRUE(engine::decodePNG(png.data(), png.size(), out));
  ASSERT_EQ(out.width, c.layout.width);
  ASSERT_EQ(out.height, c.layout.height);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      EXPECT_EQ(out.pixel(x, y), c.expected[std::size_t(y * out.width + x)])
          << std::hex << "at " << x << "," << y;
    }
  }
}

// Small samples are read from the high bits down: 0b00011011 is the entries 0, 1, 2, 3, and
// 0b10100000 begins white, black, white. Of a 16-bit sample the high byte is kept, so AB CD
// becomes AB. Grey is repeated into red, green and blue. The last argument names each test after
// its case.
INSTANTIATE_TEST_SUITE_P(
    ColourTypes, DecodeTest,
    ::testing::Values(
        // Entries past the end of tRNS are opaque.
        DecodeCase{"palette_trns",
                   kPaletteWithTransparency,
                   {0x0A141E00, 0x28323C80, 0x46505AFF, 0x46505AFF, 0x28323C80, 0x0A141E00}},
        DecodeCase{"palette_2bit",
                   {4, 1, 2, 3, {{0b00011011}}, {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}, {}},
                   {0x000000FF, 0xFF0000FF, 0x00FF00FF, 0x0000FFFF}},
        DecodeCase{"grey", {2, 1, 8, 0, {{0x00, 0x80}}, {}, {}}, {0x000000FF, 0x808080FF}},
        DecodeCase{"grey_1bit",
                   {3, 1, 1, 0, {{0b10100000}}, {}, {}},
                   {0xFFFFFFFF, 0x000000FF, 0xFFFFFFFF}},
        DecodeCase{"rgb", {1, 1, 8, 2, {{1, 2, 3}}, {}, {}}, {0x010203FF}},
        DecodeCase{"rgb_16bit",
                   {1, 1, 16, 2, {{0xAB, 0xCD, 0x12, 0x34, 0xFF, 0xFF}}, {}, {}},
                   {0xAB12FFFF}},
        DecodeCase{"grey_alpha", {1, 1, 8, 4, {{0x40, 0x20}}, {}, {}}, {0x40404020}},
        DecodeCase{"rgba", {1, 1, 8, 6, {{1, 2, 3, 4}}, {}, {}}, {0x01020304}}),
    [](const auto& c) { return std::string(c.param.name); });

// The damage is done to the finished file, so no CRC is worked out again after it.
struct DamageCase {
  const char* name;
  std::function<void(Bytes&)> damage;
};

class DamagedPngTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPngTest, IsRefused) {
  Bytes png = buildPng(kPaletteWithTransparency);
  GetParam().damage(png);
  engine::Bitmap out;
  // A width that is not zero beforehand shows that a refused decode resets the bitmap, rather than
  // leaving what was in it.
  out.width = 7;
  EXPECT_FALSE(engine::decodePNG(png.data(), png.size(), out));
  EXPECT_EQ(out.width, 0);
  EXPECT_TRUE(out.rgba.empty());
}

// The cut in the image data takes off the last 4 data bytes, which are the Adler-32 sum, and
// everything after them. The cut before the end leaves 6 of IEND's 12 bytes: its length and half
// its type.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedPngTest,
    ::testing::Values(
        DamageCase{"header_crc", [](Bytes& p) { p[crcOffset(p, "IHDR")] ^= 1; }},
        DamageCase{"image_data_crc", [](Bytes& p) { p[crcOffset(p, "IDAT") + 3] ^= 0x80; }},
        DamageCase{"palette_crc", [](Bytes& p) { p[crcOffset(p, "PLTE") + 2] ^= 4; }},
        DamageCase{"cut_in_image_data", [](Bytes& p) { p.resize(crcOffset(p, "IDAT") - 4); }},
        DamageCase{"cut_before_end", [](Bytes& p) { p.resize(p.size() - 6); }},
        DamageCase{"not_a_png", [](Bytes& p) { p[1] = 'X'; }},
        DamageCase{"empty", [](Bytes& p) { p.clear(); }}),
    [](const auto& c) { return std::string(c.param.name); });

// Ancillary chunks (lower-case first letter) carry nothing the picture needs: one whose
// CRC is wrong is dropped and the picture decodes, as common decoders do.
TEST(AncillaryDamage, DropsTheChunkAndKeepsThePicture) {
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
    std::uint32_t firstPixel;
  };
  // Without its tRNS chunk the palette's entry 0 becomes opaque, so the first pixel ends in FF.
  // With only the private chunk dropped, the transparency still holds and it ends in 00.
  const Case cases[] = {
      {"transparency_crc", [](Bytes& p) { p[crcOffset(p, "tRNS")] ^= 1; }, 0x0A141EFF},
      {"private_chunk_crc",
       [](Bytes& p) {
         Bytes extra;
         // The data spells the name of a chunk the picture does need, yet the chunk's own type is
         // what makes it one to drop.
         chunk(extra, "prVt", {'P', 'L', 'T', 'E'});
         extra[extra.size() - 1] ^= 1;
         // Goes in right after IHDR's 4 bytes of CRC, at offset 33, so the chunks around it stay
         // whole.
         p.insert(p.begin() + std::ptrdiff_t(crcOffset(p, "IHDR") + 4), extra.begin(), extra.end());
       },
       0x0A141E00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes png = buildPng(kPaletteWithTransparency);
    c.damage(png);
    engine::Bitmap out;
    ASSERT_TRUE(engine::decodePNG(png.data(), png.size(), out));
    ASSERT_EQ(out.width, 3);
    EXPECT_EQ(out.pixel(0, 0), c.firstPixel);
    EXPECT_EQ(out.pixel(2, 0), 0x46505AFFu);
  }
}

// The same file marked Adam7-interlaced; its rows must then be given in pass order.
Bytes interlaced(Bytes png) {
  // The header's data takes up bytes 16 to 28 of the file, and this is the last of them. As the
  // CRC covers it, the 4 bytes from 29 on are worked out again over the type and data, 17 bytes
  // from offset 12; otherwise the header would be refused.
  png[28] = 1;  // IHDR's interlace method
  const std::uint32_t crc = crc32(png.data() + 12, 17);
  for (int i = 0; i < 4; ++i) png[std::size_t(29 + i)] = std::uint8_t(crc >> (24 - 8 * i));
  return png;
}

struct Band {
  int first, count;
};

// A picture comes in bands of rows from the top, the same pixels as decoded whole; heights
// on each side of a band's 64 rows, and an interlaced picture in one band.
TEST(DecodeBands, GiveEveryRowOnceInOrder) {
  struct Case {
    const char* what;
    Bytes png;
    int height;
    std::vector<int> bandRows;
  };
  // Row y holds the greys y and 255 - y, so up to 256 rows all differ and a lost, repeated or
  // swapped one shows up in the joined pixels.
  auto grey = [](int height) {
    PngLayout layout{2, height, 8, 0, {}, {}, {}};
    for (int y = 0; y < height; ++y)
      layout.rows.push_back({std::uint8_t(y), std::uint8_t(255 - y)});
    return buildPng(layout);
  };
  // A 2 x 2 grey picture in Adam7's passes: (0,0), then (1,0), then the second row.
  const Bytes adam7 = interlaced(buildPng({2, 2, 8, 0, {{0}, {1}, {254, 255}}, {}, {}}));
  const Case cases[] = {
      {"one row", grey(1), 1, {1}},
      {"just under a band", grey(63), 63, {63}},
      {"one band", grey(64), 64, {64}},
      {"just over a band", grey(65), 65, {64, 1}},
      {"two bands and a row", grey(129), 129, {64, 64, 1}},
      {"interlaced", adam7, 2, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Bitmap whole;
    ASSERT_TRUE(engine::decodePNG(c.png.data(), c.png.size(), whole));
    ASSERT_EQ(whole.height, c.height);
    std::vector<Band> bands;
    std::vector<std::uint8_t> joined;
    int begun = 0;
    const bool ok = engine::decodePNGBands(
        c.png.data(), c.png.size(),
        [&](int w, int h) {
          ++begun;
          EXPECT_EQ(w, 2);
          EXPECT_EQ(h, c.height);
          return true;
        },
        [&](int first, int count, const std::uint8_t* rgba) {
          bands.push_back({first, count});
          // Each band brings its rows as RGBA, 2 pixels of 4 bytes: a full band of 64 rows adds
          // 512 bytes.
          joined.insert(joined.end(), rgba, rgba + std::size_t(count) * 2 * 4);
          return true;
        });
    ASSERT_TRUE(ok);
    EXPECT_EQ(begun, 1);
    ASSERT_EQ(bands.size(), c.bandRows.size());
    // Every band must begin where the last one ended: for 129 rows at 0, 64 and 128.
    int next = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
      EXPECT_EQ(bands[i].first, next);
      EXPECT_EQ(bands[i].count, c.bandRows[i]);
      next += bands[i].count;
    }
    EXPECT_EQ(joined, whole.rgba);
    // The right pixel of the last row has the grey 255 - (height - 1). For 65 rows that is 191, or
    // 0xBF, so 0xBFBFBFFF once the alpha is set. The interlaced picture ends in its sample 255,
    // which is white.
    EXPECT_EQ(whole.pixel(1, c.height - 1),
              c.what == std::string("interlaced")
                  ? 0xFFFFFFFFu
                  : 0x01010101u * std::uint32_t(256 - c.height) | 0xFF);
  }
}

TEST(DecodeBands, EitherCallbackStopsTheDecoding) {
  // 130 rows would make three bands, so a count of 1 shows that the decoding stopped at the first
  // refusal. When the size callback refuses, no band comes at all.
  PngLayout layout{2, 130, 8, 0, {}, {}, {}};
  for (int y = 0; y < 130; ++y) layout.rows.push_back({1, 2});
  const Bytes png = buildPng(layout);
  int bands = 0;
  EXPECT_FALSE(engine::decodePNGBands(
      png.data(), png.size(), [](int, int) { return false; },
      [&](int, int, const std::uint8_t*) { return ++bands, true; }));
  EXPECT_EQ(bands, 0);
  EXPECT_FALSE(engine::decodePNGBands(
      png.data(), png.size(), [](int, int) { return true; },
      [&](int, int, const std::uint8_t*) { return ++bands, false; }));
  EXPECT_EQ(bands, 1);
  int w = 0, h = 0;
  EXPECT_TRUE(engine::readPNGSize(png.data(), png.size(), w, h));
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 130);
  // 20 bytes hold the signature, the chunk's length and type, and the width, but not the height.
  EXPECT_FALSE(engine::readPNGSize(png.data(), 20, w, h)) << "a header cut short";
}

TEST(WritePng, WritesWhatDecodesBackTheSame) {
  engine::Bitmap picture;
  picture.width = 3;
  picture.height = 2;
  // The values run from 0 to 253 in steps of 11, so all 24 bytes differ and a swapped channel,
  // pixel or row would show. Alpha varies as well.
  for (int i = 0; i < 6 * 4; ++i) picture.rgba.push_back(std::uint8_t(i * 11));
  testing_support::TempDir dir;
  const std::string path = dir.file("shot.png");
  ASSERT_TRUE(engine::writePNG(path, picture));
  const std::string bytes = testing_support::readText(path);
  engine::Bitmap back;
  ASSERT_TRUE(
      engine::decodePNG(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), back));
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.rgba, picture.rgba);
  EXPECT_FALSE(engine::writePNG(dir.file("no/such/folder/shot.png"), picture));
}

}  // namespace

namespace {

// The decoded-pixel budget: a picture is asked for its rows only when its size is within it,
// and a refused size is said once, before anything is allocated for it.
TEST(PictureBudget, OnlyAPictureWithinTheBudgetIsDecoded) {
  const struct {
    std::uint32_t width, height;
    bool allowed;
  } rows[] = {{4096, 2048, true},    {4097, 2048, false}, {16384, 512, true}, {16384, 513, false},
              {16384, 16384, false}, {1, 16385, false},   {1, 1, true}};
  for (const auto& row : rows) {
    EXPECT_EQ(engine::pictureSizeAllowed(row.width, row.height), row.allowed)
        << row.width << "x" << row.height;
    // A header with no rows behind it is enough, since the size is judged before any row is needed
    // and the size callback below stops the decoding anyway.
    const Bytes png = buildPng({int(row.width), int(row.height), 1, 0, {}, {}, {}});
    bool asked = false;
    testing::internal::CaptureStderr();
    // The second try must add nothing to the message, which is compared as a whole.
    for (int twice = 0; twice < 2; ++twice) {
      engine::decodePNGBands(
          png.data(), png.size(),
          [&](int, int) {
            asked = true;
            return false;
          },
          [](int, int, const std::uint8_t*) { return false; });
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(asked, row.allowed) << row.width << "x" << row.height;
    if (row.allowed || row.height > 16384) {
      EXPECT_EQ(err, "") << "libpng's own side limit refuses it quietly";
    } else {
      EXPECT_EQ(err, "vantor: a picture of " + std::to_string(row.width) + " x " +
                         std::to_string(row.height) +
                         " pixels is past the limit of 8388608 pixels; it is left out\n");
    }
  }
}

}  // namespace
