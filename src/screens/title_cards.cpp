/*
 * Draws and runs the two cards that lie over the title menu, and the speed hint. An open function
 * sets titleOverlay, and from then on the title frame calls the matching run function each turn,
 * which draws the card, reads the keys and sets titleOverlay to 0 when it is answered. Hints
 * already given are bits in one save slot, so they stay given from one run of the game to the
 * next.
 */
#include "screens/title_cards.h"

#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/record/save_layout.h"

namespace screens {

namespace {

namespace save = world::save;

constexpr int kCardSound = 27;

bool hintGiven(MyCanvas& c, std::int32_t bit) { return (c.get(save::kHintsGiven) & bit) != 0; }

void giveHint(MyCanvas& c, std::int32_t bit) {
  // A hint already marked returns early, which spares the save a write each time.
  if (hintGiven(c, bit)) return;
  c.set(save::kHintsGiven, c.get(save::kHintsGiven) | bit);
  c.scratchPad_Write();
}

// The cards stand left of the title's figure and below its name, where the menus are.
constexpr int kBoxX = 6;
constexpr int kBoxY = 86;
constexpr int kBoxW = 184;
constexpr int kBoxH = 90;
constexpr int kBoxCentre = kBoxX + kBoxW / 2;

void cardBox(GraphicsBrew& g) {
  g.setColor(0xFFFFFF);
  g.fillRect(kBoxX, kBoxY, kBoxW, kBoxH);
  g.setColor(0);
  g.fillRect(kBoxX + 1, kBoxY + 1, kBoxW - 2, kBoxH - 2);
  g.setColor(0xFFFFFF);
}

// drawString's x is 24 right of where the text starts.
void centredOn(GraphicsBrew& g, const std::string& text, int centreX, int y) {
  // Text 60 wide centred on 98 starts at 68, so drawString gets 92.
  const int width = MyCanvas::measureSystemText(text.c_str(), 9);
  g.drawString(vantor::String(text.c_str()), centreX - width / 2 + 24, y, 1, 9);
}

void centred(GraphicsBrew& g, const std::string& text, int y) { centredOn(g, text, kBoxCentre, y); }

struct CardKeys {
  bool ok, back, move;
};

// One action a press, as in the title's menus.
bool cardKeys(MyCanvas& c, CardKeys& k) {
  k.ok = c.GetKey(c.keySelect) == 0;
  k.back = c.GetKey(c.keyBack) == 0;
  k.move = c.GetKey(c.keyUp) == 0 || c.GetKey(c.keyDown) == 0;
  // Only a frame with no key down frees the latch, so the press that opened a card cannot also
  // answer it.
  if (!k.ok && !k.back && !k.move) {
    c.keyLatch = 0;
    return false;
  }
  if (c.keyLatch != 0) return false;
  c.keyLatch = 1;
  return true;
}

}  // namespace

std::vector<std::string> fileCardLines(int file) {
  if (file == 0)
    return {"FILE A", "No lives to count:", "after a loss, try again", "as often as you like."};
  return {"FILE B", "Counts your lives, and", "every hit hurts more.", "Out of lives: game over."};
}

bool openFileCardOnce(MyCanvas& c, int file) {
  const std::int32_t bit = file == 0 ? save::kHintFileA : save::kHintFileB;
  if (hintGiven(c, bit)) return false;
  // Marked as given on opening, not on closing, so a card cut short does not come back.
  giveHint(c, bit);
  c.titleOverlay = kFileCard;
  return true;
}

void runFileCard(MyCanvas& c) {
  GraphicsBrew& g = c.screenGraphics;
  cardBox(g);
  const std::vector<std::string> lines = fileCardLines(c.gameFile);
  int y = 104;
  for (const std::string& line : lines) {
    centred(g, line, y);
    // The heading gets the wider gap, which puts the four lines at 104, 120, 132 and 144.
    y += line == lines.front() ? 16 : 12;
  }
  centred(g, "OK", 168);
  CardKeys k{};
  if (!cardKeys(c, k) || k.move) return;
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, kCardSound, 1);
  c.keyInput.reset(3);
  c.titleOverlay = 0;
  // Back undoes the choice the card explains: the file menu again, on the same file.
  if (k.back) {
    c.subState = 100;
    c.menuCursor = c.gameFile;
  }
}

void openNewGameCard(MyCanvas& c) {
  c.titleOverlay = kNewGameCard;
  // Row 1 is NO, so a second OK without a move loses nothing.
  c.menuCursor = 1;
}

void runNewGameCard(MyCanvas& c, void (*startOver)(MyCanvas&)) {
  GraphicsBrew& g = c.screenGraphics;
  cardBox(g);
  centred(g, c.gameFile == 0 ? "START FILE A OVER?" : "START FILE B OVER?", 106);
  centred(g, "Its progress is lost.", 120);
  centred(g, "YES", 140);
  centred(g, "NO", 156);
  c.GP(g, 1, 8, 8, kBoxCentre - 34, c.menuCursor == 0 ? 133 : 149, 243);
  CardKeys k{};
  if (!cardKeys(c, k)) return;
  if (k.move) {
    canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, kCardSound, 1);
    c.menuCursor = c.menuCursor == 0 ? 1 : 0;
    return;
  }
  c.keyInput.reset(3);
  c.titleOverlay = 0;
  if (k.ok && c.menuCursor == 0) {
    startOver(c);
    // Returns before the cursor is reset, as startNewGame has put its own value in menuCursor.
    return;
  }
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, kCardSound, 1);
  // After NO or Back the menu of phase 200 is still there, now on the new game row.
  c.menuCursor = 0;
}

void drawSpeedHint(MyCanvas& c) {
  if (hintGiven(c, save::kHintSpeed)) return;
  GraphicsBrew& g = c.screenGraphics;
  g.setColor(0xFFFFFF);
  centredOn(g, "To make the game run faster,", 120, 176);
  centredOn(g, "choose OPTION and set", 120, 186);
  centredOn(g, "SPEED to HIGH.", 120, 196);
}

void speedHintGiven(MyCanvas& c) { giveHint(c, save::kHintSpeed); }

}  // namespace screens
