#include "world/objects/pattern_layout.h"

namespace world {

int sheetWidth(int slot) {
  if (slot == 3) return 160;
  if (slot == 0) return 216;
  return 256;
}

bool cellSource(int slot, int w, int h, int n, int& sx, int& sy) {
  if (w <= 0) return false;
  const int columns = sheetWidth(slot) / w;
  if (columns == 0) return false;
  // Pattern numbers and sizes can come from motion scripts: the products are formed wide
  // and then narrowed, so no value of theirs overflows.
  if (n < columns) {
    sx = static_cast<int>(static_cast<long long>(n) * w);
    sy = 0;
  } else {
    sx = static_cast<int>(static_cast<long long>(w) * (n % columns));
    sy = static_cast<int>(static_cast<long long>(h) * (n / columns));
  }
  return true;
}

bool cellOnScreen(int x, int y, int w, int h) {
  const long long right = static_cast<long long>(x) + w;
  const long long bottom = static_cast<long long>(y) + h;
  return !(right <= 0 || bottom <= 0 || x > 256 || y > 240);
}

std::vector<TextCell> textCells(const vantor::String& text, const vantor::String& firstSet,
                                const vantor::String& secondSet, int x, bool useSecondSet) {
  std::vector<TextCell> cells;
  const int length = text.length();
  for (int i = 0; i < length; ++i, x += 8) {
    if (x > 256) break;  // every later cell starts past the screen too
    const int ch = text.charAt(i);
    const int first = firstSet.indexOf(ch, 0);
    if (first >= 0) cells.push_back({x, first});
    if (useSecondSet) {
      const int second = secondSet.indexOf(ch, 0);
      if (second >= 0) cells.push_back({x, 90 + second});
    }
    if (ch == 0x8195 || ch == '&') cells.push_back({x, kAmpersandPattern});
    if (ch == 0x817C || ch == '-') cells.push_back({x, kMinusPattern});
  }
  return cells;
}

}  // namespace world
