// The font step: a glyph's descender row reaches the cell's last row, and no shadow of it
// bleeds into the cell below.
#include <gtest/gtest.h>

#include "formats/bytes.h"
#include "formats/picture.h"
#include "formats/picture_source.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::binPath;
using testing_support::runProgram;
using testing_support::TempDir;

constexpr std::uint8_t kBlank = 0;
constexpr std::uint8_t kShadow = 1;
constexpr std::uint8_t kInk = 2;

std::string glyph(const std::string& name, int rows) {
  std::string text = "glyph " + name + "\n";
  for (int r = 0; r < rows; ++r) text += "X......\n";
  return text;
}

// Line 0 puts A at cell 0 and the digits at cells 27 to 36; line 1 puts g at cell 90.
void writeFont(const TempDir& t, int rowsOfG) {
  t.write("content/font/charset.txt", "A                          0123456789\ng\n");
  std::string glyphs = glyph("A", 7) + glyph("g", rowsOfG);
  for (char d = '0'; d <= '9'; ++d) glyphs += glyph(std::string(1, d), 7);
  for (const char* fixed : {"arrow", "dash", "ampersand", "minus", "copyright"})
    glyphs += glyph(fixed, 7);
  t.write("content/font/glyphs.txt", glyphs);
}

testing_support::RunResult buildFont(const TempDir& t) {
  return runProgram({binPath("vantor-pack"), "--content", t.file("content"), "--out",
                     t.file("data"), "--only", "font"});
}

TEST(PackFont, AGlyphOfEightRowsFillsItsCellAndNineFailTheBuild) {
  struct Case {
    int rows;
    bool builds;
  };
  for (const Case& c : {Case{7, true}, Case{8, true}, Case{9, false}}) {
    TempDir t;
    writeFont(t, c.rows);
    const auto r = buildFont(t);
    EXPECT_EQ(r.status == 0, c.builds) << c.rows << " rows: " << r.err;
    if (!c.builds || r.status != 0) continue;
    formats::Bytes png;
    ASSERT_TRUE(formats::readFile(t.file("data/png/1.png"), png));
    formats::IndexedPicture sheet;
    std::string error;
    ASSERT_TRUE(formats::decodeIndexedPNG(png, sheet, error)) << error;
    // Cell 90 is column 26 of row 2: x 208, y 16; the cell below starts at y 24.
    const int x = 208, y = 16;
    EXPECT_EQ(sheet.at(x, y + c.rows - 1), kInk) << c.rows << " rows";
    EXPECT_EQ(sheet.at(x + 1, y + c.rows), c.rows < 8 ? kShadow : kBlank)
        << c.rows << " rows: the shadow under the last row";
    EXPECT_EQ(sheet.at(x + 1, y + 8), kBlank) << "nothing in the cell below";
  }
}

}  // namespace
