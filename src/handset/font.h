#pragma once
// The handset font: three codes (face, style, size) and a fixed 8 x 8 cell, whatever the
// codes say.
#include <cstdint>

#include "handset/string.h"

namespace vantor {

namespace font_code {
constexpr std::uint32_t FaceSystem = 0x71000000;
constexpr std::uint32_t FaceMonospace = 0x72000000;
constexpr std::uint32_t FaceProportional = 0x73000000;
constexpr std::uint32_t StylePlain = 0x70100000;
constexpr std::uint32_t StyleBold = 0x70110000;
constexpr std::uint32_t StyleItalic = 0x70120000;
constexpr std::uint32_t SizeSmall = 0x70000100;
constexpr std::uint32_t SizeMedium = 0x70000200;
constexpr std::uint32_t SizeLarge = 0x70000300;
constexpr std::uint32_t SizeHuge = 0x70000400;
}  // namespace font_code

class Font {
 public:
  Font() = default;
  Font(std::uint32_t faceCode, std::uint32_t styleCode, std::uint32_t sizeCode)
      : face(faceCode), style(styleCode), size(sizeCode) {}

  int charWidth(int c) const;
  // Bytes times the cell width: a double-byte character counts twice.
  int stringWidth(const String& text) const;
  int substringWidth(const String& text, int offset, int len) const;
  int height() const { return cellHeight; }

  std::int32_t cellWidth = 8;
  std::int32_t cellHeight = 8;
  std::uint32_t face = font_code::FaceSystem;
  std::uint32_t style = font_code::StylePlain;
  std::uint32_t size = font_code::SizeMedium;
};

// The font a combined type code names; any part it does not name is the default.
Font getFont(std::uint32_t type);

}  // namespace vantor
