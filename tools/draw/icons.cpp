/*
 * Builds a 256 x 32 sheet of 16 x 16 weapon icons, with the highlighted set in the upper row and
 * the plain set in the lower. A single drawing routine serves both: it paints in bright palette
 * entries, and the sheet builder moves those indexes up by a fixed offset to get the plain
 * version. The palette must therefore hold a darker shade at that same offset for each bright
 * entry except the edge. Two small functions map a weapon number to its cell in either set.
 */
#include <utility>

#include "draw/draw.h"
#include "draw/sheets.h"

namespace art {

namespace {

// Bright entries for the highlighted icons; the plain icons of the weapon grid use the same
// entries + kDim, a darker shade of each.
enum : uint8_t {
  // Index 0 is left for clear pixels. The order here must match kColours, which is indexed by
  // these values.
  kEdge = 1,
  kWhite,
  kPale,
  kGrey,
  kDarkGrey,
  kBlue,
  kSky,
  kPurple,
  kPink,
  kGreen,
  kDeepGreen,
  kRed,
  kOrange,
  kCream,
  kSalmon,
  kBlush,
  kBrown,
  kGold,
  kBrightCount
};
// Places the shades straight after the bright entries: kWhite is 2 and its shade 19, kGold is 18
// and its shade 35. The edge has no shade, which is why 2 is subtracted and not 1.
constexpr uint8_t kDim = kBrightCount - 2;

const unsigned kColours[kBrightCount] = {0,        0x10101C, 0xF8F8F8, 0xC0C8D0, 0x8890A8,
                                         0x404858, 0x0073EF, 0x3FBFFF, 0xBF00BF, 0xF890F8,
                                         0x83D313, 0x3C8C10, 0xDB2B00, 0xFF9B3B, 0xFFE7A3,
                                         0xFF7763, 0xFFBFB3, 0x8B7300, 0xE8C040};

enum class Icon {
  Arm,
  Seeker,
  Flash,
  Guard,
  Storm,
  Coil,
  Timer,
  Tide,
  Orb,
  Board,
  Ring,
  Wire,
  Scrap,
  Float
};

// One weapon's picture inside a 16 x 16 cell at (x, y), lit from the top left.
void drawIcon(IndexedPicture& s, int x, int y, Icon icon) {
  // Each case paints only the body and leaves the dark edge to the outline call at the end. The
  // cell must be blank beforehand, since leftover pixels would show and be outlined too.
  switch (icon) {
    case Icon::Arm:
      rect(s, x + 2, y + 5, 9, 6, kBlue);
      rect(s, x + 3, y + 5, 7, 2, kSky);
      rect(s, x + 11, y + 6, 3, 4, kGrey);
      s.set(x + 13, y + 7, kDarkGrey);
      s.set(x + 13, y + 8, kDarkGrey);
      break;
    case Icon::Seeker:
      // Seven overlapping squares, each one pixel right and up from the last, form a diagonal
      // body. The white tip at (10, 3) sits where an eighth step would fall.
      for (int k = 0; k < 7; ++k) rect(s, x + 3 + k, y + 10 - k, 3, 3, kBlue);
      rect(s, x + 10, y + 3, 3, 3, kWhite);
      rect(s, x + 2, y + 9, 2, 4, kSky);
      rect(s, x + 5, y + 12, 3, 2, kSky);
      s.set(x + 5, y + 8, kSky);
      break;
    case Icon::Flash:
      for (int k = -6; k <= 6; ++k) {
        s.set(x + 8 + k, y + 8, kPurple);
        s.set(x + 8, y + 8 + k, kPurple);
      }
      for (int k = -4; k <= 4; ++k) {
        s.set(x + 8 + k, y + 8 + k, kPink);
        s.set(x + 8 + k, y + 8 - k, kPink);
      }
      ellipse(s, x + 8, y + 8, 2, 2, kWhite);
      break;
    case Icon::Guard:
      rect(s, x + 3, y + 2, 10, 7, kSky);
      // The rows below the shield narrow by two pixels each, 8, 6, 4, 2 and then 0, so the point
      // ends at y + 12.
      for (int k = 0; k < 5; ++k) rect(s, x + 4 + k, y + 9 + k, 8 - 2 * k, 1, kSky);
      rect(s, x + 7, y + 3, 2, 9, kBlue);
      rect(s, x + 4, y + 3, 2, 4, kWhite);
      break;
    case Icon::Storm:
      for (int k = 0; k < 5; ++k) {
        int w = 12 - 2 * k;
        // Layers narrow from 12 to 4 pixels, and odd ones shift one pixel further right: they
        // start at x + 2, 4, 4, 6 and 6, which gives the funnel its sway.
        rect(s, x + 2 + k + (k % 2), y + 2 + 2 * k, w, 2, k % 2 ? kDeepGreen : kGreen);
      }
      rect(s, x + 7, y + 12, 2, 2, kDeepGreen);
      s.set(x + 3, y + 2, kCream);
      break;
    case Icon::Coil:
      for (int k = 0; k < 4; ++k) {
        rect(s, x + 3, y + 3 + 3 * k, 10, 2, k % 2 ? kRed : kOrange);
        s.set(x + 4, y + 3 + 3 * k, kCream);
      }
      rect(s, x + 3, y + 13, 10, 1, kDarkGrey);
      break;
    case Icon::Timer:
      ellipse(s, x + 8, y + 8, 6, 6, kGrey);
      ellipse(s, x + 8, y + 8, 5, 5, kPale);
      line(s, x + 8, y + 8, x + 8, y + 4, kEdge);
      line(s, x + 8, y + 8, x + 11, y + 9, kEdge);
      rect(s, x + 7, y + 1, 3, 1, kGrey);
      s.set(x + 5, y + 5, kWhite);
      break;
    case Icon::Tide:
      ellipse(s, x + 8, y + 9, 6, 4, kRed);
      ellipse(s, x + 8, y + 6, 3, 3, kSky);
      s.set(x + 7, y + 5, kWhite);
      rect(s, x + 3, y + 8, 10, 1, kOrange);
      for (int k = 0; k < 3; ++k) s.set(x + 4 + 4 * k, y + 13, kDarkGrey);
      break;
    case Icon::Orb:
      ellipse(s, x + 8, y + 8, 6, 6, kSalmon);
      ellipse(s, x + 7, y + 7, 3, 3, kBlush);
      rect(s, x + 5, y + 5, 2, 2, kWhite);
      break;
    case Icon::Board:
      rect(s, x + 2, y + 8, 12, 3, kRed);
      rect(s, x + 3, y + 8, 10, 1, kOrange);
      rect(s, x + 11, y + 6, 3, 2, kRed);
      rect(s, x + 4, y + 11, 2, 2, kDarkGrey);
      rect(s, x + 10, y + 11, 2, 2, kDarkGrey);
      rect(s, x, y + 9, 2, 1, kCream);
      break;
    case Icon::Ring:
      ellipse(s, x + 8, y + 8, 6, 6, kGold);
      // Index 0 punches the hole back to clear, so the final outline also runs round the inside of
      // the ring.
      ellipse(s, x + 8, y + 8, 3, 3, 0);
      // Turns the lower right of the band brown. Testing for kGold leaves the hole and the
      // surroundings alone; (12, 12) sums to 24 and is darkened, (8, 2) sums to 10 and stays gold.
      for (int k = 0; k < 16; ++k)
        for (int j = 0; j < 16; ++j)
          if (s.at(x + k, y + j) == kGold && k + j > 18) s.set(x + k, y + j, kBrown);
      s.set(x + 5, y + 4, kCream);
      break;
    case Icon::Wire:
      line(s, x + 2, y + 13, x + 9, y + 6, kGrey);
      rect(s, x + 9, y + 2, 2, 6, kRed);
      rect(s, x + 11, y + 2, 3, 2, kRed);
      rect(s, x + 12, y + 4, 2, 3, kOrange);
      s.set(x + 9, y + 2, kCream);
      break;
    case Icon::Scrap:
      ellipse(s, x + 8, y + 8, 5, 5, kGrey);
      for (auto [tx, ty] : {std::pair{7, 1}, {7, 13}, {1, 7}, {13, 7}, {3, 3}, {11, 11}})
        rect(s, x + tx, y + ty, 2, 2, kGrey);
      ellipse(s, x + 8, y + 8, 2, 2, kDarkGrey);
      s.set(x + 6, y + 5, kPale);
      break;
    case Icon::Float:
      ellipse(s, x + 8, y + 6, 5, 5, kRed);
      rect(s, x + 7, y + 11, 2, 1, kOrange);
      line(s, x + 8, y + 12, x + 7, y + 14, kGrey);
      rect(s, x + 5, y + 3, 2, 2, kWhite);
      break;
  }
  outline(s, x, y, 16, 16, kEdge);
}

// The weapon grid's pattern numbers: highlighted icons 1..14 and plain icons 17..30, by
// weapon (weapon 12's plain icon is pattern 23, which the grid also reads for weapon 1).
const Icon kByWeapon[14] = {Icon::Arm,  Icon::Seeker, Icon::Flash, Icon::Guard, Icon::Storm,
                            Icon::Coil, Icon::Timer,  Icon::Tide,  Icon::Orb,   Icon::Board,
                            Icon::Ring, Icon::Wire,   Icon::Scrap, Icon::Float};

// Even weapons take patterns 1 to 7 and odd ones 8 to 14: weapon 4 gives 3 and weapon 5 gives 10.
// The plain mapping below sends weapon 3 to 24, weapon 5 to 26 and weapon 13 to 30.
int highlightedPattern(int w) { return w % 2 == 0 ? 1 + w / 2 : 8 + w / 2; }

// Odd weapons skip pattern 25: weapon 5 has no plain icon in the grid (26 holds one anyway).
int plainPattern(int w) { return w % 2 == 0 ? 17 + w / 2 : (w < 5 ? 23 : 24) + w / 2; }

}  // namespace

IndexedPicture iconSheet() {
  IndexedPicture s(256, 32);
  s.setColour(0, kClear);
  for (int e = 1; e < kBrightCount; ++e) {
    s.setColour(e, rgb(kColours[e]));
    // The plain shade: the colour at 55 %, a little towards grey, so it reads as "not
    // chosen" next to the highlighted one.
    Rgba c = rgb(kColours[e]);
    // Each channel becomes 45 % of itself plus 10 % of the mean. For kRed, 219, 43, 0 has mean 87
    // and turns into 107, 28, 8. Alpha is not touched.
    int grey = (c[0] + c[1] + c[2]) / 3;
    for (int i = 0; i < 3; ++i) c[size_t(i)] = uint8_t((c[size_t(i)] * 45 + grey * 10) / 100);
    // The edge is skipped because both sets share it, and its shifted index, 18, is kGold.
    if (e > kEdge) s.setColour(e + kDim, c);
  }
  // Plain icons first and the weapon 1 icon last, so the shared pattern 23 shows weapon 1.
  for (int w = 13; w >= 0; --w) {
    int n = plainPattern(w);
    // Drawing goes to a scratch cell because the indexes must be shifted on the way to the sheet.
    // The copy includes clear pixels, so weapon 1 fully replaces weapon 12's icon in cell 23 and
    // no remnant shows through.
    IndexedPicture icon(16, 16);
    drawIcon(icon, 0, 0, kByWeapon[w]);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        uint8_t v = icon.at(x, y);
        // Clear and edge pixels keep their index; the others move to their shade. Pattern 23 lands
        // at column 7 of the lower row, pixel (112, 16).
        s.set((n % 16) * 16 + x, (n / 16) * 16 + y, v > kEdge ? uint8_t(v + kDim) : v);
      }
  }
  for (int w = 0; w < 14; ++w) {
    int n = highlightedPattern(w);
    // These can be drawn straight onto the sheet: patterns 1 to 14 are distinct and lie in the
    // upper row, which the plain icons never touch.
    drawIcon(s, (n % 16) * 16, (n / 16) * 16, kByWeapon[w]);
  }
  return s;
}

}  // namespace art
