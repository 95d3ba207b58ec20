#include <utility>

#include "draw/cores.h"
#include "draw/draw.h"
#include "draw/sheets.h"

namespace art {

namespace {

// Entries 7, 16 and 17 are the boss introduction's: blue, white and grey normally, a boss's
// three colours while its introduction draws the backdrop. The portraits keep fixed colours.
enum : uint8_t {
  kEdge = 1,
  kWhite,
  kSteel,
  kNight,
  kGold,
  kEmber,
  kTint = 7,  // recoloured
  kBossMain = 8,
  kBright = 16,  // recoloured
  kShade = 17,   // recoloured
  kBossDark = 18,
  kMetal = 26,
  kMetalDark,
  kEye,
  kGlow,
  kSky,
  kCount
};

CoreColours coreColours(int b) {
  return {kEdge,
          kWhite,
          uint8_t(kBossMain + b),
          uint8_t(kBossDark + b),
          kMetal,
          kMetalDark,
          kEye,
          kGlow,
          kGold,
          kEmber,
          kSky};
}

std::pair<int, int> cell16(int n) { return {(n % 16) * 16, (n / 16) * 16}; }
std::pair<int, int> cell32(int n) { return {(n % 8) * 32, (n / 8) * 32}; }

// A portrait: the head in front of a night panel with a light corner at the top left.
void portrait(IndexedPicture& s, int n, int b) {
  auto [x, y] = cell32(n);
  rect(s, x, y, 32, 32, kNight);
  for (int k = 0; k < 10; ++k) rect(s, x, y + k, 10 - k, 1, kSteel);
  drawCore(s, x, y, b, coreColours(b));
}

// The centre of the grid: 11 while the fortresses are shut, 10 once the first opens and 12
// once the second does.
void centre(IndexedPicture& s, int n) {
  auto [x, y] = cell32(n);
  rect(s, x, y, 32, 32, kNight);
  if (n == 11) {
    rect(s, x + 4, y + 4, 24, 24, kMetalDark);
    for (int k = 6; k < 28; k += 4) rect(s, x + 5, y + k, 22, 1, kEdge);
    rect(s, x + 12, y + 13, 8, 8, kGold);
    rect(s, x + 14, y + 9, 4, 4, 0);
    line(s, x + 13, y + 12, x + 13, y + 9, kGold);
    line(s, x + 18, y + 12, x + 18, y + 9, kGold);
    rect(s, x + 15, y + 16, 2, 3, kEdge);
  } else {
    // A fortress tower; the second one burns red.
    uint8_t wall = n == 10 ? kSteel : kEmber, roof = n == 10 ? kTint : kEye;
    rect(s, x + 7, y + 10, 18, 20, wall);
    rect(s, x + 5, y + 8, 22, 3, roof);
    for (int k = 0; k < 4; ++k) rect(s, x + 5 + 6 * k, y + 5, 4, 3, roof);
    rect(s, x + 14, y + 20, 4, 10, kEdge);
    rect(s, x + 10, y + 14, 3, 3, kGlow);
    rect(s, x + 19, y + 14, 3, 3, kGlow);
    rect(s, x + 8, y + 11, 2, 8, kWhite);
  }
  outline(s, x, y, 32, 32, kEdge);
}

// The window frame's tile n, which `Waku` places at (wx, wy) of a 64 x 64 box. The window is
// 56 x 44, from row 10 down: a steel border lit from the top left around the 32 x 32
// portrait at (16, 16), with a recess in shadow on its left. The rows above it keep a gap
// under the heading over the top row of windows, and the rows below it one over the boss's
// name.
void frameTile(IndexedPicture& s, int n, int wx, int wy) {
  auto [x, y] = cell16(n);
  for (int yy = 0; yy < 16; ++yy)
    for (int xx = 0; xx < 16; ++xx) {
      int px = wx + xx, py = wy + yy;
      uint8_t v = 0;
      if (px > 55 || py < 10 || py > 53) {
        v = 0;
      } else if (px == 0 || py == 10 || px == 55 || py == 53 || (px == 7 && py >= 15) ||
                 (py == 15 && px >= 7) || (px == 48 && py >= 15) || (py == 48 && px >= 7)) {
        v = kEdge;
      } else if (px < 8 || py < 16 || px > 48 || py > 48) {
        bool lit = px == 1 || py == 11;
        bool shade = px == 54 || py == 52;
        v = lit ? kWhite : shade ? kNight : kSteel;
        if ((px == 3 || px == 52) && (py == 12 || py == 51)) v = kNight;  // the rivets
      } else if (px < 16) {
        v = kNight;
      }
      if (v != 0) s.set(x + xx, y + yy, v);
    }
}

}  // namespace

IndexedPicture frameSheet() {
  // One sheet read on two grids. As 32 x 32 cells: the stage select's portraits, patterns
  // 0..5 and 8..9 for the boss stages and 10..12 for the centre. As 16 x 16 cells: the
  // window frame (60..63, 66..73), its blinking highlight (12..14 above the portrait, 44..46
  // below it) and the backdrop pair 31 over 47, drawn in the recoloured entries.
  IndexedPicture s(256, 128);
  s.setColour(0, kClear);
  s.setColour(kEdge, rgb(0x10101C));
  s.setColour(kWhite, rgb(0xF8F8F8));
  s.setColour(kSteel, rgb(0x8890A8));
  s.setColour(kNight, rgb(0x202838));
  s.setColour(kGold, rgb(0xF8D048));
  s.setColour(kEmber, rgb(0xD84820));
  s.setColour(kTint, rgb(0x0073EF));
  s.setColour(kBright, rgb(0xFFFFFF));
  s.setColour(kShade, rgb(0xBCBCBC));
  for (int b = 0; b < 8; ++b) {
    s.setColour(kBossMain + b, rgb(kCoreLooks[b].main));
    s.setColour(kBossDark + b, rgb(kCoreLooks[b].dark));
  }
  s.setColour(kMetal, rgb(0xA8B0C0));
  s.setColour(kMetalDark, rgb(0x303848));
  s.setColour(kEye, rgb(0xE82820));
  s.setColour(kGlow, rgb(0xF8F0A0));
  s.setColour(kSky, rgb(0x58E0F8));
  s.reserved = {kTint, kBright, kShade};
  const int portraits[8] = {0, 1, 2, 3, 4, 5, 8, 9};
  for (int b = 0; b < 8; ++b) portrait(s, portraits[b], b);
  for (int n : {10, 11, 12}) centre(s, n);
  for (int i = 0; i < 4; ++i) frameTile(s, 66 + i, 16 * i, 0);
  frameTile(s, 60, 0, 16);
  frameTile(s, 61, 0, 32);
  frameTile(s, 62, 48, 16);
  frameTile(s, 63, 48, 32);
  for (int i = 0; i < 3; ++i) frameTile(s, 70 + i, 16 * i, 48);
  frameTile(s, 73, 48, 48);
  // The highlight: gold bars over the frame's top edge above the portrait and over its
  // bottom edge below it, the whole width of the three tiles. The grid's backdrop stands 8
  // pixels left of the cursor, so only bars this wide reach the frame's right edge.
  for (int n : {12, 13, 14, 44, 45, 46}) {
    auto [x, y] = cell16(n);
    const int top = n < 40 ? 2 : 10;
    rect(s, x, y + top, 16, 4, kGold);
    rect(s, x, y + top, 16, 1, kWhite);
    rect(s, x, y + top + 3, 16, 1, kEmber);
  }
  // The backdrop pair, a rail behind each row of windows: 31 is its upper half, 47 its lower.
  {
    auto [x, y] = cell16(31);
    rect(s, x, y + 4, 16, 12, kShade);
    rect(s, x, y + 4, 16, 1, kBright);
    rect(s, x, y + 3, 16, 1, kEdge);
    rect(s, x + 3, y + 8, 2, 2, kTint);
    rect(s, x + 11, y + 8, 2, 2, kTint);
    s.set(x + 3, y + 8, kBright);
    s.set(x + 11, y + 8, kBright);
  }
  {
    auto [x, y] = cell16(47);
    rect(s, x, y, 16, 12, kShade);
    for (int k = 0; k < 16; ++k) s.set(x + k, y + 2 + (k % 8 < 4 ? k % 4 : 3 - k % 4), kTint);
    rect(s, x, y + 11, 16, 1, kTint);
    rect(s, x, y + 12, 16, 1, kEdge);
  }
  return s;
}

}  // namespace art
