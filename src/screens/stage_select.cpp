// The stage select's boss grid: eight boss cells around the centre, which leads on to the
// fortress maps once every boss is beaten.
#include "screens/stage_select.h"

#include "handset/graphics_helpers.h"
#include "screens/screen_steps.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/state_codes.h"

namespace {

constexpr int kGridMusic = 4;
constexpr int kCentreCell = 4;
constexpr int kFortressStage = 8;
constexpr int kBossPictureFirst = 24;
constexpr std::uint32_t kGridBlue = 0x0073EF;
constexpr int kTitleLine = 33;
constexpr int kCellCaptionLine = 178;
// Every boss beaten opens the first fortress map; its four stages cleared open the second.
constexpr std::uint32_t kFirstFortressOpen = 0x57FF;
// Holds every bit of the mask above plus bits 15 to 18, so a progress word that passes this test
// passes the first one too.
constexpr std::uint32_t kSecondFortressOpen = 0x7D7FF;

struct GridCell {
  int x, y;         // the cell's origin
  int stage;        // the stage it starts
  int progressBit;  // set once that stage is cleared
  int portrait;     // pattern of image 4 (32 x 32), drawn at origin + (16, 16)
  int label;        // text line of the boss's name
  int labelX, labelY;
  int captionX, captionY;  // where line 178 stands
};

// The index is row * 3 + column, the numbering stageCursor and gridCursorMove use, so an entry
// cannot change places alone. Origins step by 80 across and 64 down: cell 5 is row 1, column 2, at
// 16 + 160 = 176 and 24 + 64 = 88. Past the centre the index and the stage differ by one, so cell
// 5 starts stage 4.
constexpr GridCell kGrid[9] = {
    {16, 24, 0, 10, 0, 170, 24, 80, 48, 88},         {96, 24, 1, 1, 1, 171, 104, 80, 128, 88},
    {176, 24, 2, 3, 2, 172, 184, 80, 208, 88},       {16, 88, 3, 8, 3, 173, 16, 144, 48, 152},
    {96, 88, kFortressStage, 15, 11, 0, 0, 0, 0, 0}, {176, 88, 4, 2, 4, 174, 184, 144, 208, 152},
    {16, 152, 5, 4, 5, 175, 24, 208, 48, 216},       {96, 152, 6, 6, 8, 176, 104, 208, 128, 216},
    {176, 152, 7, 12, 9, 177, 184, 208, 208, 216},
};

// Asks for all the mask's bits; a plain progress & mask would already pass with one of them set.
bool complete(std::uint32_t progress, std::uint32_t mask) { return (progress & mask) == mask; }

// Draws the whole grid into layer 0 once, when the screen is entered; progress is read here, so
// the portraits stay as drawn until enter runs again. Without a layer it draws nothing.
void composeGrid(MyCanvas& c) {
  GraphicsEx* g = c.layerGraphics[0];
  if (g == nullptr) return;
  setClipToHalf(*g, 256, 240);
  g->setColor(kGridBlue);
  g->fillRect(0, 0, 256, 240);
  for (int y : {40, 104, 168}) {
    for (int x = 0; x <= 240; x += 16) {
      c.GrPtn2(*g, 4, 16, 16, x, y, 31);
      c.GrPtn2(*g, 4, 16, 16, x, y + 16, 47);
    }
  }
  for (const GridCell& cell : kGrid) c.Waku2(*g, cell.x, cell.y, 0);
  c.XCString2(*g, 24, screens::textLine(c, kTitleLine));
  for (int k = 0; k < 9; ++k) {
    const GridCell& cell = kGrid[k];
    if (k == kCentreCell) continue;
    c.XCString2(*g, cell.labelX, cell.labelY, screens::textLine(c, cell.label));
    c.XCString2(*g, cell.captionX, cell.captionY, screens::textLine(c, kCellCaptionLine));
    // A beaten boss leaves its frame empty.
    if ((c.progressBits >> cell.progressBit & 1) == 0)
      c.GrPtn2(*g, 4, 32, 32, cell.x + 16, cell.y + 16, cell.portrait);
  }
  const GridCell& centre = kGrid[kCentreCell];
  c.GrPtn2(*g, 4, 32, 32, centre.x + 16, centre.y + 16, 11);
  // The tests go from the smaller mask to the larger: with both complete, pattern 12 is drawn
  // last, on top of 10 and 11.
  if (complete(c.progressBits, kFirstFortressOpen))
    c.GrPtn2(*g, 4, 32, 32, centre.x + 16, centre.y + 16, 10);
  if (complete(c.progressBits, kSecondFortressOpen))
    c.GrPtn2(*g, 4, 32, 32, centre.x + 16, centre.y + 16, 12);
  g->updateRender();
}

void enter(MyCanvas& c, int h) {
  c.virtualPad.set(1);
  c.virtualPad.back_disp(true, 0x80000);
  screens::releaseImages(c, 7, 21);
  screens::releaseImages(c, 24, 39);
  c.startX = 0;
  c.startY = 0;
  // The count comes from the placement file; the table has room for no more.
  const int limit = std::min<int>(c.objectLimit, world::kObjectSlots);
  for (int i = 1; i < limit; ++i) {
    c.objects[i].placement() = 0;
    c.placementGone[i] = 0;
  }
  // chooseCell raises selectMode and sets subState back to 0, so the centre cell leads here a
  // second time, now for the fortress map.
  if (c.selectMode == 0) {
    canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, kGridMusic, 0);
    c.mapNo = 0;
    composeGrid(c);
    c.stageCursor = kCentreCell;
  } else {
    screens::enterFortressMap(c, h);
  }
  // Ends the entry phase; Loop_StageSel reads it later in the same frame and already takes keys
  // then.
  c.subState = 1;
  c.cursorBlink = 0;
  c.keyInput.reset(3);
  screens::blankScreen(c);
  c.frameSkip = 0;
}

void leaveToTitle(MyCanvas& c) {
  c.keyInput.reset(3);
  screens::releaseStagePictures(c);
  c.virtualPad.set(1);
  c.virtualPad.back_disp(false, 0);
  screens::moveTo(c, world::state::kTitle);
  c.cursorBlink = 1;
  // Loop_Title treats subState 0 as a fresh entry and sets the menu up again.
  c.subState = 0;
  c.menuCursor = 0;
  c.frameSkip = 0;
  canvas_sound::mAllStop(c.soundPlayer, c.volumeLevel);
  screens::playEffect(c, screens::kMoveSound);
}

// OK on a cell. True when the screen is left.
bool chooseCell(MyCanvas& c) {
  c.keyInput.reset(3);
  screens::releaseStagePictures(c);
  const GridCell& cell = kGrid[c.stageCursor >= 0 && c.stageCursor < 9 ? c.stageCursor : 4];
  c.stage = cell.stage;
  if (cell.stage != kFortressStage) {
    // While menuCursor is 1 a beaten boss cannot be fought again.
    if (c.menuCursor == 1 && (c.progressBits >> cell.progressBit & 1) != 0) return false;
    canvas_sound::mAllStop(c.soundPlayer, c.volumeLevel);
    screens::playEffect(c, screens::kConfirmSound);
    screens::moveTo(c, world::state::kBossIntro);
    c.subState = 0;
    screens::fillWeaponEnergy(c);
    // Has to follow releaseStagePictures, which empties slots 24 to 39: stage 7 loads picture 31,
    // inside that range.
    c.readGrp(c.stage + kBossPictureFirst);
    c.frameSkip = 0;
    c.FlagInit();
    c.virtualPad.back_disp(false, 0);
    return true;
  }
  if (!complete(c.progressBits, kFirstFortressOpen)) return false;
  canvas_sound::mAllStop(c.soundPlayer, c.volumeLevel);
  screens::playEffect(c, screens::kConfirmSound);
  c.selectMode = complete(c.progressBits, kSecondFortressOpen) ? 2 : 1;
  // gameState stays as it is; subState 0 makes the next frame run enter, which sees the new
  // selectMode.
  c.subState = 0;
  c.stageCursor = 0;
  c.virtualPad.back_disp(false, 0);
  c.frameSkip = 0;
  return true;
}

void moveCursor(MyCanvas& c, int dx, int dy) {
  // One step a press: the latch stays up until gridKeys sees a frame with none of its keys held.
  if (c.keyLatch != 0) return;
  c.keyLatch = 1;
  c.stageCursor = screens::gridCursorMove(c.stageCursor, dx, dy);
  c.cursorBlink = 0;
  screens::playEffect(c, screens::kMoveSound);
}

// True when the frame ends here.
bool gridKeys(MyCanvas& c) {
  if (c.upHeld()) {
    moveCursor(c, 0, -1);
  } else if (c.downHeld()) {
    moveCursor(c, 0, 1);
  } else if (c.keyHeld(c.bindLeft)) {
    moveCursor(c, -1, 0);
  } else if (c.keyHeld(c.bindRight)) {
    moveCursor(c, 1, 0);
  } else if (c.keyHeld(c.keyBack)) {
    if (c.keyLatch != 0) return false;
    c.keyLatch = 1;
    leaveToTitle(c);
    return true;
  } else if (c.keyHeld(c.keySelect) || c.keyHeld(c.bindShot)) {
    if (c.keyLatch != 0) return false;
    c.keyLatch = 1;
    return chooseCell(c);
  } else {
    c.keyLatch = 0;
  }
  return false;
}

}  // namespace

namespace screens {

int highestProgressBit(std::uint32_t progress) {
  // Bit 0 is not looked at, so a word with only that bit set also gives 0; 0x57FF gives 14.
  for (int bit = 24; bit >= 1; --bit)
    if ((progress >> bit & 1) != 0) return bit;
  return 0;
}

int gridCursorMove(int cell, int dx, int dy) {
  // From cell 5 a step right makes column 3, which wraps to 0 and gives cell 3; from cell 1 a step
  // up makes row -1, which wraps to 2 and gives cell 7.
  int column = cell % 3 + dx;
  int row = cell / 3 + dy;
  if (column < 0) column = 2;
  if (column > 2) column = 0;
  if (row < 0) row = 2;
  if (row > 2) row = 0;
  return row * 3 + column;
}

}  // namespace screens

void MyCanvas::Loop_StageSel() {
  const int h = screens::highestProgressBit(progressBits);
  for (int k = 0; k < 8; ++k) bossBeaten[k] = 0;
  if (subState == 0) enter(*this, h);

  setClipToWidth(screenGraphics, 240);
  drawImageTopLeft(screenGraphics, images[51], -8, 0);
  if (selectMode == 0) {
    const GridCell& cell = kGrid[stageCursor >= 0 && stageCursor < 9 ? stageCursor : 4];
    Waku(screenGraphics, cell.x, cell.y, 1);
  } else if (cursorBlink == 1) {
    screens::drawFortressCursor(*this);
  }
  if (subState == 1) {
    const bool ended = selectMode == 0 ? gridKeys(*this) : screens::fortressMapKeys(*this, h);
    // Leaving early skips the blink below, so the cursorBlink that leaveToTitle has set stays 1.
    if (ended) return;
  }
  cursorBlink = 1 - cursorBlink;
}
