#pragma once
// The title's cards beside the exit dialog: what a game file is, the first time it is
// chosen; the question before NEW GAME starts over a file that has been played; and, until
// the first game starts, where SPEED HIGH is.
#include <string>
#include <vector>

class MyCanvas;

namespace screens {

inline constexpr int kFileCard = 12;     // `titleOverlay` while a game file's card is up
inline constexpr int kNewGameCard = 13;  // while NEW GAME asks before starting over

// The lines of game file `file`'s card, its name first.
std::vector<std::string> fileCardLines(int file);

// True (and the card opened) when the file has not been explained yet; the save keeps
// that it has been.
bool openFileCardOnce(MyCanvas& c, int file);
// The card's frame: drawn, and OK or back closes it.
void runFileCard(MyCanvas& c);

// The NEW GAME question, its cursor on NO; YES runs `startOver`.
void openNewGameCard(MyCanvas& c);
void runNewGameCard(MyCanvas& c, void (*startOver)(MyCanvas&));

// The hint under the title's top menu, until a game has been started once.
void drawSpeedHint(MyCanvas& c);
void speedHintGiven(MyCanvas& c);

}  // namespace screens
