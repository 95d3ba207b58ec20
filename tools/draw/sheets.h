#pragma once
// Generators for the numbered pictures the stages use. Each returns a finished picture with
// its palette and the entries the game recolours reserved.
#include "formats/picture.h"

namespace art {

formats::IndexedPicture playerSheet();           // slot 2: 32 x 32 player frames
formats::IndexedPicture largeFigure();           // slot 40: the weapon-get figure
formats::IndexedPicture objectSheet();           // slot 3: shots, items, enemies, effects
formats::IndexedPicture tileSheet(int stage);    // slots 6..21: one stage's tiles
formats::IndexedPicture bossSheet(int boss);     // slots 24..39: one boss's frames
formats::IndexedPicture frameSheet();            // slot 4: window frames and portraits
formats::IndexedPicture iconSheet();             // slot 5: weapon icons
formats::IndexedPicture fortressSheet(int map);  // slots 41, 42: the fortress map marks
formats::IndexedPicture panelSheet(int slot);    // the other slots: framed panels

}  // namespace art
