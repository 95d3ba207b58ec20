/*
 * Paints one stage's 14 background tiles, 16 x 16 each, in a single row. The shapes are the same
 * for every stage; a theme table supplies most colours, while the stage number also varies the
 * noise and one line of the ground. tileSheet loads the palette and then draws the tiles from left
 * to right. That order matters, because some tiles paint past their right edge and rely on the
 * next one to cover it.
 */
#include "draw/draw.h"
#include "draw/sheets.h"

namespace art {

namespace {

// Palette entries, counted from 0. Entry 0 is an opaque dark colour here, not a clear one as in
// the player and boss sheets, so these tiles have no transparent pixels.
enum : uint8_t {
  kEdge = 0,
  kSky1,
  kSky2,
  kSky3,
  kGroundDark,
  kGroundMid,
  kGroundLight,
  kWallDark,
  kWallLight,
  kWindow,
  kLadderDark,
  kLadderLight,
  kSpikeLight,
  kSpikeDark,
  kCrateDark,
  kCrateLight,
  kMetalDark,
  kMetalLight
};

// The rows of kThemes are filled by position, so a field moved or added here means changing all 16
// rows. Ladder, spike, crate and edge colours are the same for every stage and are set in
// tileSheet.
struct Theme {
  unsigned sky, wallDark, wallLight, window, groundDark, groundMid, groundLight, metalDark,
      metalLight;
};

// One look per stage: the eight boss stages, then the two fortresses' four stages each.
const Theme kThemes[16] = {
    {0x182848, 0x283858, 0x344868, 0xF8E070, 0x5A3818, 0x8A5A28, 0x58C040, 0x505868, 0x9098A8},
    {0x102818, 0x1C3C24, 0x285030, 0xB8F870, 0x304018, 0x506828, 0x90D050, 0x485848, 0x88A088},
    {0x381810, 0x502418, 0x683020, 0xF8A040, 0x603010, 0x985020, 0xE8A040, 0x584038, 0xA08070},
    {0x082030, 0x103448, 0x184860, 0x80E8F8, 0x204858, 0x307088, 0x70C8E0, 0x405868, 0x88A8C0},
    {0x202020, 0x303030, 0x404040, 0xF8F8A0, 0x404048, 0x686870, 0xA8A8B0, 0x585860, 0xB0B0B8},
    {0x001830, 0x002848, 0x003860, 0x60F8F8, 0x183858, 0x285880, 0x58A8D8, 0x306080, 0x70B0D0},
    {0x301008, 0x481808, 0x602410, 0xF8C030, 0x581808, 0x903010, 0xF07020, 0x604030, 0xB08050},
    {0x200828, 0x341040, 0x481858, 0xF890F8, 0x402050, 0x683080, 0xC070D0, 0x583868, 0xA080B0},
    {0x101018, 0x202030, 0x303048, 0xF84848, 0x383048, 0x585070, 0x9890B0, 0x484858, 0x9898A8},
    {0x181010, 0x302020, 0x483030, 0xF87848, 0x483028, 0x705040, 0xB09080, 0x504040, 0xA09090},
    {0x101820, 0x202C38, 0x304050, 0x78F8A8, 0x283840, 0x405860, 0x80A0A8, 0x405058, 0x90A8B0},
    {0x180818, 0x281428, 0x382038, 0xF8E848, 0x382838, 0x584058, 0xA080A0, 0x503850, 0xA088A0},
    {0x081008, 0x142014, 0x203020, 0xE8F848, 0x203820, 0x385838, 0x70A070, 0x385038, 0x80A080},
    {0x100808, 0x281010, 0x401818, 0xF84040, 0x401010, 0x702020, 0xC04848, 0x603030, 0xA06060},
    {0x080818, 0x101030, 0x181848, 0x7878F8, 0x202048, 0x383878, 0x7070C0, 0x383868, 0x8080C0},
    {0x000000, 0x181818, 0x282828, 0xF8F8F8, 0x282830, 0x484858, 0x8888A0, 0x404050, 0x9090A8},
};

// Scales each channel by percent and stops at 255. At 300, 0x182848 becomes 72, 120, 216. A
// channel of 0 stays 0, so stage 15's black sky gives black at any percentage.
Rgba shade(unsigned c, int percent) {
  auto ch = [&](int shift) {
    int v = int((c >> shift) & 0xFF) * percent / 100;
    return uint8_t(v > 255 ? 255 : v);
  };
  return {ch(16), ch(8), ch(0), 255};
}

void wallTexture(IndexedPicture& s, int x, int y) {
  rect(s, x, y, 16, 16, kWallDark);
  for (int row = 0; row < 4; ++row) {
    // Odd courses shift by half a brick. Their second brick then covers columns 12 to 18, three of
    // them in the next tile, which paints its whole cell afterwards.
    int off = row % 2 ? 4 : 0;
    for (int b = 0; b < 2; ++b) rect(s, x + off + 8 * b, y + row * 4, 7, 3, kWallLight);
  }
}

// Every case fills its full cell before adding detail, which is what hides a neighbour's overhang.
// Numbers outside 0..13 draw nothing.
void tile(IndexedPicture& s, int n, int stage) {
  int x = (n % 16) * 16, y = (n / 16) * 16;
  switch (n) {
    case 0:  // shutter
      rect(s, x, y, 16, 16, kMetalDark);
      for (int i = 1; i < 16; i += 4) rect(s, x + i, y, 2, 16, kMetalLight);
      rect(s, x, y + 7, 16, 2, kEdge);
      break;
    case 1:  // open air with a few stars
      rect(s, x, y, 16, 16, kSky1);
      for (int yy = 0; yy < 16; ++yy)
        for (int xx = 0; xx < 16; ++xx)
          if (noise(xx + x, yy + y, stage) > 250) s.set(x + xx, y + yy, kSky3);
      break;
    case 2:
      wallTexture(s, x, y);
      break;
    case 3:
      wallTexture(s, x, y);
      rect(s, x + 3, y + 3, 10, 10, kEdge);
      rect(s, x + 4, y + 4, 8, 8, kWindow);
      rect(s, x + 4, y + 8, 8, 1, kEdge);
      rect(s, x + 8, y + 4, 1, 8, kEdge);
      break;
    case 4:  // ground surface
    case 5:  // ground fill
      rect(s, x, y, 16, 16, kGroundMid);
      // Adding n to the row makes the specks of tile 5 those of tile 4 moved up one row, so the
      // two tiles look related but not identical.
      for (int yy = 0; yy < 16; ++yy)
        for (int xx = 0; xx < 16; ++xx)
          if (noise(xx, yy + n, stage) > 200) s.set(x + xx, y + yy, kGroundDark);
      if (n == 4) {
        rect(s, x, y, 16, 3, kGroundLight);
        // Single pixels at every third column give the surface strip a ragged lower edge. The dark
        // line below it is on row 4 for even stages and row 5 for odd ones.
        for (int xx = 0; xx < 16; xx += 3) s.set(x + xx, y + 3, kGroundLight);
        rect(s, x, y + 4 + (stage % 2), 16, 1, kGroundDark);
      }
      break;
    case 6:
    case 7:  // wall faces
      rect(s, x, y, 16, 16, kGroundMid);
      // The light edge is on the right in tile 6 and on the left in tile 7, so the pair serves the
      // two sides of a block.
      rect(s, n == 6 ? x + 13 : x, y, 3, 16, kGroundLight);
      for (int yy = 2; yy < 16; yy += 5) rect(s, x + 4, y + yy, 8, 1, kGroundDark);
      break;
    case 8:
    case 9:  // ladder over the wall
      wallTexture(s, x, y);
      rect(s, x + 2, y, 2, 16, kLadderDark);
      rect(s, x + 12, y, 2, 16, kLadderDark);
      // Rungs start at rows 2, 6, 10 and 14, so the spacing of four carries on when ladder tiles
      // are stacked. Tile 8 adds a wider bar across the top, over the rails.
      for (int yy = 2; yy < 16; yy += 4) rect(s, x + 4, y + yy, 8, 2, kLadderLight);
      if (n == 8) rect(s, x + 1, y, 14, 2, kLadderLight);
      break;
    case 10:  // spikes
      rect(s, x, y, 16, 16, kSky1);
      for (int k = 0; k < 4; ++k)
        for (int h = 0; h < 12; ++h) {
          // The half width grows by one every three rows: one pixel wide at h = 0, seven at h =
          // 11. The spikes are only four apart, so their lower parts merge.
          int half = h / 3;
          rect(s, x + 4 * k + 2 - half, y + 4 + h, 2 * half + 1, 1,
               h < 6 ? kSpikeLight : kSpikeDark);
        }
      rect(s, x, y + 14, 16, 2, kMetalDark);
      break;
    case 11:  // crate
      rect(s, x, y, 16, 16, kCrateDark);
      rect(s, x + 1, y + 1, 14, 14, kCrateLight);
      line(s, x + 1, y + 1, x + 14, y + 14, kCrateDark);
      line(s, x + 14, y + 1, x + 1, y + 14, kCrateDark);
      // Drawn last so that it replaces the crate's top border, including any ends of the cross on
      // that row.
      rect(s, x, y, 16, 1, kEdge);
      break;
    case 12:  // girder
      rect(s, x, y, 16, 16, kMetalDark);
      rect(s, x, y, 16, 3, kMetalLight);
      rect(s, x, y + 13, 16, 3, kMetalLight);
      // The two braces meet at the middle under the top flange and end on the bottom one, so
      // girders placed side by side show a continuous zigzag.
      line(s, x, y + 13, x + 7, y + 3, kMetalLight);
      line(s, x + 8, y + 3, x + 15, y + 13, kMetalLight);
      break;
    case 13:  // riveted metal
      rect(s, x, y, 16, 16, kMetalLight);
      // This fill reaches column and row 15, and the next one stops at 14. What remains is a dark
      // line on the right and bottom only, which makes the plate look raised.
      rect(s, x + 1, y + 1, 15, 15, kMetalDark);
      rect(s, x + 1, y + 1, 14, 14, kMetalLight);
      for (int k : {3, 12})
        for (int j : {3, 12}) s.set(x + k, y + j, kMetalDark);
      break;
    default:
      break;
  }
}

}  // namespace

IndexedPicture tileSheet(int stage) {
  // Only this lookup is masked. Stage 17 takes the colours of theme 1, but the tiles still receive
  // 17 for their noise.
  const Theme& t = kThemes[stage & 15];
  IndexedPicture s(256, 16);
  s.setColour(kEdge, rgb(0x101018));
  s.setColour(kSky1, rgb(t.sky));
  s.setColour(kSky2, shade(t.sky, 130));
  s.setColour(kSky3, shade(t.sky, 300));
  s.setColour(kGroundDark, rgb(t.groundDark));
  s.setColour(kGroundMid, rgb(t.groundMid));
  s.setColour(kGroundLight, rgb(t.groundLight));
  s.setColour(kWallDark, rgb(t.wallDark));
  s.setColour(kWallLight, rgb(t.wallLight));
  s.setColour(kWindow, rgb(t.window));
  s.setColour(kLadderDark, rgb(0x584020));
  s.setColour(kLadderLight, rgb(0xD8A850));
  s.setColour(kSpikeLight, rgb(0xE0E8F0));
  s.setColour(kSpikeDark, rgb(0x8088A0));
  s.setColour(kCrateDark, rgb(0x603818));
  s.setColour(kCrateLight, rgb(0xB07838));
  s.setColour(kMetalDark, rgb(t.metalDark));
  s.setColour(kMetalLight, rgb(t.metalLight));
  // Only tiles 4 to 7 use the ground entries, so recolouring these three leaves walls, ladders and
  // metal as they are.
  s.reserved = {kGroundDark, kGroundMid, kGroundLight};
  for (int n = 0; n < 14; ++n) tile(s, n, stage);
  return s;
}

}  // namespace art
