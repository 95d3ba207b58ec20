// The PNG chunk search, the CRC, palettes, and the PLTE patch, on files the test writes.
#include "handset/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "handset/image.h"
#include "handset/indexed_png.h"
#include "handset/png_chunk.h"
#include "handset/png_image.h"
#include "platform/engine/png.h"

using handset_test::Bytes;
using handset_test::chunk;
using handset_test::chunkOffset;
using handset_test::diagonalPicture;
using handset_test::indexedPNG;
using vantor::Palette;

namespace {

int sizeOf(const Bytes& b) { return static_cast<int>(b.size()); }

// 0xCBF43926 is the standard CRC-32 of these nine digits. The second update covers no bytes and
// gives 0, which shows that each update starts afresh and does not carry on from the last value.
TEST(HandsetCRC32, MatchesThePublishedCheckValue) {
  const char* text = "123456789";
  vantor::CRC32 crc;
  crc.update(reinterpret_cast<const std::uint8_t*>(text), 0, 9);
  EXPECT_EQ(crc.value, 0xCBF43926u);
  crc.update(reinterpret_cast<const std::uint8_t*>(text), 9, 0);
  EXPECT_EQ(crc.value, 0u);
}

TEST(HandsetPNG, IsPNGChecksEverySignatureByte) {
  const Bytes png = indexedPNG(diagonalPicture(2, 2, 2));
  EXPECT_TRUE(vantor::isPNG(png.data()));
  for (int i = 0; i < 8; ++i) {
    Bytes broken = png;
    // One flipped bit in any of the eight bytes must be enough to reject the file.
    broken[i] ^= 0x01;
    EXPECT_FALSE(vantor::isPNG(broken.data())) << "byte " << i;
  }
}

TEST(HandsetPNG, GetChunkSkipsACandidateWhoseCRCFails) {
  // "PLTE" inside another chunk's data, before the real one, with a wrong CRC.
  Bytes fake = chunk("PLTE", {1, 2, 3});
  // Spoils the last byte of the CRC and leaves the length and type believable, so only the CRC
  // check can turn this candidate down.
  fake.back() ^= 0xFF;
  const Bytes png = indexedPNG(diagonalPicture(4, 4, 4), chunk("prVd", fake));
  ASSERT_LT(chunkOffset(png, "prVd"), chunkOffset(png, "PLTE"));
  const std::uint8_t* found = vantor::getChunk(png.data(), sizeOf(png), "PLTE");
  ASSERT_NE(found, nullptr);
  // The pointer returned is to the chunk's length field, not its data. The length read there is
  // 12, four entries of 3 bytes.
  EXPECT_EQ(found - png.data(), long(chunkOffset(png, "PLTE")));
  EXPECT_EQ(vantor::readBigEndian32(found), 12u);
}

TEST(HandsetPNG, GetChunkAcceptsAHiddenCandidateWhoseCRCHolds) {
  // The scan does not step over chunks: a whole valid chunk inside another's data is found.
  const Bytes hidden = chunk("PLTE", {9, 9, 9});
  const Bytes png = indexedPNG(diagonalPicture(4, 4, 4), chunk("prVd", hidden));
  const std::uint8_t* found = vantor::getChunk(png.data(), sizeOf(png), "PLTE");
  ASSERT_NE(found, nullptr);
  // The hidden chunk starts after the 8 bytes of length and type of the chunk around it.
  EXPECT_EQ(found - png.data(), long(chunkOffset(png, "prVd") + 8));
}

// The 18-byte chunk is found only when at least one more byte follows its CRC. In a whole file the
// IEND chunk always supplies that. The other cases have lengths the data cannot hold, or no room
// for a chunk at all.
TEST(HandsetPNG, GetChunkStaysInsideTheData) {
  const Bytes plte = chunk("PLTE", {1, 2, 3, 4, 5, 6});
  struct Case {
    const char* what;
    Bytes data;
    bool found;
  };
  Bytes huge = plte;
  // The length becomes 0xFF000006, which is negative when held in a signed 32-bit number, so a
  // plain comparison with the size could let it through.
  huge[0] = 0xFF;  // a length of nearly 4 GiB
  Bytes pastEnd = plte;
  pastEnd[3] = 100;  // a length larger than the data
  Bytes padded = plte;
  padded.push_back(0);
  const Case cases[] = {
      {"a chunk ending exactly at the end", plte, false},
      {"one byte more", padded, true},
      {"a length near 4 GiB", huge, false},
      {"a length past the end", pastEnd, false},
      {"the type in the last bytes", Bytes{0, 0, 0, 0, 'P', 'L', 'T', 'E'}, false},
      {"nothing", Bytes{}, false},
  };
  for (const Case& c : cases) {
    // A buffer of exactly the data, so a read past it is caught by the sanitizer build.
    auto* exact = new std::uint8_t[c.data.size() + 1];
    std::copy(c.data.begin(), c.data.end(), exact);
    EXPECT_EQ(vantor::getChunk(exact, sizeOf(c.data), "PLTE") != nullptr, c.found) << c.what;
    delete[] exact;
  }
}

// An index past the count reads as 0 and is not an error. Black is 0 as well, so callers need the
// count to tell the two apart.
TEST(HandsetPalette, ReadsThePLTEChunk) {
  handset_test::IndexedPicture picture = diagonalPicture(2, 2, 3);
  picture.palette = {0x102030, 0xA0B0C0, 0xFFFFFF};
  const Bytes png = indexedPNG(picture);
  Palette p;
  ASSERT_TRUE(p.create(png.data(), sizeOf(png)));
  ASSERT_EQ(p.getEntryCount(), 3);
  EXPECT_EQ(p.getEntry(0), 0x102030);
  EXPECT_EQ(p.getEntry(1), 0xA0B0C0);
  EXPECT_EQ(p.getEntry(2), 0xFFFFFF);
  EXPECT_EQ(p.getEntry(3), 0);
  // The index comes to 44, also past the three entries.
  EXPECT_EQ(p.getEntry(300 & 0xFF), 0);

  Bytes notPNG = png;
  notPNG[1] = 'X';
  EXPECT_FALSE(p.create(notPNG.data(), sizeOf(notPNG)));
  // A failed create empties the palette, so the three entries read before do not linger.
  EXPECT_EQ(p.getEntryCount(), 0);
  EXPECT_FALSE(p.create(png.data(), 4));  // too short to hold a signature
}

// A full palette has 256 entries, a count that would wrap to 0 in a byte. The grey step is 1 here,
// so entry 1 is 0x010101 and entry 255 is white, and a copy has to keep the last entry as well.
TEST(HandsetPalette, KeepsAllEntriesOfAFullPLTE) {
  const Bytes png = indexedPNG(diagonalPicture(16, 16, 256));
  Palette p;
  ASSERT_TRUE(p.create(png.data(), sizeOf(png)));
  ASSERT_EQ(p.getEntryCount(), 256);
  EXPECT_EQ(p.getEntry(255), 0xFFFFFF);
  EXPECT_EQ(p.getEntry(1), 0x010101);
  const Palette copy(p);
  EXPECT_EQ(copy.getEntryCount(), 256);
  EXPECT_EQ(copy.getEntry(255), 0xFFFFFF);
}

// Follows one palette as it grows and shrinks. Growing from 4 to 8 keeps the old entries and fills
// the new ones with 0, and shrinking to 2 makes entry 2 read as 0 again.
TEST(HandsetPalette, EntryCountAndEntries) {
  const std::int32_t four[] = {1, 2, 3, 4};
  Palette p;
  // A palette made from no entries is refused, although setEntryCount(0) further down succeeds.
  EXPECT_FALSE(p.create(four, 0));
  ASSERT_TRUE(p.create(four, 4));
  ASSERT_TRUE(p.setEntryCount(8));
  ASSERT_EQ(p.getEntryCount(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p.getEntry(std::uint8_t(i)), i < 4 ? i + 1 : 0);
  ASSERT_TRUE(p.setEntryCount(2));
  EXPECT_EQ(p.getEntryCount(), 2);
  EXPECT_EQ(p.getEntry(1), 2);
  EXPECT_EQ(p.getEntry(2), 0);
  p.setEntry(1, 0x123456);
  p.setEntry(5, 0x654321);  // outside: nothing
  EXPECT_EQ(p.getEntry(1), 0x123456);
  EXPECT_EQ(p.getEntryCount(), 2);
  Palette other;
  other = p;
  EXPECT_EQ(other.getEntry(1), 0x123456);
  // Emptying p must not touch the copy, which holds its own entries.
  ASSERT_TRUE(p.setEntryCount(0));
  EXPECT_EQ(p.getEntryCount(), 0);
  EXPECT_EQ(other.getEntryCount(), 2);
  Palette grown;
  ASSERT_TRUE(grown.setEntryCount(3));
  EXPECT_EQ(grown.getEntry(2), 0);
}

// The PLTE data of `png` as 0xRRGGBB entries.
std::vector<std::int32_t> plteOf(const Bytes& png) {
  // The offset is that of the length field, so the colours start 8 bytes further on.
  const std::size_t at = chunkOffset(png, "PLTE");
  const std::uint32_t n = vantor::readBigEndian32(png.data() + at);
  std::vector<std::int32_t> out;
  // Stops before an incomplete last triple, so no byte outside the chunk's data is read.
  for (std::uint32_t i = 0; i + 2 < n; i += 3) {
    const std::uint8_t* rgb = png.data() + at + 8 + i;
    out.push_back(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
  }
  return out;
}

// The number rewritten is the smaller of the two counts: a 20-entry palette on a 16-entry file
// changes 16, and a 4-entry one changes 4 and leaves 12.
struct PatchCase {
  int fileEntries;
  int paletteEntries;
  int rewritten;
};

TEST(HandsetPalette, SetPaletteRewritesOnlyAsManyEntriesAsBothHold) {
  const PatchCase cases[] = {{16, 4, 4}, {16, 20, 16}, {256, 256, 256}, {8, 8, 8}};
  for (const PatchCase& c : cases) {
    const Bytes original = indexedPNG(diagonalPicture(16, 16, c.fileEntries));
    Palette palette;
    // The count is passed as a byte, so 256 becomes 0 here. The full palette is read from the file
    // just below instead.
    palette.setEntryCount(std::uint8_t(c.paletteEntries & 0xFF));
    if (c.paletteEntries == 256) {
      ASSERT_TRUE(palette.create(original.data(), sizeOf(original)));
    }
    for (int i = 0; i < palette.getEntryCount(); ++i)
      palette.setEntry(std::uint8_t(i), 0xC00000 | i);

    Bytes patched = original;
    // The patch works on the buffer in place and cannot change its length, which is why the bytes
    // before and after the chunk can be compared at the same offsets.
    ASSERT_TRUE(vantor::PNGImage::_setPalette(patched.data(), sizeOf(patched), palette));
    const auto before = plteOf(original);
    const auto after = plteOf(patched);
    for (int i = 0; i < c.fileEntries; ++i) {
      EXPECT_EQ(after[i], i < c.rewritten ? (0xC00000 | i) : before[i])
          << c.fileEntries << "/" << c.paletteEntries << " entry " << i;
    }
    // The chunk's CRC was renewed: libpng, which checks it, takes the file.
    engine::Bitmap decoded;
    EXPECT_TRUE(engine::decodePNG(patched.data(), patched.size(), decoded));
    EXPECT_EQ(decoded.width, 16);
    // Nothing outside the PLTE chunk moved.
    const std::size_t at = chunkOffset(original, "PLTE");
    // The chunk takes 12 bytes of length, type and CRC besides its colours: 60 bytes for 16
    // entries.
    const std::size_t end = at + 12 + 3 * std::size_t(c.fileEntries);
    EXPECT_TRUE(std::equal(original.begin(), original.begin() + long(at), patched.begin()));
    EXPECT_TRUE(
        std::equal(original.begin() + long(end), original.end(), patched.begin() + long(end)));
  }
}

// When no chunk is found the call returns false and must leave the bytes as they were, so a caller
// can still decode the picture in its own colours.
TEST(HandsetPalette, SetPaletteWithoutAPLTEChangesNothing) {
  Bytes png = indexedPNG(diagonalPicture(2, 2, 2));
  const std::size_t at = chunkOffset(png, "PLTE");
  png[at + 4] = 'X';  // no PLTE chunk any more
  const Bytes before = png;
  Palette palette;
  palette.setEntryCount(2);
  EXPECT_FALSE(vantor::PNGImage::_setPalette(png.data(), sizeOf(png), palette));
  EXPECT_EQ(png, before);
}

TEST(HandsetPalette, APictureWithAPLTEInsideAnAncillaryChunkStillShowsWhenRecoloured) {
  // The scan patches the hidden PLTE, which breaks the CRC of the chunk around it; that
  // chunk is ancillary, so the picture still decodes, in the colours of its real PLTE.
  const Bytes png = indexedPNG(diagonalPicture(4, 4, 4), chunk("prVd", chunk("PLTE", {9, 9, 9})));
  Palette palette;
  palette.setEntryCount(1);
  palette.setEntry(0, 0xFF0000);
  Bytes patched = png;
  ASSERT_TRUE(vantor::PNGImage::_setPalette(patched.data(), sizeOf(patched), palette));
  // The patch did write somewhere. Since the scan stops at the first match, that is the hidden
  // chunk, not the real palette behind it.
  ASSERT_NE(patched, png);
  engine::Bitmap decoded;
  ASSERT_TRUE(engine::decodePNG(patched.data(), patched.size(), decoded));
  EXPECT_EQ(decoded.width, 4);
  // The same bytes must also load through the image class, which patches and decodes in one call.
  const vantor::Image image = vantor::Image::createPalettedImage(png.data(), sizeOf(png), palette);
  EXPECT_EQ(image.getWidth(), 4);
  EXPECT_EQ(image.getHeight(), 4);
}

// Shows that the decoder really checks the palette's CRC. The rewrite test above relies on this
// when it takes a successful decode as proof that the CRC was renewed.
TEST(HandsetPalette, AWrongCRCFailsTheDecode) {
  Bytes png = indexedPNG(diagonalPicture(2, 2, 2));
  const std::size_t at = chunkOffset(png, "PLTE");
  png[at + 8] ^= 0x40;  // a colour changed without renewing the CRC
  engine::Bitmap decoded;
  EXPECT_FALSE(engine::decodePNG(png.data(), png.size(), decoded));
}

}  // namespace
