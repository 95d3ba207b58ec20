#pragma once
// The eight stage bosses are cores: domed robot heads, each with the feature its weapon is
// named for. The stage select's portraits and the bosses' own sheets draw them alike.
#include <cstdint>

#include "formats/picture.h"

namespace art {

// The palette entries a core is drawn with, in the picture it is drawn into.
struct CoreColours {
  uint8_t edge, white, main, dark, metal, metalDark, eye, glow, gold, ember, sky;
};

struct CoreLook {
  unsigned main, dark;
};

// In stage order: ring, seeker, guard, orb, flash, storm, timer, scrap.
extern const CoreLook kCoreLooks[8];

// Core `boss` (0..7) in the 32 x 32 box at (x, y), lit from the top left, with its outline.
void drawCore(formats::IndexedPicture& s, int x, int y, int boss, const CoreColours& c);

}  // namespace art
