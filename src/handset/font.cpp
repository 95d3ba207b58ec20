/*
 * Measures text by counting bytes on a fixed cell and builds fonts from combined type codes.
 */
#include "handset/font.h"

#include "handset/double_byte.h"

namespace vantor {

using namespace font_code;

// The high byte decides: 0x82A0 is 16 wide, 0x41 is 8.
int Font::charWidth(int c) const {
  return isLeadByte(static_cast<std::uint8_t>(c >> 8)) ? 2 * cellWidth : cellWidth;
}

int Font::stringWidth(const String& text) const { return text.byteLength() * cellWidth; }

int Font::substringWidth(const String& text, int offset, int len) const {
  const int bytes = text.byteLength();
  // A range past the end is cut: offset 3, length 5 in 6 bytes measures 3 cells, or 24.
  return (offset + len <= bytes ? len : bytes - offset) * cellWidth;
}

Font getFont(std::uint32_t type) {
  if (type < 0x10000000u) return Font();
  // The masks overlap in the top digit, so 0x73110300 splits into proportional, bold and large.
  const std::uint32_t faceBits = type & 0xFF000000u;
  const std::uint32_t styleBits = type & 0xF0FF0000u;
  const std::uint32_t sizeBits = type & 0xF000FF00u;
  const bool faceNamed = faceBits == FaceMonospace || faceBits == FaceProportional;
  const bool styleNamed = styleBits == StyleBold || styleBits == StyleItalic;
  const bool sizeNamed = sizeBits == SizeSmall || sizeBits == SizeLarge || sizeBits == SizeHuge;
  return Font(faceNamed ? faceBits : FaceSystem, styleNamed ? styleBits : StylePlain,
              sizeNamed ? sizeBits : SizeMedium);
}

}  // namespace vantor
