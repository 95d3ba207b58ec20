/*
 * Draws the generated sheets for bosses, the window frame, weapon icons, fortress marks and panels
 * out of simple shapes. Each function makes an indexed picture, sets its palette, and then paints
 * cells by entry number, with entry 0 as the clear colour. Boss figures, icons and panels take
 * their main colour from one shared table, so changing an entry there changes all three. Shapes
 * are painted back to front, because a later one covers an earlier one.
 */
#include "pack/pictures/draw.h"
#include "pack/pictures/sheets.h"

namespace art {

namespace {

// Must keep 16 entries: callers mask their index with 15, and the icon sheet walks the whole
// table.
const unsigned kBossColours[16] = {0xE8C020, 0x40C040, 0xA05020, 0x3060E0, 0x909098, 0x30C8D8,
                                   0xF07020, 0xD040D0, 0xC03030, 0x8060C0, 0x40A080, 0xC0A060,
                                   0x6080A0, 0xA04060, 0x60A0D0, 0xD0D0D0};

// Frame 1 lowers the body and head by one pixel while the feet stay down, and frame 2 stretches
// the arm forward. The remainder of boss by 4 picks the head piece, so bosses 0, 4, 8 and 12 share
// a shape and differ in colour. The figure is laid out for a 32 x 32 cell at (ox, oy).
void bossFigure(IndexedPicture& s, int ox, int oy, int boss, int frame) {
  int bob = frame == 1 ? 1 : 0;
  int horn = boss % 4;
  ellipse(s, ox + 16, oy + 19 + bob, 9, 8, 1);
  rect(s, ox + 9, oy + 26, 5, 6, 2);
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
  outline(s, ox, oy, 32, 32, 4);
}

}  // namespace

IndexedPicture bossSheet(int boss) {
  IndexedPicture s(256, 32);
  unsigned c = kBossColours[boss & 15];
  s.setColour(0, kClear);
  s.setColour(1, rgb(c));
  // Half the brightness of each channel in one shift; the mask drops the bit that slides over from
  // the neighbouring channel. 0xA05020 becomes 0x502810.
  s.setColour(2, rgb(((c >> 1) & 0x7F7F7F)));
  s.setColour(3, rgb(0xF8F0D8));
  s.setColour(4, rgb(0x101018));
  for (int f = 0; f < 3; ++f) bossFigure(s, f * 32, 0, boss, f);
  return s;
}

IndexedPicture frameSheet() {
  // 16 x 16 cells: the window frame pieces at the patterns the frame drawing uses, and a
  // boss portrait plate whose entries 7, 16 and 17 the boss introduction recolours.
  IndexedPicture s(256, 128);
  s.setColour(0, kClear);
  s.setColour(1, rgb(0x101018));
  s.setColour(2, rgb(0xF8F8F8));
  s.setColour(3, rgb(0x7888A8));
  s.setColour(4, rgb(0x384868));
  s.setColour(5, rgb(0xF8D048));
  s.setColour(7, rgb(0x2850B8));
  s.setColour(16, rgb(0x58A8F8));
  s.setColour(17, rgb(0xC8E8F8));
  s.reserved = {7, 16, 17};
  // Cell numbers run along rows of 16: cell 60 is column 12 of row 3, at (192, 48).
  auto cell = [&](int n) { return std::pair<int, int>{(n % 16) * 16, (n / 16) * 16}; };
  // Each side is a bar three pixels thick in entry 3 with a light line of entry 2 along its
  // middle. Top and left start at 6, bottom and right at 7, which makes opposite sides mirror
  // images within the 16-pixel cell.
  auto piece = [&](int n, bool top, bool bottom, bool left, bool right) {
    auto [x, y] = cell(n);
    if (top) rect(s, x, y + 6, 16, 3, 3), rect(s, x, y + 7, 16, 1, 2);
    if (bottom) rect(s, x, y + 7, 16, 3, 3), rect(s, x, y + 8, 16, 1, 2);
    if (left) rect(s, x + 6, y, 3, 16, 3), rect(s, x + 7, y, 1, 16, 2);
    if (right) rect(s, x + 7, y, 3, 16, 3), rect(s, x + 8, y, 1, 16, 2);
  };
  piece(66, true, false, false, false);
  for (int n : {67, 68, 69}) piece(n, true, false, false, false);
  for (int n : {60, 61}) piece(n, false, false, true, false);
  for (int n : {62, 63}) piece(n, false, false, false, true);
  for (int n : {70, 71, 72, 73}) piece(n, false, true, false, false);
  for (int n : {12, 13, 14, 44, 45, 46}) {
    auto [x, y] = cell(n);
    // Cells 12 to 14 get the bar on their top edge and 44 to 46 on their bottom edge: 13 + 3 = 16.
    rect(s, x, y + (n < 40 ? 0 : 13), 16, 3, 5);
  }
  // The portrait plate: concentric bands in the recoloured entries.
  for (int r = 30; r > 0; r -= 6) {
    // Radii 30 and 24 use entry 7, 18 and 12 use 16, and 6 uses 17. The largest goes first so that
    // the smaller ones stay visible.
    uint8_t band = r > 20 ? 7 : r > 10 ? 16 : 17;
    ellipse(s, 32, 96, r, r, band);
  }
  outline(s, 0, 64, 64, 64, 1);
  return s;
}

IndexedPicture iconSheet() {
  // Weapon icons in 16 x 16 cells: a plain set and a highlighted set for each weapon.
  IndexedPicture s(256, 32);
  s.setColour(0, kClear);
  s.setColour(1, rgb(0x101018));
  s.setColour(2, rgb(0xF8F8F8));
  // Weapon w owns entry 3 + w, so these fill entries 3 to 18; the cells below pick the same entry
  // from n % 16.
  for (int w = 0; w < 16; ++w) s.setColour(3 + w, rgb(kBossColours[w]));
  for (int n = 0; n < 32; ++n) {
    int x = (n % 16) * 16, y = (n / 16) * 16;
    uint8_t c = uint8_t(3 + (n % 16));
    ellipse(s, x + 8, y + 8, 6, 6, c);
    // The light square goes between the two discs: over the large one, under the small one. Only
    // cells 1 to 7 of the first row get it.
    if (n >= 1 && n <= 7) rect(s, x + 4, y + 4, 8, 8, 2);
    ellipse(s, x + 8, y + 8, 3, 3, c);
    outline(s, x, y, 16, 16, 1);
  }
  return s;
}

IndexedPicture fortressSheet(int map) {
  // 8 x 8 patterns on a 256-wide sheet: the path dots (patterns 512..575) and the fortress
  // marks the stage select draws at (28, 64) and (100, 64).
  IndexedPicture s(256, 144);
  s.setColour(0, kClear);
  s.setColour(1, rgb(0x101018));
  s.setColour(2, rgb(0xF8F8F8));
  // The map number changes nothing but this entry.
  s.setColour(3, rgb(map == 41 ? 0xF84830 : 0x30A0F8));
  s.setColour(4, rgb(0xF8D048));
  for (int n = 512; n < 576; ++n) {
    // With 32 patterns to a row, 512 lands at (0, 128) and 575 at (248, 136), which is why the
    // sheet is 144 high.
    int x = (n % 32) * 8, y = (n / 32) * 8;
    if (n % 4 == 2)
      ellipse(s, x + 3, y + 3, 2, 2, 4);
    else
      rect(s, x + 2, y + 2, 4, 4, 3);
    outline(s, x, y, 8, 8, 1);
  }
  for (int mx : {28, 100}) {
    rect(s, mx + 1, 65, 6, 6, 3);
    rect(s, mx + 3, 64, 2, 2, 4);
    outline(s, mx, 64, 8, 8, 1);
  }
  return s;
}

// The slot may be any picture number, since the mask folds it into the table: 22 takes colour 6.
IndexedPicture panelSheet(int slot) {
  // Framed panels for the screens that draw their own regions of these sheets.
  IndexedPicture s(256, 64);
  s.setColour(0, kClear);
  s.setColour(1, rgb(0x101018));
  s.setColour(2, rgb(0xF8F8F8));
  s.setColour(3, rgb(kBossColours[slot & 15]));
  s.setColour(4, rgb((kBossColours[slot & 15] >> 1) & 0x7F7F7F));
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
