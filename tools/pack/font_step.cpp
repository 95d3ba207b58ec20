// The font sheets: content/font/charset.txt and glyphs.txt -> png/1.png and font/labels.png.
// In png/1.png the two character-set lines say which cell each character takes (line 0 from
// cell 0, line 1 from cell 90); the fixed cells (cursor arrow, dash, ampersand, minus,
// copyright mark) sit where the screens draw them by number. font/labels.png holds the same
// glyphs in ASCII order for the engine's text labels, so the menus' texts and the screens'
// cell-drawn texts share one typeface.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "formats/picture.h"
#include "pack/pack_step.h"

namespace {

// With these sizes the sheet is 256 x 64 pixels, and its cells are numbered 0 to 255 row by row.
constexpr int kCell = 8;
constexpr int kColumns = 32;
constexpr int kRows = 8;
constexpr int kSecondSetBase = 90;
constexpr int kFirstDigitCell = 27;
constexpr std::uint8_t kShadow = 1;
constexpr std::uint8_t kInk = 2;

struct FixedCell {
  const char* name;
  int cell;
};
// The lowest cell here, 238, is also the limit buildFont sets for the second character-set line,
// so the two have to change together.
constexpr FixedCell kFixedCells[] = {
    {"dash", 238}, {"copyright", 240}, {"arrow", 243}, {"ampersand", 244}, {"minus", 245}};

using Glyph = std::vector<std::string>;

// Reads blocks of a glyph line with the name followed by its rows, and stops at the first fault,
// giving its file and line. An empty current means that no glyph has been opened yet.
bool parseGlyphs(const std::vector<std::string>& lines, const std::string& name,
                 std::map<std::string, Glyph>& glyphs, std::string& error) {
  std::string current;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string where = name + ":" + std::to_string(i + 1) + ": ";
    if (line.rfind("glyph ", 0) == 0) {
      current = line.substr(6);
      if (current.empty() || glyphs.count(current) != 0) {
        error = where + "glyph '" + current + "' is unnamed or given twice";
        return false;
      }
      // Creates the entry even if no rows follow, so a glyph without rows counts as defined and a
      // second one of the same name is refused.
      glyphs[current];
      continue;
    }
    // Blank lines are skipped, so an empty row inside a glyph has to be written with at least one
    // '.'.
    if (line.empty() || line[0] == '#') continue;
    if (current.empty()) {
      error = where + "a row before the first glyph line";
      return false;
    }
    Glyph& glyph = glyphs[current];
    // Seven columns leave the eighth of the cell free for the shadow, which drawGlyphAt puts one
    // pixel to the right.
    if (line.size() > kCell - 1 || glyph.size() >= kCell ||
        line.find_first_not_of(".X") != std::string::npos) {
      error = where + "rows are at most 7 of '.' and 'X', at most 8 rows a glyph";
      return false;
    }
    glyph.push_back(line);
  }
  return true;
}

// Ink is set without a test, so it replaces a shadow laid earlier: with 'X' at (0, 0) and (1, 1)
// the first pixel shades (1, 1) and the second then inks it.
void drawGlyphAt(formats::IndexedPicture& sheet, const Glyph& glyph, int x0, int y0) {
  for (std::size_t y = 0; y < glyph.size(); ++y)
    for (std::size_t x = 0; x < glyph[y].size(); ++x) {
      if (glyph[y][x] != 'X') continue;
      const int px = x0 + int(x);
      const int py = y0 + int(y);
      sheet.set(px, py, kInk);
      // A descender's shadow would fall into the cell below.
      if (int(y) + 1 < kCell && sheet.at(px + 1, py + 1) != kInk)
        sheet.set(px + 1, py + 1, kShadow);
    }
}

// Cell 90, for example, is column 26 of row 2, so its corner is at (208, 16).
void drawGlyph(formats::IndexedPicture& sheet, const Glyph& glyph, int cell) {
  drawGlyphAt(sheet, glyph, (cell % kColumns) * kCell, (cell / kColumns) * kCell);
}

// The label sheet's cells: ASCII 32 to 126, 16 a row; '-' and '&' take the fixed cells'
// glyphs.
constexpr int kLabelFirst = 32;
constexpr int kLabelLast = 126;
constexpr int kLabelColumns = 16;

std::string labelGlyphName(char c) {
  if (c == '-') return "minus";
  if (c == '&') return "ampersand";
  return std::string(1, c);
}

formats::IndexedPicture emptySheet(int width, int height) {
  formats::IndexedPicture sheet(width, height);
  sheet.setColour(0, {0, 0, 0, 0});
  sheet.setColour(kShadow, {0x10, 0x10, 0x28, 0xFF});
  sheet.setColour(kInk, {0xFF, 0xFF, 0xFF, 0xFF});
  return sheet;
}

void writeLabelSheet(pack::Context& context, const std::map<std::string, Glyph>& glyphs) {
  const int count = kLabelLast - kLabelFirst + 1;
  // The 95 characters at 16 a row round up to 6 rows, which makes 128 x 48 pixels.
  formats::IndexedPicture sheet =
      emptySheet(kLabelColumns * kCell, (count + kLabelColumns - 1) / kLabelColumns * kCell);
  for (int c = kLabelFirst; c <= kLabelLast; ++c) {
    auto it = glyphs.find(labelGlyphName(char(c)));
    // A character without a glyph leaves its cell undrawn and is no error here; buildFont reports
    // the ones its character set lacks.
    if (it == glyphs.end()) continue;
    // 'A' is 65, so i = 33: column 1 of row 2, drawn at (8, 16).
    const int i = c - kLabelFirst;
    drawGlyphAt(sheet, it->second, (i % kLabelColumns) * kCell, (i / kLabelColumns) * kCell);
  }
  std::vector<std::uint8_t> png;
  std::string error;
  if (!formats::encodePicture(sheet, png, error)) {
    context.error("font/labels.png: " + error);
    return;
  }
  context.writeFile("font/labels.png", png);
}

// Input that cannot be read or laid out ends the step before either sheet is written. The label
// sheet comes last and is not reached when png/1.png fails to encode.
void buildFont(pack::Context& context) {
  std::vector<std::string> charset;
  std::vector<std::string> glyphLines;
  const auto folder = context.content / "font";
  if (!pack::readTextLines(folder / "charset.txt", charset) || charset.size() < 2) {
    context.error("content/font/charset.txt: missing or not two lines");
    return;
  }
  if (!pack::readTextLines(folder / "glyphs.txt", glyphLines)) {
    context.error("content/font/glyphs.txt: missing");
    return;
  }
  std::map<std::string, Glyph> glyphs;
  std::string error;
  if (!parseGlyphs(glyphLines, "content/font/glyphs.txt", glyphs, error)) {
    context.error(error);
    return;
  }
  const std::string& first = charset[0];
  const std::string& second = charset[1];
  if (first.size() > kSecondSetBase || kSecondSetBase + second.size() > 238) {
    context.error("content/font/charset.txt: a character-set line runs into the next cells");
    return;
  }
  if (first.compare(kFirstDigitCell, 10, "0123456789") != 0) {
    context.error("content/font/charset.txt: the digits must take cells 27 to 36 of line 0");
    return;
  }

  formats::IndexedPicture sheet = emptySheet(kColumns * kCell, kRows * kCell);
  sheet.reserved = {kInk};
  // A missing glyph is reported and the loops go on, so one run names them all. A space may lack a
  // glyph; its cell is then left undrawn.
  auto place = [&](const std::string& key, int cell) {
    auto it = glyphs.find(key);
    if (it == glyphs.end()) {
      if (key != " ") context.error("content/font/glyphs.txt: no glyph for '" + key + "'");
      return;
    }
    drawGlyph(sheet, it->second, cell);
  };
  for (std::size_t k = 0; k < first.size(); ++k) place(std::string(1, first[k]), int(k));
  for (std::size_t k = 0; k < second.size(); ++k)
    place(std::string(1, second[k]), kSecondSetBase + int(k));
  for (const FixedCell& fixed : kFixedCells) place(fixed.name, fixed.cell);

  std::vector<std::uint8_t> png;
  if (!formats::encodePicture(sheet, png, error)) {
    context.error("png/1.png: " + error);
    return;
  }
  context.writeFile("png/1.png", png);
  writeLabelSheet(context, glyphs);
}

}  // namespace

VANTOR_PACK_STEP("font", 30, buildFont);
