/*
 * Turns text into an RGBA picture by copying cells out of a glyph sheet. load measures every cell
 * into advance_, and width, height and render share those advances and the same line splitting, so
 * the picture is sized exactly for what is drawn into it. labelFont and useLabelFont fill one
 * shared slot and raise one flag, so a sheet put in place first keeps the data folder from being
 * read.
 */
#include "platform/engine/label_font.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/files.h"
#include "platform/engine/png.h"

namespace engine {

namespace {

constexpr int kGlyphs = LabelFont::kLast - LabelFont::kFirst + 1;
// Rounded up: 95 glyphs at 16 a row need (95 + 15) / 16 = 6 rows, so a sheet is at least 128 x 48
// pixels.
constexpr int kRows = (kGlyphs + LabelFont::kColumns - 1) / LabelFont::kColumns;

std::uint8_t alphaAt(const Bitmap& b, int x, int y) {
  return b.rgba[(std::size_t(y) * std::size_t(b.width) + std::size_t(x)) * 4 + 3];
}

// Empty lines are passed on too: "a\n" gives "a" as row 0 and "" as row 1, which agrees with
// height counting newlines plus one.
template <typename Line>
void forEachLine(const std::string& text, Line line) {
  std::size_t start = 0;
  int row = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    line(text.substr(start, end == std::string::npos ? std::string::npos : end - start), row++);
    if (end == std::string::npos) return;
    start = end + 1;
  }
}

}  // namespace

bool LabelFont::load(const Bitmap& sheet) {
  sheet_ = {};
  // A larger sheet is accepted and its extra pixels ignored. The exact byte count is what lets
  // alphaAt and render index the pixels without checks of their own.
  if (sheet.width < kColumns * kCell || sheet.height < kRows * kCell ||
      sheet.rgba.size() != std::size_t(sheet.width) * std::size_t(sheet.height) * 4) {
    return false;
  }
  sheet_ = sheet;
  for (int i = 0; i < kGlyphs; ++i) {
    const int x0 = (i % kColumns) * kCell;
    const int y0 = (i / kColumns) * kCell;
    int right = -1;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x)
        if (alphaAt(sheet_, x0 + x, y0 + y) != 0) right = std::max(right, x);
    // right is a column counted from 0, so 2 more makes it a width plus one blank column: ink up
    // to column 4 advances 6, and a full cell advances 9.
    advance_[std::size_t(i)] = right < 0 ? kSpaceAdvance : right + 2;
  }
  return true;
}

// Works byte by byte, so a UTF-8 character of two bytes comes out as two question marks.
int LabelFont::glyphIndex(unsigned char c) const {
  if (c < kFirst || c > kLast) c = '?';
  return c - kFirst;
}

int LabelFont::advance(unsigned char c) const {
  return empty() ? 0 : advance_[std::size_t(glyphIndex(c))];
}

int LabelFont::width(const std::string& text) const {
  int widest = 0;
  forEachLine(text, [&](const std::string& line, int) {
    int w = 0;
    for (unsigned char c : line) w += advance(c);
    widest = std::max(widest, w);
  });
  return widest;
}

int LabelFont::height(const std::string& text) const {
  if (empty() || text.empty()) return 0;
  const int lines = int(std::count(text.begin(), text.end(), '\n')) + 1;
  // The gap falls only between lines: two lines take 2 * 8 + 2 = 18 rows.
  return lines * kCell + (lines - 1) * kLineGap;
}

Bitmap LabelFont::render(const std::string& text, int scale, std::uint8_t r, std::uint8_t g,
                         std::uint8_t b) const {
  Bitmap out;
  scale = std::max(1, scale);
  out.width = width(text) * scale;
  out.height = height(text) * scale;
  // An empty font has width 0 and leaves here, before sheet_ is indexed below.
  if (out.width == 0 || out.height == 0) return {};
  out.rgba.assign(std::size_t(out.width) * std::size_t(out.height) * 4, 0);
  const std::uint8_t tint[3] = {r, g, b};
  forEachLine(text, [&](const std::string& line, int row) {
    int pen = 0;
    const int top = row * (kCell + kLineGap);
    for (unsigned char c : line) {
      const int i = glyphIndex(c);
      const int x0 = (i % kColumns) * kCell;
      const int y0 = (i / kColumns) * kCell;
      for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
          const std::uint8_t* src =
              &sheet_.rgba[(std::size_t(y0 + y) * std::size_t(sheet_.width) + std::size_t(x0 + x)) *
                           4];
          // This skip also keeps the writes inside the row: a drawn x is at most the glyph's
          // advance minus 2, while the blank columns of a cell may lie past the edge of out.
          if (src[3] == 0) continue;
          for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx) {
              const std::size_t at = (std::size_t((top + y) * scale + dy) * std::size_t(out.width) +
                                      std::size_t((pen + x) * scale + dx)) *
                                     4;
              // Integer product, so 255 gives the tint itself and 128 under a tint of 200 gives
              // 100.
              for (int k = 0; k < 3; ++k)
                out.rgba[at + std::size_t(k)] = std::uint8_t(src[k] * tint[k] / 255);
              out.rgba[at + 3] = src[3];
            }
        }
      pen += advance(c);
    }
  });
  return out;
}

namespace {

LabelFont& fontSlot() {
  static auto* font = new LabelFont();
  return *font;
}

bool& fontTried() {
  static bool tried = false;
  return tried;
}

}  // namespace

void useLabelFont(const Bitmap& sheet) {
  fontTried() = true;
  fontSlot().load(sheet);
}

const LabelFont& labelFont() {
  if (fontTried()) return fontSlot();
  fontTried() = true;
  constexpr const char* kName = "font/labels.png";
  Bitmap sheet;
  const auto bytes = FileUtils::instance().getDataFromFile(kName);
  if (!bytes || !decodePNG(bytes->data(), bytes->size(), sheet) || !fontSlot().load(sheet)) {
    std::fprintf(stderr, "vantor: text will not be drawn: the data folder has no usable %s\n",
                 kName);
  }
  return fontSlot();
}

}  // namespace engine
