#pragma once
// A label font for tests that draw text: every printable character but the blank is a
// solid block of white ink, 5 columns wide ('I' one column) and 7 rows tall, with a dark
// shadow one pixel down and right, in the cells the pack's font/labels.png uses.
#include <cstdint>

#include "platform/engine/label_font.h"

namespace testing_support {

constexpr std::uint32_t kLabelShadow = 0x101028FF;

inline engine::Bitmap blockLabelSheet() {
  using engine::LabelFont;
  engine::Bitmap sheet;
  sheet.width = LabelFont::kColumns * LabelFont::kCell;
  sheet.height = 6 * LabelFont::kCell;
  sheet.rgba.assign(std::size_t(sheet.width) * std::size_t(sheet.height) * 4, 0);
  auto put = [&](int x, int y, std::uint32_t rgba) {
    for (int i = 0; i < 4; ++i)
      sheet
          .rgba[(std::size_t(y) * std::size_t(sheet.width) + std::size_t(x)) * 4 + std::size_t(i)] =
          std::uint8_t(rgba >> (24 - 8 * i));
  };
  for (int c = LabelFont::kFirst + 1; c <= LabelFont::kLast; ++c) {
    const int i = c - LabelFont::kFirst;
    const int x0 = (i % LabelFont::kColumns) * LabelFont::kCell;
    const int y0 = (i / LabelFont::kColumns) * LabelFont::kCell;
    const int wide = c == 'I' ? 1 : 5;
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < wide; ++x) {
        // The next row's ink, put later, covers the shadow wherever the two meet.
        put(x0 + x + 1, y0 + y + 1, kLabelShadow);
        put(x0 + x, y0 + y, 0xFFFFFFFF);
      }
  }
  return sheet;
}

inline void useBlockLabelFont() { engine::useLabelFont(blockLabelSheet()); }

}  // namespace testing_support
