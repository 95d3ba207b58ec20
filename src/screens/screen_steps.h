#pragma once
// Steps the screens around play share: the move to another state, the pictures they let go,
// their sounds, and the ways they draw the map behind them.
#include <string>

#include "handset/string.h"

class MyCanvas;

namespace screens {

inline constexpr int kMoveSound = 27;     // cursor moves and cancels
inline constexpr int kConfirmSound = 28;  // a choice taken
inline constexpr int kFullWeaponEnergy = 112;

// Every move to another screen keeps the state it leaves and latches the keys, so a key
// still held from this screen does nothing on the next one until it is released.
void moveTo(MyCanvas& c, int state);
void releaseImages(MyCanvas& c, int first, int last);
// The stage's pictures go: slots 6..21 and 24..39 (the map's tiles, the stage's and the
// boss's own pictures).
void releaseStagePictures(MyCanvas& c);
void playEffect(MyCanvas& c, int number);
vantor::String textLine(const MyCanvas& c, int line);
// One turn of the motion scripts of objects 1..199.
void runObjectScripts(MyCanvas& c);
// The map layer twice, so its ring wraps seamlessly at any scroll.
void drawScrolledMap(MyCanvas& c);
// Weapon energy 1..13 filled up.
void fillWeaponEnergy(MyCanvas& c);
// Maps 41 and 42 show their tiles in the colours of the stage around them.
void recolourFortressTiles(MyCanvas& c);
// A screen drawn over map `map` at its start: 15 frames a second, the menu pad without its
// back button.
void enterMapScreen(MyCanvas& c, int map);
// Fills the screen black and shows it at once.
void blankScreen(MyCanvas& c);
// The boss-rush caption of round rushRound + 1; rounds past 10 all read "Round 10".
std::string roundCaption(int rushRound);

}  // namespace screens
