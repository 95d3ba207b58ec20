#pragma once
// The stage select's pieces: the boss grid's rules and the two fortress maps.
#include <cstdint>

class MyCanvas;

namespace screens {

// The highest set bit of the progress word among bits 24 down to 1; 0 when none is set.
int highestProgressBit(std::uint32_t progress);

// The grid cell the cursor moves to from `cell` (0..8, row by row) on a key: dx and dy are
// -1, 0 or 1. Each move wraps within its row or column.
int gridCursorMove(int cell, int dx, int dy);

// The fortress maps (select modes 1 and 2).
// How many dots of the map's path are drawn at highest progress bit h: those up to the
// marker h + 1, or all of them when no marker is h + 1.
int fortressDotsShown(int selectMode, int h);
void enterFortressMap(MyCanvas& c, int h);
void drawFortressCursor(MyCanvas& c);
// True when the frame ends here (the map was left or a stage started).
bool fortressMapKeys(MyCanvas& c, int h);

}  // namespace screens
