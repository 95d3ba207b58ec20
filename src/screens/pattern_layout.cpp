/*
 * Does the arithmetic for drawing patterns from picture sheets: where pattern n lies in its sheet,
 * whether a cell touches the screen, and which patterns spell a text. Nothing is drawn or kept
 * here.
 */
#include "screens/pattern_layout.h"

namespace screens {

int sheetWidth(int slot) {
  if (slot == 3) return 160;
  if (slot == 0) return 216;
  return 256;
}

bool cellSource(int slot, int w, int h, int n, int& sx, int& sy) {
  if (w <= 0) return false;
  const int columns = sheetWidth(slot) / w;
  // A cell wider than the sheet gives 0 columns, which would divide by zero below.
  if (columns == 0) return false;
  if (n < columns) {
    sx = n * w;
    sy = 0;
  } else {
    // Slot 0 with 16-wide cells has 216 / 16 = 13 columns, so pattern 15 is at sx 32 in the second
    // row.
    sx = w * (n % columns);
    sy = h * (n / columns);
  }
  return true;
}

bool cellOnScreen(int x, int y, int w, int h) {
  return !(x + w <= 0 || y + h <= 0 || x > 256 || y > 240);
}

std::vector<TextCell> textCells(const vantor::String& text, const vantor::String& firstSet,
                                const vantor::String& secondSet, int x, bool useSecondSet) {
  std::vector<TextCell> cells;
  const int length = text.length();
  // x moves on for every character, so one without a pattern leaves a blank of 8.
  for (int i = 0; i < length; ++i, x += 8) {
    const int ch = text.charAt(i);
    const int first = firstSet.indexOf(ch, 0);
    if (first >= 0) cells.push_back({x, first});
    if (useSecondSet) {
      const int second = secondSet.indexOf(ch, 0);
      // The second set's patterns start at 90, so its third character is pattern 92.
      if (second >= 0) cells.push_back({x, 90 + second});
    }
    if (ch == 0x8195 || ch == '&') cells.push_back({x, kAmpersandPattern});
    if (ch == 0x817C || ch == '-') cells.push_back({x, kMinusPattern});
  }
  return cells;
}

}  // namespace screens
