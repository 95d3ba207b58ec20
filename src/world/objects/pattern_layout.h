#pragma once
// Where a pattern cell lies in its sheet, whether a cell is on screen, and which font cells a
// string becomes.
#include <vector>

#include "handset/string.h"

namespace world {

// Slot 3 is 160 pixels wide, slot 0 is 216, every other sheet 256.
int sheetWidth(int slot);

// The source corner of pattern n of w x h cells; false for a cell width no sheet can hold.
bool cellSource(int slot, int w, int h, int n, int& sx, int& sy);

// False when the cell lies wholly left of or above the screen, or starts past x 256 or y 240.
bool cellOnScreen(int x, int y, int w, int h);

struct TextCell {
  int x;
  int pattern;
};

// The font cells of `text` from x on, 8 pixels a character: the character's first index in
// the first character-set line, then (when `useSecondSet`) 90 plus its index in the second,
// then the ampersand and minus cells. A character found nowhere gives no cell, and one found
// in several places gives several.
std::vector<TextCell> textCells(const vantor::String& text, const vantor::String& firstSet,
                                const vantor::String& secondSet, int x, bool useSecondSet);

inline constexpr int kAmpersandPattern = 244;
inline constexpr int kMinusPattern = 245;

// The x at which a centred string starts: on the screen and on a layer.
inline int centredScreenX(int length) { return (30 - length) * 4; }
inline int centredLayerX(int length) { return (32 - length) * 4; }

}  // namespace world
