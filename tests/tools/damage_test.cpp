// The damage table source and file layout.
#include "formats/damage.h"

#include <gtest/gtest.h>

namespace {

// The last source line changes class 2 alone, so rows 1 to 3 share the values of the line before
// and only row 2 has the extra ones. The weapon list fills bytes from 3 on, which puts w13 at 3 +
// 13 = 16.
TEST(Damage, SourceFieldsLandOnTheirBytesAndLaterLinesOverride) {
  const char* source =
      "rows 4\n"
      "class 1-3 energy=3 contact=-1 score=200 weapons=1,2,3 full=9\n"
      "class 2 w13=7 half8=-4 b25=255\n";
  std::vector<formats::DamageRow> rows;
  std::vector<std::string> errors;
  ASSERT_TRUE(formats::compileDamage({"d.tbl", source}, rows, errors)) << errors[0];
  formats::Bytes bytes = formats::writeDamageTable(rows);
  // A 4-byte header and four rows of 26 bytes, numbered 0 to 3: 108 bytes.
  ASSERT_EQ(bytes.size(), 4u + 4 * 26);
  EXPECT_EQ(bytes[0], 0);  // header length byte: n = 0, then 3 skipped bytes
  auto row = [&](int r, int b) { return bytes[size_t(4 + 26 * r + b)]; };
  EXPECT_EQ(row(0, 0), 0);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(row(r, 0), 3);
    EXPECT_EQ(row(r, 1), 0xFF);
    EXPECT_EQ(row(r, 2), 200);
    EXPECT_EQ(row(r, 3), 1);
    EXPECT_EQ(row(r, 5), 3);
    EXPECT_EQ(row(r, 20), 9);
  }
  EXPECT_EQ(row(2, 16), 7);
  // -4 in one byte is 256 - 4 = 252.
  EXPECT_EQ(row(2, 21), 0xFC);
  EXPECT_EQ(row(2, 25), 255);
  EXPECT_EQ(row(3, 16), 0);
  std::vector<formats::DamageRow> back;
  std::string error;
  ASSERT_TRUE(formats::readDamageTable(bytes, back, error));
  EXPECT_EQ(back, rows);
}

TEST(Damage, SourceErrorsNameTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"rows 2\nclass 2 energy=1\n", "d.tbl:2: class 2 is outside the 2 rows"},
      {"rows 2\nclass 1 energy=200\n", "d.tbl:2: 'energy' = 200 is outside -128..127"},
      {"rows 2\nclass 1 speed=1\n", "d.tbl:2: unknown damage field 'speed'"},
      {"rows 2\n\nclass 1 weapons=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\n", "d.tbl:3: weapons"},
      {"class 0 energy=1\n", "d.tbl:1: class 0 is outside the 0 rows"},
  };
  for (auto [source, expected] : cases) {
    std::vector<formats::DamageRow> rows;
    std::vector<std::string> errors;
    EXPECT_FALSE(formats::compileDamage({"d.tbl", source}, rows, errors)) << source;
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find(expected), std::string::npos) << errors[0];
  }
}

}  // namespace
