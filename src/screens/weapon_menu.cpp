// The weapon menu (state 80): the owned weapons with their bars, the tanks and the lives,
// a cursor that changes the weapon at once and a description that follows it.
#include <algorithm>
#include <array>
#include <cstring>

#include "handset/graphics_helpers.h"
#include "screens/menus.h"
#include "screens/weapon_cursor.h"
#include "sound/canvas_sound.h"
#include "world/constants.h"
#include "world/my_canvas.h"
#include "world/player/player_numbers.h"
#include "world/state_codes.h"

namespace {

constexpr int kWeaponPanelMap = 183;
constexpr int kRefillSound = 33;
constexpr std::uint32_t kEnergyColour = 0xFFFF00;
constexpr int kLastWeapon = 13;
// descDelay counts frames up to this value. A direction key puts it back to 0, and the description
// is drawn again only once it has climbed to 3, so quick cursor moves do not redraw it each time.
constexpr int kDescShown = 4;

// Text lines of the weapon names, by weapon.
constexpr int kNameLine[14] = {192, 171, 174, 172, 175, 193, 176,
                               194, 173, 195, 170, 196, 177, 197};
// The plain icon of the right column's weapons (weapon 5 has none).
constexpr int kRightIcon[7] = {23, 24, 0, 27, 28, 29, 30};

struct BarStyle {
  std::uint32_t colour;
  // With 5 units left, rounding up gives 2 ticks and plain division 1. With 1 unit left the bar
  // still shows a tick when rounded up, and is empty otherwise.
  bool roundUp;  // (e + 3) / 4 ticks rather than e / 4
};
constexpr BarStyle kBars[14] = {{kEnergyColour, false}, {0x0073EF, true},  {0xBF00BF, true},
                                {0x3FBFFF, false},      {0x83D313, false}, {0xDB2B00, false},
                                {0xBCBCBC, false},      {0xDB2B00, true},  {0xFF7763, true},
                                {0xDB2B00, true},       {0x8B7300, true},  {0xDB2B00, true},
                                {0x757575, true},       {0xDB2B00, true}};

bool owns(const MyCanvas& c, int w) { return ((c.progressBits >> w) & 1u) != 0; }
int column(int w) { return w % 2 == 0 ? 0 : 112; }
// Two weapons share a row, so 4 and 5 both give 40 + 16 * 2 = 72.
int rowY(int w) { return 40 + 16 * (w / 2); }
world::ObjectRecord& menuPlayer(MyCanvas& c) { return c.objects.data()[0]; }

// Ticks are one pixel wide and two apart, so tick k never touches its neighbours and a bar can
// grow by one tick without being redrawn.
void drawTick(GraphicsBrew& g, int x0, int y, int k) { g.fillRect(x0 + 2 * k, y, 1, 6); }

void drawGrid(MyCanvas& c, GraphicsBrew& g) {
  for (int w = 0; w <= kLastWeapon; ++w) {
    const bool plainIcon = w != 0 && w != 5 && owns(c, w);
    if (plainIcon) {
      // The left column's patterns run on from 17, so weapon 4 takes 19; the right column's have
      // gaps and need the table, where weapon 3 takes entry 1, pattern 24.
      const int pattern = w % 2 == 0 ? 17 + w / 2 : kRightIcon[w / 2];
      c.GrPtn2(g, 5, 16, 16, 32 + column(w), rowY(w), pattern);
    }
    if (w == 0 || owns(c, w))
      c.XCString2(g, 56 + column(w), rowY(w), vantor::String(c.textLines[kNameLine[w]].c_str()));
  }
}

void drawLives(MyCanvas& c, GraphicsBrew& g) {
  // File 0 shows a single sign in place of a number unless menuCursor is 1. Past this test the
  // digits come from lives only for file 1; otherwise they read 00. Digit patterns start at 27, so
  // 12 lives draws 28 and 29.
  if (c.menuCursor != 1 && c.gameFile == 0) {
    c.GrPtn2(g, 1, 8, 8, 216, 212, 238);
    return;
  }
  const int tens = c.gameFile == 1 ? std::max(c.lives / 10, 0) : 0;
  const int units = c.gameFile == 1 ? std::max(c.lives % 10, 0) : 0;
  c.GrPtn2(g, 1, 8, 8, 208, 212, 27 + tens);
  c.GrPtn2(g, 1, 8, 8, 216, 212, 27 + units);
}

}  // namespace

namespace screens {

// The bars of layer 4: the player's energy one tick a unit, each owned weapon's by its style.
void loop_cw_helper(MyCanvas& c) {
  GraphicsEx* g = c.layerGraphics[4];
  if (g == nullptr) return;
  // The layer is emptied first because ticks are only ever added: a bar that has become shorter
  // would otherwise keep its old end.
  g->renderclear();
  g->cleanRender();
  g->setColor(kEnergyColour);
  for (int k = 0; k < menuPlayer(c).energy(); ++k) drawTick(*g, 50, 49, k);
  for (int w = 1; w <= kLastWeapon; ++w) {
    if (!owns(c, w)) continue;
    const int e = c.weaponEnergy[w];
    const int ticks = kBars[w].roundUp ? (e + 3) / 4 : e / 4;
    g->setColor(kBars[w].colour);
    for (int k = 0; k < ticks; ++k) drawTick(*g, 50 + column(w), 49 + 16 * (w / 2), k);
  }
}

}  // namespace screens

namespace {

void drawPanel(MyCanvas& c) {
  GraphicsEx* g = c.layerGraphics[0];
  if (g != nullptr) {
    drawGrid(c, *g);
    c.GrPtn2(*g, 2, 16, 16, 184, 204, 106);
    drawLives(c, *g);
    setClipToHalf(*g, 240, 240);
  }
  screens::loop_cw_helper(c);
}

void finishPanel(MyCanvas& c) {
  // Moves a fresh menu from 0 to 1, but leaves 2 alone so that a repaint during a refill does not
  // cancel it. Clearing initDelay makes the requested repaint happen once; left set, runWeaponMenu
  // would repaint every frame and never reach the keys.
  if (c.subState != 2) c.subState = 1;
  if (c.initDelay > 0) c.initDelay = 0;
  GraphicsBrew& g = c.screenGraphics;
  drawImageTopLeft(g, c.images[51], -8, 0);
  drawImageTopLeft(g, c.images[55], -8, 0);
  g.trimming(0);
  g.update();
}

// The charging weapons' descriptions say what the options in force do with the shot key.
void describeCharge(MyCanvas& c) {
  const int charge = c.chargeMode != 0 ? 1 : 0;
  const int autoFire = c.autoFire != 0 ? 1 : 0;
  for (int k = 0; k < 2; ++k) {
    const int w = world::kChargingWeapons[k];
    std::array<char, world::kWeaponTextBytes>& text = c.weaponTexts.data()[w];
    text.fill(0);
    // The copy stops one byte short of the buffer, which was zeroed just before, so even a text
    // that is too long ends in a zero. The width is measured from the copied text, since the
    // scrolling wraps on it.
    std::strncpy(text.data(), world::kChargeTexts[k][charge][autoFire], text.size() - 1);
    c.weaponTextWidth[w] = MyCanvas::measureSystemText(text.data(), 12);
  }
}

void enterWeaponMenu(MyCanvas& c) {
  describeCharge(c);
  // While the menu is open lossCounter holds the weapon the player came in with, because the
  // cursor writes to c.weapon directly. Back reads it from here, and leaveMenu sets it to 0 again.
  // The scroll and map number must likewise be saved before the panel's own values replace them.
  c.lossCounter = c.weapon;
  c.savedScrollX = c.scrollX;
  c.savedMapNo = c.mapNo;
  c.mapNo = kWeaponPanelMap;
  c.scrollX = 0;
  c.Load_Map(kWeaponPanelMap);
  c.MakeMap();
  c.carriedObj = 0;
  c.weaponTextPos = 0;
  c.descDelay = kDescShown;
  GraphicsBrew& g = c.screenGraphics;
  drawImageTopLeft(g, c.images[51], -8, 0);
  c.WeponW(g);
  g.trimming(0);
  g.update();
  c.VantorRead(0);
}

void drawCursor(MyCanvas& c, GraphicsBrew& g) {
  const int w = c.weapon;
  if (w == screens::kTankRow) {
    c.GP(g, 2, 16, 16, 24, 204, 101);
    c.GP(g, 1, 8, 8, 16, 208, 243);
    return;
  }
  if (w < 0 || w > kLastWeapon) return;
  const int r = w / 2;
  // The icon under the cursor is drawn 8 pixels left of its place in the grid, with patterns from
  // 1 for the left column and from 8 for the right: weapon 5 is in row 2 and takes 10.
  c.GP(g, 5, 16, 16, 24 + column(w), rowY(w), w % 2 == 0 ? 1 + r : 8 + r);
  c.GP(g, 1, 8, 8, 16 + column(w), 44 + 16 * r, 243);
}

// The player in the colours of the weapon under the cursor, in the pose that weapon takes.
void drawFigure(MyCanvas& c, GraphicsBrew& g) {
  // drawFlip is canvas state that outlives this call, so it is set for the figure alone and
  // returned to 0 below.
  c.drawFlip = 6;
  switch (c.weapon) {
    case 5:
      c.GrPtn3(g, 2, 100, 200, 84, 152, 28, 24);
      break;
    case 7:
      c.GrPtn3(g, 2, 100, 200, 124, 224, 36, 28);
      break;
    case 9:
      c.GrPtn3(g, 2, 104, 204, 192, 208, 32, 16);
      break;
    default:
      c.GP(g, 2, 32, 32, 104, 200, 0);
      break;
  }
  c.drawFlip = 0;
}

// The caller must settle c.weapon first, as VantorRead takes it from there. Setting the latch
// keeps the key that closed the menu marked as already used, and swapping the two states returns
// to the one that was stored in prevState.
void leaveMenu(MyCanvas& c, int sound) {
  std::swap(c.gameState, c.prevState);
  c.keyLatch = 1;
  c.VantorRead(c.weapon);
  c.lossCounter = 0;
  screens::rebuildPlayMap(c);
  screens::showPlayScreen(c);
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, sound, 1);
}

// One energy unit from the tank a frame; true while the refill goes on.
bool refillStep(MyCanvas& c) {
  world::ObjectRecord& p = menuPlayer(c);
  if (p.energy() < world::player::kFullEnergy) {
    ++p.energy();
    canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, kRefillSound, 1);
    GraphicsEx* g = c.layerGraphics[4];
    if (g != nullptr) {
      g->setColor(kEnergyColour);
      // Energy has already gone up, so the new tick is the one before it: going from 10 to 11 adds
      // tick 10 beside ticks 0 to 9.
      drawTick(*g, 50, 49, p.energy() - 1);
    }
    return true;
  }
  canvas_sound::mStop(c.soundPlayer, c.volumeLevel, 1);
  // The bar is full: this asks runWeaponMenu for one full repaint on the next frame, and subState
  // 1 ends the refill.
  c.initDelay = 1;
  c.subState = 1;
  return false;
}

void moveCursor(MyCanvas& c, screens::CursorMove move) {
  c.weapon = screens::weaponCursorStep(c.weapon, move, c.progressBits);
  c.weaponTextPos = 0;
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, screens::kMenuMoveSound, 1);
}

void menuKeys(MyCanvas& c) {
  const screens::MenuKeys k = screens::readMenuKeys(c);
  // This runs before the latch is looked at, so a direction that is held down keeps the
  // description back until it is let go.
  if (k.up || k.down || k.left || k.right) c.descDelay = 0;
  if (!k.any()) {
    c.keyLatch = 0;
    return;
  }
  // One press gives one action: the latch is cleared only by a frame with no menu key down, so a
  // held key does not repeat.
  if (c.keyLatch != 0) return;
  c.keyLatch = 1;
  if (k.ok) {
    if (c.weapon != screens::kTankRow) {
      c.pickCursor = c.weapon;
      // An effect of choosing OK on the tank row is to stay in the menu: it needs a tank in stock
      // and energy that is not full, so a tank is not spent for nothing. The refill itself starts
      // on the next frame.
      leaveMenu(c, screens::kMenuConfirmSound);
    } else if (c.tankCount > 0 && menuPlayer(c).energy() != world::player::kFullEnergy) {
      --c.tankCount;
      c.subState = 2;
    }
  } else if (k.back || k.weapon || k.menu || k.jump) {
    // Undoes the cursor's changes to the weapon, and has to come before leaveMenu, which clears
    // lossCounter.
    c.weapon = c.lossCounter;
    leaveMenu(c, screens::kMenuMoveSound);
  } else if (k.up) {
    moveCursor(c, screens::CursorMove::Up);
  } else if (k.down) {
    moveCursor(c, screens::CursorMove::Down);
  } else if (k.left) {
    moveCursor(c, screens::CursorMove::Left);
  } else {
    moveCursor(c, screens::CursorMove::Right);
  }
}

}  // namespace

namespace screens {

void runWeaponMenu(MyCanvas& c) {
  // The first frame and each repaint draw the panel and return without reading keys. Only the
  // first frame runs enterWeaponMenu; running it again would save the panel's own map number over
  // the stage's.
  if (c.subState == 0 || c.initDelay > 0) {
    if (c.subState == 0) {
      c.setFps(15);
      enterWeaponMenu(c);
    }
    drawPanel(c);
    finishPanel(c);
    return;
  }
  c.weaponTextPos += 4;
  // The text moves 4 pixels a frame and starts over once it has gone 96 past its width; a text 104
  // wide restarts after position 200.
  if (c.weaponTextPos > c.weaponTextWidth[c.weapon] + 96) c.weaponTextPos = 0;
  GraphicsBrew& g = c.screenGraphics;
  setClipToWidth(g, 240);
  drawImageTopLeft(g, c.images[51], -8, 0);
  drawImageTopLeft(g, c.images[55], -8, 0);
  // Tens and units of the tanks, again from pattern 27: 12 tanks draw 28 and 29. The last
  // remainder keeps the tens to one digit.
  c.GP(g, 1, 8, 8, 48, 212, 27 + std::max(c.tankCount, 0) / 10 % 10);
  c.GP(g, 1, 8, 8, 56, 212, 27 + std::max(c.tankCount, 0) % 10);
  if (c.descDelay == 3) {
    c.WeponW(g);
    g.trimming(0);
    g.update();
  } else if (c.descDelay == kDescShown) {
    c.WeponW(g);
  }
  c.descDelay = std::min(c.descDelay + 1, kDescShown);
  drawCursor(c, g);
  drawFigure(c, g);
  // The refill's last frame, the bar full, goes on to the keys.
  if (c.subState == 2 && refillStep(c)) return;
  menuKeys(c);
}

}  // namespace screens

void MyCanvas::Loop_CW() {
  if (gameState == world::state::kOptions) {
    screens::runOptions(*this);
  } else {
    screens::runWeaponMenu(*this);
  }
}
