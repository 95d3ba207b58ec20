#include <cstring>

#include "draw/draw.h"
#include "draw/sheets.h"

namespace art {

namespace {

// Entries 1 and 2 are swapped per weapon: 1 is the armour, 2 the lighter suit under it, in
// that order of shade for every weapon. Everything else keeps its colour.
enum : uint8_t {
  kArmour = 1,
  kSuit = 2,
  kSkin = 3,
  kEdge = 4,
  kWhite = 5,
  kMetal = 6,
  kSkinShade = 7,
  kMetalDark = 8,
  kVisor = 9,
  kSpark = 10
};

// By entry; the armour and suit are the weapon 0 colours.
const unsigned kColours[kSpark + 1] = {0,        0x0073EF, 0x00EBDB, 0xF8C8A0, 0x10101C, 0xF8F8F8,
                                       0x8890A8, 0xC88860, 0x404858, 0x58E0F8, 0xF8D030};

// Parts are drawn as text, facing right, light from the top left: '.' leaves the pixel alone,
// 'k' outline, 'a' armour, 'c' suit, 's' skin, 'S' skin shade, 'w' white, 'm' metal,
// 'M' dark metal, 'v' visor glass, 'y' spark yellow.
uint8_t entryOf(char ch) {
  switch (ch) {
    case 'k':
      return kEdge;
    case 'a':
      return kArmour;
    case 'c':
      return kSuit;
    case 's':
      return kSkin;
    case 'S':
      return kSkinShade;
    case 'w':
      return kWhite;
    case 'm':
      return kMetal;
    case 'M':
      return kMetalDark;
    case 'v':
      return kVisor;
    case 'y':
      return kSpark;
    default:
      return 0;
  }
}

struct Part {
  const char* const* rows;
  int height;
};

template <int N>
constexpr Part part(const char* const (&rows)[N]) {
  return {rows, N};
}

// Draws pixels given by `at(x, y)` (0 = none) over a w x h box at (x, y) with their own
// outline ring, so a part in front stays readable against the one behind it.
template <typename At>
void stampPixels(IndexedPicture& s, int x, int y, int w, int h, At at) {
  for (int cy = -1; cy <= h; ++cy)
    for (int cx = -1; cx <= w; ++cx) {
      uint8_t v = at(cx, cy);
      if (v != 0) {
        s.set(x + cx, y + cy, v);
      } else if (at(cx - 1, cy) || at(cx + 1, cy) || at(cx, cy - 1) || at(cx, cy + 1)) {
        s.set(x + cx, y + cy, kEdge);
      }
    }
}

// A text part drawn over what is there, without a ring of its own.
void paint(IndexedPicture& s, int x, int y, Part p) {
  for (int r = 0; r < p.height; ++r)
    for (int c = 0; p.rows[r][c] != 0; ++c)
      if (uint8_t v = entryOf(p.rows[r][c])) s.set(x + c, y + r, v);
}

// A text part; `mirror` draws it facing left.
void stamp(IndexedPicture& s, int x, int y, Part p, bool mirror = false) {
  int w = 0;
  for (int r = 0; r < p.height; ++r) w = std::max(w, int(std::strlen(p.rows[r])));
  stampPixels(s, x, y, w, p.height, [&](int cx, int cy) -> uint8_t {
    if (cy < 0 || cy >= p.height || cx < 0) return 0;
    const char* row = p.rows[cy];
    if (cx >= int(std::strlen(row))) return 0;
    return entryOf(row[mirror ? std::strlen(row) - 1 - size_t(cx) : size_t(cx)]);
  });
}

const char* const kHead[] = {
    "....aaaa....",  //
    "..aacccaaa..",  //
    ".acwccccaaa.",  //
    ".accccccaaaa",  //
    "acccccaaaaaa",  //
    "accccakkkkkk",  //
    "acccakvvwvvk",  //
    "aaaaakvvvvkk",  //
    "aaaaaksssssk",  //
    ".aaaakssSsS.",  //
    "..aaa.kSSS..",  //
};

// Faces painted over the helmet's rows 6 to 9: eyes shut, and a grimace when hurt.
const char* const kFaceBlink[] = {
    "acccakvvvvvk",  //
    "aaaaakkkkkkk",  //
};

const char* const kFaceHurt[] = {
    "acccakvkvkvk",  //
    "aaaaakvvvvkk",  //
    "aaaaaksSSssk",  //
    ".aaaakskkSS.",  //
};

// The back of the helmet, seen on a ladder.
const char* const kHeadBack[] = {
    "....aaaa....",  //
    "..aacccaaa..",  //
    ".acwcccaaaa.",  //
    ".acccccaaaaa",  //
    "accccccaaaaa",  //
    "acccccaaaaaa",  //
    "accccaaaaaaa",  //
    "aaaaaaaaaaaa",  //
    "aaaaaaaaaaaa",  //
    ".aaaaaaaaaa.",  //
    "..aaaaaaaa..",  //
};

const char* const kTorso[] = {
    ".ccccccca.",  //
    "cwccccccaa",  //
    "cccccccaaa",  //
    "accccaaaaa",  //
    "mmmmmmmmmM",  //
    ".aaaaaaaa.",  //
};

const char* const kTorsoBack[] = {
    ".aaaaaaaa.",  //
    "acccaaaaaa",  //
    "accaaaaaaa",  //
    "aaaaaaaaaa",  //
    "mmmmmmmmmM",  //
    ".aaaaaaaa.",  //
};

const char* const kArmDown[] = {
    "cca",  //
    "cca",  //
    "caa",  //
    "aaa",  //
    "aaa",  //
    "mmM",  //
};

const char* const kArmBack[] = {
    "aaa",  //
    "aaa",  //
    "aaa",  //
    "aaa",  //
    "aMM",  //
};

// The arm cannon held forward; the shoulder joins the torso's front edge.
const char* const kCannon[] = {
    "ccaaaaaaa.",  //
    "caaaaaaaaM",  //
    "aaaaaaaamM",  //
    ".aaaaaaaM.",  //
};

const char* const kArmUp[] = {
    ".mm",  //
    "aaa",  //
    "aaa",  //
    "caa",  //
    "cca",  //
    "cca",  //
    "cca",  //
};

const char* const kBoot[] = {
    "aaaa..",  //
    "caaaaa",  //
    "Mmmmmm",  //
};

const char* const kBootLifted[] = {
    ".aaa..",  //
    "caaaaa",  //
    "Mmmmm.",  //
};

// A body part placed at (x, y) of the cell.
struct Place {
  Part part;
  int x = 0, y = 0;
};

enum class Legs { Stand, Step, Stride, Wide, Pass, Air, Climb, Slide, Hurt, Hang };
enum class Arm { Down, Cannon, Up, Hurt, Climb, Hang };

struct Pose {
  Legs legs = Legs::Stand;
  Arm arm = Arm::Down;
  int bob = 0;  // the whole upper body lower by this much (walk cycle)
  bool blink = false;
  bool back = false;  // seen from behind, on a ladder
  bool altHand = false;
};

Pose poseFor(int frame) {
  Pose p;
  switch (frame) {
    case 1:
      p.legs = Legs::Stride;
      p.bob = 1;
      break;
    case 2:
      p.legs = Legs::Wide;
      break;
    case 3:
      p.legs = Legs::Pass;
      p.bob = 1;
      break;
    case 4:
      p.arm = Arm::Cannon;
      break;
    case 5:
      p.legs = Legs::Stride;
      p.bob = 1;
      p.arm = Arm::Cannon;
      break;
    case 6:
      p.legs = Legs::Slide;
      break;
    case 7:
      p.legs = Legs::Pass;
      p.bob = 1;
      p.arm = Arm::Cannon;
      break;
    case 8:
      p.legs = Legs::Wide;
      p.arm = Arm::Cannon;
      break;
    case 9:
    case 24:
      p.legs = Legs::Air;
      p.arm = Arm::Up;
      break;
    case 10:
      p.legs = Legs::Air;
      p.arm = Arm::Cannon;
      break;
    case 11:
      p.legs = Legs::Climb;
      p.arm = Arm::Climb;
      p.back = true;
      break;
    case 57:
      p.legs = Legs::Climb;
      p.arm = Arm::Climb;
      p.back = true;
      p.altHand = true;
      break;
    case 12:
      p.legs = Legs::Climb;
      p.arm = Arm::Cannon;
      break;
    case 18:
      p.legs = Legs::Climb;
      p.arm = Arm::Up;
      break;
    case 13:
      p.legs = Legs::Hurt;
      p.arm = Arm::Hurt;
      break;
    case 14:
      p.blink = true;
      break;
    case 15:
      p.legs = Legs::Step;
      break;
    case 16:
      p.arm = Arm::Up;
      break;
    case 17:
      p.legs = Legs::Air;
      p.arm = Arm::Up;
      break;
    case 19:
      p.legs = Legs::Hang;
      p.arm = Arm::Hang;
      break;
    case 20:
      p.legs = Legs::Hang;
      p.arm = Arm::Cannon;
      break;
    case 23:
      p.legs = Legs::Air;
      p.arm = Arm::Hang;
      break;
    default:
      break;
  }
  return p;
}

// The frames the game draws; the cells of the others hold the icons and vehicles below.
bool isFigure(int frame) { return frame <= 20 || frame == 23 || frame == 24 || frame == 57; }

// Hips at row 16; a boot's sole is on row 23 when standing. The leg slants from the hip at
// column x to the ankle above the boot, 3 pixels wide, lit on its left.
void legTo(IndexedPicture& s, int ox, int oy, int x, int top, int bootX, int bootY, bool lifted,
           bool backwards = false) {
  int ankle = bootX + (backwards ? 3 : 1), length = bootY - top + 1;
  stampPixels(s, ox, oy, 32, 32, [&](int cx, int cy) -> uint8_t {
    int r = cy - top;
    if (r < 0 || r >= length) return 0;
    int left = x + (ankle - x) * r / std::max(length - 1, 1);
    if (cx < left || cx > left + 2) return 0;
    return cx == left && r < length - 2 ? kSuit : kArmour;
  });
  stamp(s, ox + bootX, oy + bootY, lifted ? part(kBootLifted) : part(kBoot), backwards);
}

void legsFor(IndexedPicture& s, int ox, int oy, Legs legs) {
  auto leg = [&](int x, int top, int bootX, int bootY, bool lifted) {
    legTo(s, ox, oy, x, top, bootX, bootY, lifted);
  };
  switch (legs) {
    case Legs::Stand:
      leg(11, 17, 10, 21, false);
      leg(17, 17, 17, 21, false);
      break;
    case Legs::Step:
      leg(11, 17, 10, 21, false);
      leg(18, 17, 18, 21, false);
      break;
    case Legs::Stride:
      leg(10, 17, 8, 21, false);
      leg(18, 17, 19, 21, false);
      break;
    case Legs::Wide:
      leg(9, 17, 6, 20, true);
      leg(19, 17, 21, 21, false);
      break;
    case Legs::Pass:
      leg(12, 16, 11, 19, true);
      leg(16, 17, 16, 21, false);
      break;
    case Legs::Air:
      leg(11, 17, 9, 20, true);
      leg(18, 16, 19, 18, true);
      break;
    case Legs::Climb:
      leg(11, 17, 10, 21, false);
      leg(17, 16, 17, 18, true);
      break;
    case Legs::Slide:
      break;
    case Legs::Hurt:
      leg(10, 17, 7, 20, true);
      leg(18, 17, 20, 21, false);
      break;
    case Legs::Hang:
      leg(12, 17, 11, 21, true);
      leg(16, 17, 16, 21, true);
      break;
  }
}

void figure(IndexedPicture& s, int ox, int oy, const Pose& p) {
  if (p.legs == Legs::Slide) {
    // Low along the floor: the body leans forward over a stretched front leg.
    legTo(s, ox, oy, 10, 18, 2, 21, true, true);
    stamp(s, ox + 9, oy + 13, part(kTorso));
    legTo(s, ox, oy, 16, 18, 21, 21, false);
    stamp(s, ox + 15, oy + 5, part(kHead));
    return;
  }
  int b = p.bob;
  if (p.arm != Arm::Hurt && !p.back) stamp(s, ox + 9, oy + 11 + b, part(kArmBack));
  legsFor(s, ox, oy, p.legs);
  stamp(s, ox + 11, oy + 11 + b, p.back ? part(kTorsoBack) : part(kTorso));
  switch (p.arm) {
    case Arm::Down:
      stamp(s, ox + 19, oy + 11 + b, part(kArmDown));
      break;
    case Arm::Cannon:
      stamp(s, ox + 19, oy + 11 + b, part(kCannon));
      break;
    case Arm::Up:
      break;
    case Arm::Hurt:
      stamp(s, ox + 7, oy + 7, part(kArmUp), true);
      stamp(s, ox + 21, oy + 7, part(kArmUp));
      break;
    case Arm::Climb:
      break;
    case Arm::Hang:
      break;
  }
  stamp(s, ox + 10, oy + b, p.back ? part(kHeadBack) : part(kHead));
  if (p.arm == Arm::Hurt || p.blink)
    paint(s, ox + 10, oy + b + 6, p.blink ? part(kFaceBlink) : part(kFaceHurt));
  // A raised arm is in front of the helmet, its fist above the visor.
  if (p.arm == Arm::Up) stamp(s, ox + 22, oy + 2 + b, part(kArmUp));
  if (p.arm == Arm::Hang) stamp(s, ox + 21, oy + 1, part(kArmUp));
  if (p.arm == Arm::Climb) {
    // Seen from behind: one hand reaches for the next rung over the helmet's edge.
    stamp(s, ox + (p.altHand ? 20 : 9), oy + 2, part(kArmUp));
    stamp(s, ox + (p.altHand ? 9 : 20), oy + 11, part(kArmBack));
  }
}

// Frame 58: the flash of a hit, drawn over the figure.
void hitSpark(IndexedPicture& s, int ox, int oy) {
  static const int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1}, dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  for (int k = 0; k < 8; ++k) {
    int reach = k % 2 ? 6 : 10;
    line(s, ox + 16 + dx[k] * 3, oy + 12 + dy[k] * 3, ox + 16 + dx[k] * reach,
         oy + 12 + dy[k] * reach, k % 2 ? kSpark : kWhite);
  }
  ellipse(s, ox + 16, oy + 12, 2, 2, kWhite);
}

// The beam of the beam-in and beam-out: an 8 x 32 column, bright in the middle.
void beam(IndexedPicture& s, int x, int y) {
  static const uint8_t column[8] = {kEdge, kArmour, kSuit, kWhite, kWhite, kSuit, kArmour, kEdge};
  for (int yy = 0; yy < 32; ++yy)
    for (int xx = 0; xx < 8; ++xx) s.set(x + xx, y + yy, column[xx]);
  for (int yy = 2; yy < 32; yy += 6) s.set(x + 3, y + yy, kSuit);
}

// The energy tank: a canister with a charge bolt.
const char* const kTankIcon[] = {
    "...mmmmmm...",  //
    "..aaaaaaaa..",  //
    ".acccccccca.",  //
    ".acwcccyyca.",  //
    ".accccyycca.",  //
    ".acccyyccca.",  //
    ".accyyyyyca.",  //
    ".accccyycca.",  //
    ".acccyyccca.",  //
    ".accyycccca.",  //
    ".acccccccca.",  //
    "..aaaaaaaa..",  //
    "...MMMMMM...",  //
};

// Weapon 5's companion: a coiled spring with a head, 28 x 24.
const char* const kSpring[] = {
    "........aaaaaa......",  //
    "......aaccccaaaa....",  //
    ".....acwccccccaaa...",  //
    ".....acccccakkkkaa..",  //
    ".....accccakwwvvka..",  //
    ".....aaaaaakvvvvka..",  //
    "......aaaaaaaaaaa...",  //
    ".......mmmmmmmmm....",  //
    "......mMMMMMMMMMm...",  //
    ".......mmmmmmmmm....",  //
    "......mMMMMMMMMMm...",  //
    ".......mmmmmmmmm....",  //
    "......mMMMMMMMMMm...",  //
    "....aaaaaaaaaaaaaa..",  //
    "...accccccccaaaaaaa.",  //
    "...aaaaaaaaaaaaaaaa.",  //
};

// Weapon 7's vehicle: a round pod with the rider in its dome, 36 x 28.
const char* const kPod[] = {
    "...........vvvvvv...........",  //
    ".........vvwwvvvvvv.........",  //
    "........vvwvvsssvvvv........",  //
    "........vvvvskkksvvv........",  //
    "........vvvvsssssvvv........",  //
    "......aaaaaaaaaaaaaaaa......",  //
    "....aacccccccccccaaaaaaa....",  //
    "...acwccccccccccccaaaaaaa...",  //
    "..acccccccccccccccaaaaaaaa..",  //
    "..acccccccaaaaaaaaaaaaaaam..",  //
    ".aaaaaaaaaaaaaaaaaaaaaaammmm",  //
    ".aaamMmMmMmMmMmMmMmaaaaamMMm",  //
    "..aaaaaaaaaaaaaaaaaaaaaammm.",  //
    "...MMM......MMM......MMM....",  //
    "..MmmmM....MmmmM....MmmmM...",  //
    "..MmwmM....MmwmM....MmwmM...",  //
    "...MMM......MMM......MMM....",  //
};

// Weapon 9's jet sled, 32 x 16.
const char* const kSled[] = {
    "..........................",  //
    "..........aaaa............",  //
    ".........accccaaaaaaaa....",  //
    "........acwccccccccccaaa..",  //
    ".mmm...aaaaaaaaaaaaaaaaaa.",  //
    "mMMMmaaaccccccccccccaaaaaa",  //
    ".mmm.aaaaaaaaaaaaaaaaaaaa.",  //
    "........MMMM......MMMM....",  //
};

void jetFlame(IndexedPicture& s, int x, int y) {
  rect(s, x, y, 4, 3, kSpark);
  rect(s, x + 2, y + 1, 3, 1, kWhite);
}

}  // namespace

IndexedPicture playerSheet() {
  IndexedPicture s(256, 256);
  s.setColour(0, kClear);
  for (int e = 1; e <= kSpark; ++e) s.setColour(e, rgb(kColours[e]));
  s.reserved = {kArmour, kSuit};
  // Each figure is drawn in a cell of its own: the outline ring round the helmet's top
  // would otherwise land on the bottom row of the cell above, under that frame's feet.
  for (int frame = 0; frame < 58; ++frame) {
    if (!isFigure(frame)) continue;
    IndexedPicture cell(32, 32);
    figure(cell, 0, 0, poseFor(frame));
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (uint8_t v = cell.at(x, y)) s.set((frame % 8) * 32 + x, (frame / 8) * 32 + y, v);
  }
  hitSpark(s, 64, 224);
  beam(s, 96, 224);
  // The 16 x 16 grid's pattern 106: the player's head, for the menus.
  stamp(s, 162, 99, part(kHead));
  // Pattern 101: the energy tank.
  stamp(s, 82, 97, part(kTankIcon));
  // The weapon menu shows a vehicle instead of the figure for weapons 5, 7 and 9, from
  // these regions: (84, 152) 28 x 24, (124, 224) 36 x 28 and (192, 208) 32 x 16.
  stamp(s, 89, 158, part(kSpring));
  stamp(s, 128, 230, part(kPod));
  stamp(s, 195, 212, part(kSled));
  jetFlame(s, 192, 217);
  return s;
}

IndexedPicture largeFigure() {
  // The weapon-get figure: the standing player drawn three times as large, in entries 1..3
  // (armour, suit and a third shade the screen recolours), with the sheet's other colours.
  IndexedPicture small(32, 32);
  figure(small, 0, 0, poseFor(4));
  // Small entries -> large entries: armour 2, suit 3; the third shade, 1, is the armour's
  // shadow, on the armour pixels whose right or lower neighbour is the outline.
  static const uint8_t map[11] = {0, 2, 3, 6, 4, 5, 7, 8, 9, 10, 5};
  IndexedPicture s(96, 96);
  s.setColour(0, kClear);
  s.setColour(1, rgb(0x311B8F));
  for (int e = 1; e < kSpark; ++e) s.setColour(map[e], rgb(kColours[e]));
  s.reserved = {1, 2, 3};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      uint8_t v = map[small.at(x, y)];
      if (small.at(x, y) == kArmour && (small.at(x + 1, y) == kEdge || small.at(x, y + 1) == kEdge))
        v = 1;
      s.fill(x * 3, y * 3, 3, 3, v);
    }
  return s;
}

}  // namespace art
