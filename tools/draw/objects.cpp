/*
 * Paints shots, effects, items, enemies, a balloon and a wire at fixed pixel positions on one 160
 * x 192 sheet. The round helpers take a centre and add no edge, while the others take a cell's top
 * left corner and finish with their own outline. Moving a figure therefore means moving its
 * outline box as well.
 */
#include "draw/draw.h"
#include "draw/sheets.h"

namespace art {

namespace {

// The order must match the `colours` table in objectSheet; index 0 stays clear.
enum : uint8_t {
  kEdge = 1,
  kWhite,
  kYellow,
  kOrange,
  kRed,
  kDarkRed,
  kGreen,
  kDarkGreen,
  kBlue,
  kLightBlue,
  kGrey,
  kDarkGrey,
  kPurple,
  kPink,
  kBrown
};

// The highlight scales with the radius in whole pixels: r = 10 gives an inner radius of 5 set 3
// pixels up and left, r = 3 gives 1 and 1. The disc spans 2r + 1 pixels.
void pellet(IndexedPicture& s, int x, int y, int r, uint8_t outer, uint8_t inner) {
  ellipse(s, x, y, r, r, outer);
  ellipse(s, x - r / 3, y - r / 3, r / 2, r / 2, inner);
}

// Eight rays go out from the centre, the diagonal ones reaching `r` on both axes. The core goes on
// top to cover where they meet. At r = 7 around (120, 8) the blast covers x 113 to 127 and so
// stays inside its 16-pixel cell.
void blast(IndexedPicture& s, int x, int y, int r) {
  for (int k = 0; k < 8; ++k) {
    static const int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1}, dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    line(s, x, y, x + dx[k] * r, y + dy[k] * r, kYellow);
  }
  ellipse(s, x, y, r / 2, r / 2, kOrange);
  ellipse(s, x, y, r / 4, r / 4, kWhite);
}

// The body is inset by one pixel to leave room for the outline, whose corners stay clear because
// diagonal neighbours do not count.
void capsule(IndexedPicture& s, int x, int y, int w, int h, uint8_t body, uint8_t band) {
  rect(s, x + 1, y + 1, w - 2, h - 2, body);
  rect(s, x + 1, y + h / 2 - 1, w - 2, 2, band);
  s.set(x + 2, y + 2, kWhite);
  outline(s, x, y, w, h, kEdge);
}

// `step` moves the feet towards each other: they start at x + 3 and x + 10 for 0, at x + 4 and x +
// 9 for 1.
void walker(IndexedPicture& s, int x, int y, int step) {
  ellipse(s, x + 8, y + 8, 6, 5, kRed);
  rect(s, x + 3, y + 8, 10, 4, kDarkRed);
  rect(s, x + 3 + step, y + 12, 3, 3, kDarkGrey);
  rect(s, x + 10 - step, y + 12, 3, 3, kDarkGrey);
  rect(s, x + 4, y + 6, 3, 3, kWhite);
  s.set(x + 4, y + 7, kEdge);
  outline(s, x, y, 16, 16, kEdge);
}

void flyer(IndexedPicture& s, int x, int y, bool up) {
  ellipse(s, x + 8, y + 9, 5, 4, kPurple);
  rect(s, x + 1, y + (up ? 3 : 8), 5, 2, kPink);
  rect(s, x + 10, y + (up ? 3 : 8), 5, 2, kPink);
  rect(s, x + 5, y + 8, 2, 2, kYellow);
  outline(s, x, y, 16, 16, kEdge);
}

// The barrel starts at the cell's left border, so no edge can be drawn at its muzzle. Firing only
// lights the muzzle's middle pixel.
void turret(IndexedPicture& s, int x, int y, bool firing) {
  rect(s, x + 2, y + 9, 12, 6, kDarkGreen);
  ellipse(s, x + 8, y + 8, 5, 4, kGreen);
  rect(s, x, y + 7, 5, 3, kGrey);
  if (firing) s.set(x, y + 8, kYellow);
  outline(s, x, y, 16, 16, kEdge);
}

}  // namespace

IndexedPicture objectSheet() {
  // Slot 3 is addressed as a 160-pixel-wide sheet by the program's pattern drawing.
  IndexedPicture s(160, 192);
  const unsigned colours[16] = {0,        0x101020, 0xF8F8F8, 0xF8E040, 0xF89830, 0xE83828,
                                0x982018, 0x48D048, 0x207828, 0x2860E8, 0x78C8F8, 0xA0A0B0,
                                0x505060, 0xA050D8, 0xF888C8, 0x906038};
  s.setColour(0, kClear);
  for (int i = 1; i < 16; ++i) s.setColour(i, rgb(colours[i]));
  // Row 0: shots and effects.
  pellet(s, 3, 3, 3, kYellow, kWhite);
  pellet(s, 11, 3, 3, kLightBlue, kWhite);
  pellet(s, 24, 8, 6, kYellow, kWhite);
  // Each box encloses just one shot, so every shot can have its own edge colour; the two small
  // pellets to the left get none.
  outline(s, 16, 0, 16, 16, kOrange);
  pellet(s, 44, 12, 10, kLightBlue, kWhite);
  outline(s, 32, 0, 24, 24, kBlue);
  pellet(s, 72, 8, 6, kPurple, kPink);
  pellet(s, 72, 24, 7, kPink, kWhite);
  blast(s, 88, 8, 4);
  blast(s, 104, 8, 6);
  blast(s, 120, 8, 7);
  rect(s, 128, 4, 24, 6, kGrey);
  rect(s, 130, 10, 4, 5, kRed);
  rect(s, 146, 10, 4, 5, kRed);
  // The bar fills the full 24 pixels of the box, so the edge appears above and below it but not at
  // its ends.
  outline(s, 128, 0, 24, 16, kEdge);
  // Row 32: items.
  for (int k = 0; k < 2; ++k) {
    // Both passes draw the same items in a second colour, stacked below the first: large ones 16
    // pixels apart, small ones 8.
    capsule(s, 0, 32 + 16 * k, 16, 16, k ? kPink : kRed, kWhite);
    capsule(s, 16, 32 + 8 * k, 8, 8, k ? kPink : kRed, kWhite);
    capsule(s, 32, 32 + 16 * k, 16, 16, k ? kLightBlue : kBlue, kWhite);
    capsule(s, 48, 32 + 8 * k, 8, 8, k ? kLightBlue : kBlue, kWhite);
  }
  capsule(s, 64, 32, 16, 16, kYellow, kOrange);
  ellipse(s, 88, 40, 6, 6, kLightBlue);
  rect(s, 86, 39, 5, 4, kWhite);
  outline(s, 80, 32, 16, 16, kEdge);
  capsule(s, 96, 32, 16, 16, kGreen, kYellow);
  capsule(s, 112, 32, 16, 16, kPurple, kYellow);
  // Row 64: enemies.
  walker(s, 0, 64, 0);
  walker(s, 16, 64, 1);
  flyer(s, 32, 64, true);
  flyer(s, 48, 64, false);
  turret(s, 64, 64, false);
  turret(s, 80, 64, true);
  pellet(s, 99, 67, 3, kOrange, kYellow);
  // Row 160: balloon and wire.
  ellipse(s, 8, 167, 6, 6, kRed);
  line(s, 8, 173, 8, 175, kWhite);
  s.set(5, 164, kWhite);
  outline(s, 0, 160, 16, 16, kEdge);
  // The wire lies outside the balloon's outline box and so keeps no dark edge.
  rect(s, 19, 160, 2, 16, kGrey);
  rect(s, 18, 160, 4, 3, kYellow);
  return s;
}

}  // namespace art
