/*
 * Draws the indexed pictures for bosses, fortress maps and framed panels. Each sheet function
 * first sets up the palette, then paints with bare entry numbers, so the palette order and the
 * numbers in the drawing code have to change together. bossSheet picks between two drawing
 * routines, one built on a shared core and one on simple shapes, and both fill three 32 x 32
 * frames side by side. Nothing is kept between calls; the picture being painted is the only state
 * the helpers share.
 */
#include "draw/cores.h"
#include "draw/draw.h"
#include "draw/sheets.h"

namespace art {

namespace {

// Indexed with a number masked to 0..15, by bossSheet for bosses from 8 up and by panelSheet for
// its slot.
const unsigned kBossColours[16] = {0xE8C020, 0x40C040, 0xA05020, 0x3060E0, 0x909098, 0x30C8D8,
                                   0xF07020, 0xD040D0, 0xC03030, 0x8060C0, 0x40A080, 0xC0A060,
                                   0x6080A0, 0xA04060, 0x60A0D0, 0xD0D0D0};

// Paints with entries 1 to 4 as bossSheet sets them for bosses from 8 up: main colour, its
// half-bright shade, cream and the dark outline. Frame 1 is the bob, frame 2 holds the arm further
// out and higher.
void bossFigure(IndexedPicture& s, int ox, int oy, int boss, int frame) {
  int bob = frame == 1 ? 1 : 0;
  // Four headpieces shared by remainder, so bosses 8 and 12 have the same one and differ only in
  // palette.
  int horn = boss % 4;
  ellipse(s, ox + 16, oy + 19 + bob, 9, 8, 1);
  rect(s, ox + 9, oy + 26, 5, 6, 2);
  // In frame 1 this leg starts a row higher and is a row longer, so it follows the lowered body
  // while its sole stays on row 31.
  rect(s, ox + 19, oy + 26 - bob, 5, 6 + bob, 2);
  ellipse(s, ox + 17, oy + 9 + bob, 6, 6, 1);
  rect(s, ox + 17, oy + 7 + bob, 5, 4, 3);
  s.set(ox + 20, oy + 8 + bob, 4);
  if (horn == 0) line(s, ox + 13, oy + 4, ox + 10, oy, 2);
  if (horn == 1) rect(s, ox + 11, oy + 1, 12, 3, 2);
  if (horn == 2) ellipse(s, ox + 17, oy + 2, 2, 2, 3);
  if (horn == 3) line(s, ox + 21, oy + 3, ox + 25, oy, 2);
  if (frame == 2)
    rect(s, ox + 24, oy + 16, 8, 4, 2);
  else
    rect(s, ox + 22, oy + 18, 5, 5, 2);
  rect(s, ox + 12, oy + 18 + bob, 8, 2, 3);
  // Comes last so that the edge is worked out from the finished figure.
  outline(s, ox, oy, 32, 32, 4);
}

}  // namespace

// A stage boss: its core floating between two hands. Frame 0 hovers, frame 1 sinks a pixel
// with the hands lifting, frame 2 is the tell before an attack: hands up and eyes white.
void stageBoss(IndexedPicture& s, int ox, int oy, int boss, int frame) {
  // Numbered from 1 because 0 is the clear entry. The order must match the colours array in
  // bossSheet, where the index is the entry: kRed is 7 and colours[7] is 0xE82820.
  enum : uint8_t {
    kLine = 1,
    kPaper,
    kMain,
    kDark,
    kSteel,
    kIron,
    kRed,
    kGlow,
    kGold,
    kFire,
    kIce
  };
  const CoreColours c{kLine, kPaper, kMain, kDark, kSteel, kIron, kRed, kGlow, kGold, kFire, kIce};
  int sink = frame == 1 ? 1 : 0;
  drawCore(s, ox, oy + sink, boss, c);
  // Swaps every red pixel in the cell, so red used anywhere on a core turns white in this frame.
  // It has to run after drawCore has put the red there.
  if (frame == 2)
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y)
        if (s.at(ox + x, oy + y) == kRed) s.set(ox + x, oy + y, kPaper);
  // Frame 0 puts the hands at row 21. Frame 1 puts them at 20 while the core drops one, so they
  // move two pixels apart; frame 2 jumps to row 6.
  int handY = frame == 2 ? 6 : 21 - sink;
  for (int hx : {0, 26}) {
    // The hand is built in a picture of its own so that its outline follows the hand alone and not
    // the core pixels beside it.
    IndexedPicture hand(6, 6);
    hand.fill(1, 1, 4, 4, kMain);
    hand.fill(1, 4, 4, 1, kDark);
    hand.set(1, 1, kPaper);
    // The steel strip is on the side facing the core: column 4 of the left hand, column 1 of the
    // right.
    hand.fill(hx == 0 ? 4 : 1, 2, 1, 2, kSteel);
    outline(hand, 0, 0, 6, 6, kLine);
    s.blit(hand, ox + hx, oy + handY, 0);
  }
}

IndexedPicture bossSheet(int boss) {
  // This branch uses boss unmasked as an index into kCoreLooks, so callers must pass 0 or more.
  if (boss < 8) {
    IndexedPicture s(256, 32);
    s.setColour(0, kClear);
    const unsigned colours[12] = {0,
                                  0x10101C,
                                  0xF8F8F8,
                                  kCoreLooks[boss].main,
                                  kCoreLooks[boss].dark,
                                  0xA8B0C0,
                                  0x303848,
                                  0xE82820,
                                  0xF8F0A0,
                                  0xF8D048,
                                  0xD84820,
                                  0x58E0F8};
    for (int e = 1; e < 12; ++e) s.setColour(e, rgb(colours[e]));
    for (int f = 0; f < 3; ++f) stageBoss(s, f * 32, 0, boss, f);
    return s;
  }
  IndexedPicture s(256, 32);
  unsigned c = kBossColours[boss & 15];
  s.setColour(0, kClear);
  s.setColour(1, rgb(c));
  // Halves all three channels at once; the mask drops a bit shifted in from the channel above.
  // Boss 8 has 0xC03030, which gives 0x601818.
  s.setColour(2, rgb(((c >> 1) & 0x7F7F7F)));
  s.setColour(3, rgb(0xF8F0D8));
  s.setColour(4, rgb(0x101018));
  for (int f = 0; f < 3; ++f) bossFigure(s, f * 32, 0, boss, f);
  return s;
}

IndexedPicture fortressSheet(int map) {
  // The fortress maps' own picture, read on two grids. As 16 x 16 tiles (y 0..127): the
  // landscape the map is drawn with. As 8 x 8 patterns from 512 on (y 128..143): the path
  // dots, with the stage markers at patterns 518 and 561; and the cursor marks, 16 x 16
  // regions at (72, 128) and (216, 128), and 8 x 8 marks at (28, 64) and (100, 64).
  IndexedPicture s(256, 144);
  // Map 42 gets blue for entry 11 and any other number gets red. That entry colours tile 7, the
  // cursor discs and the small marks.
  bool second = map == 42;
  const unsigned colours[] = {0,        0x101018, 0xF8F8F8, 0xD8B878,
                              0xF8D048, 0x58A840, 0x387828, 0x2868C8,
                              0x78B8F8, 0x989898, 0x585868, second ? 0x3858D8u : 0xD84830u};
  s.setColour(0, kClear);
  for (int c = 1; c < 12; ++c) s.setColour(c, rgb(colours[c]));
  auto tile = [&](int n) { return std::pair<int, int>{(n % 16) * 16, (n / 16) * 16}; };
  // Keep the tiles in rising order: the last row of tile 7 reaches one pixel into tile 8, whose
  // own background then covers it.
  for (int n = 0; n < 10; ++n) {
    auto [x, y] = tile(n);
    switch (n) {
      case 0:
      case 1:
        rect(s, x, y, 16, 16, 5);
        // Swapping the first two noise arguments gives x and y separate values; the remainder
        // keeps each speck inside the tile.
        for (int k = 0; k < 6; ++k) s.set(x + noise(k, n, map) % 16, y + noise(n, k, map) % 16, 6);
        if (n == 1)
          line(s, x + 5, y + 12, x + 7, y + 8, 6), line(s, x + 9, y + 12, x + 8, y + 8, 6);
        break;
      case 2:
      case 3:
        rect(s, x, y, 16, 16, 7);
        for (int k = 2; k < 16; k += 6) rect(s, x + (n == 3 ? 6 : 1), y + k, 6, 1, 8);
        break;
      case 4:
        rect(s, x, y, 16, 16, 5);
        // A triangle one pixel wider per row: h = 0 is one pixel at column 8, h = 13 is 14 pixels
        // from column 2. The top four rows are the white cap.
        for (int h = 0; h < 14; ++h) rect(s, x + 8 - h / 2, y + 2 + h, h + 1, 1, h < 4 ? 2 : 10);
        break;
      case 5:
        rect(s, x, y, 16, 16, 9);
        for (int k = 0; k < 16; k += 4) rect(s, x, y + k, 16, 1, 10);
        // The upright joints switch between columns 0 and 8 from course to course, which makes the
        // brick bond.
        for (int k = 0; k < 4; ++k) rect(s, x + (k % 2 ? 8 : 0), y + 4 * k, 1, 4, 10);
        break;
      case 6:
        rect(s, x, y + 4, 16, 12, 9);
        for (int k = 0; k < 16; k += 4) rect(s, x + k, y, 2, 4, 9);
        rect(s, x + 6, y + 7, 4, 6, 1);
        break;
      case 7:
        rect(s, x, y, 16, 16, 5);
        for (int h = 0; h < 16; ++h) rect(s, x + 8 - h / 2, y + h, h + 1, 1, 11);
        break;
      case 8:
        rect(s, x, y, 16, 16, 9);
        ellipse(s, x + 8, y + 10, 4, 5, 1);
        rect(s, x + 4, y + 10, 9, 6, 1);
        break;
      case 9:
        rect(s, x, y, 16, 16, 3);
        for (int k = 0; k < 5; ++k) s.set(x + noise(k, 9, map) % 16, y + noise(9, k, map) % 16, 9);
        break;
    }
  }
  for (int n = 512; n < 576; ++n) {
    // Patterns are 8 x 8, 32 to a row: 561 is column 17 of row 17, so (136, 136).
    int x = (n % 32) * 8, y = (n / 32) * 8;
    if ((x >= 72 && x < 88) || (x >= 216 && x < 232)) continue;  // the cursor marks' place
    if (n == 518 || n == 561) {
      ellipse(s, x + 3, y + 3, 3, 3, 4);
      s.set(x + 2, y + 2, 2);
    } else {
      rect(s, x + 2, y + 2, 4, 4, 3);
      outline(s, x, y, 8, 8, 1);
    }
  }
  for (int mx : {72, 216}) {
    for (int k = 0; k < 16; ++k) {
      s.set(mx + k, 128, 4), s.set(mx + k, 143, 4), s.set(mx, 128 + k, 4),
          s.set(mx + 15, 128 + k, 4);
    }
    ellipse(s, mx + 8, 136, 3, 3, 11);
  }
  for (int mx : {28, 100}) {
    rect(s, mx + 1, 65, 6, 6, 11);
    rect(s, mx + 3, 64, 2, 2, 4);
    outline(s, mx, 64, 8, 8, 1);
  }
  return s;
}

IndexedPicture panelSheet(int slot) {
  // Framed panels for the screens that draw their own regions of these sheets.
  IndexedPicture s(256, 64);
  s.setColour(0, kClear);
  s.setColour(1, rgb(0x101018));
  s.setColour(2, rgb(0xF8F8F8));
  s.setColour(3, rgb(kBossColours[slot & 15]));
  s.setColour(4, rgb((kBossColours[slot & 15] >> 1) & 0x7F7F7F));
  // 64 cells of 16 x 16, 16 to a row, fill the 256 x 64 picture exactly. The brighter band over
  // the half-bright body lights each panel from above.
  for (int n = 0; n < 64; ++n) {
    int x = (n % 16) * 16, y = (n / 16) * 16;
    rect(s, x + 1, y + 1, 14, 14, 4);
    rect(s, x + 2, y + 2, 12, 5, 3);
    s.set(x + 3, y + 3, 2);
    outline(s, x, y, 16, 16, 1);
  }
  return s;
}

}  // namespace art
