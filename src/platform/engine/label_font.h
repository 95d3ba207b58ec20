#pragma once
// The pixel font every text label is drawn in: one picture of 8 x 8 cells, the printable
// ASCII characters 32 to 126 in order, 16 a row. Transparent pixels are not drawn; the
// others are tinted by the label's colour (white ink takes it whole, a dark shadow stays
// dark). A glyph is as wide as its rightmost drawn column and one column of space; the
// blank sets the width of a space.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/texture.h"

namespace engine {

class LabelFont {
 public:
  static constexpr int kCell = 8;
  static constexpr int kColumns = 16;
  static constexpr int kFirst = 32;
  static constexpr int kLast = 126;
  static constexpr int kSpaceAdvance = 4;
  static constexpr int kLineGap = 2;

  // False (and the font left empty) when the picture is smaller than the cells need.
  bool load(const Bitmap& sheet);
  bool empty() const { return sheet_.rgba.empty(); }

  // Font pixels from the pen position to the end of the glyph's space; characters outside
  // the set draw as '?'.
  int advance(unsigned char c) const;
  // The text's size in font pixels: the widest line, and 8 rows a line with a gap between.
  int width(const std::string& text) const;
  int height(const std::string& text) const;
  // The text drawn in `colour`, each font pixel `scale` x `scale` pixels.
  Bitmap render(const std::string& text, int scale, std::uint8_t r, std::uint8_t g,
                std::uint8_t b) const;

 private:
  int glyphIndex(unsigned char c) const;

  Bitmap sheet_;
  std::array<int, kLast - kFirst + 1> advance_{};
};

// The font read from "font/labels.png" of the data folder on first use, or the one a test
// put in place; empty when the pack has none, which is said once on stderr.
const LabelFont& labelFont();
void useLabelFont(const Bitmap& sheet);

}  // namespace engine
