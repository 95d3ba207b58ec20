#include "draw/cores.h"

#include <utility>

#include "draw/draw.h"

namespace art {

const CoreLook kCoreLooks[8] = {{0xE8C040, 0x8B6A10}, {0x3070E8, 0x183880}, {0x3FBFFF, 0x1A6090},
                                {0xFF7763, 0xA03828}, {0xC048C8, 0x602068}, {0x83D313, 0x3C7010},
                                {0xC8C8D0, 0x687080}, {0xA06838, 0x583018}};

namespace {

// The common head of a core: a domed helmet lit from the top left, a dark faceplate with two
// eyes, and a jaw plate; each boss adds its own feature on top.
void coreHead(IndexedPicture& s, int x, int y, const CoreColours& c) {
  ellipse(s, x + 16, y + 16, 10, 10, c.dark);
  ellipse(s, x + 15, y + 15, 9, 9, c.main);
  rect(s, x + 9, y + 9, 3, 2, c.white);
  rect(s, x + 9, y + 15, 14, 7, c.metalDark);
  rect(s, x + 11, y + 17, 3, 2, c.eye);
  rect(s, x + 18, y + 17, 3, 2, c.eye);
  s.set(x + 11, y + 17, c.glow);
  s.set(x + 18, y + 17, c.glow);
  rect(s, x + 11, y + 23, 10, 3, c.metal);
  rect(s, x + 12, y + 24, 8, 1, c.metalDark);
}

void coreFeature(IndexedPicture& s, int x, int y, int b, const CoreColours& c) {
  switch (b) {
    case 0:  // ring: a band around the dome
      for (int k = -13; k <= 13; ++k) {
        int yy = y + 12 + k / 5;
        s.set(x + 16 + k, yy, k < 0 ? c.gold : c.ember);
        s.set(x + 16 + k, yy + 1, c.dark);
      }
      break;
    case 1:  // seeker: an antenna and a targeting eye
      line(s, x + 20, y + 7, x + 25, y + 1, c.metal);
      ellipse(s, x + 25, y + 2, 2, 2, c.eye);
      rect(s, x + 17, y + 16, 6, 4, c.eye);
      s.set(x + 19, y + 17, c.glow);
      break;
    case 2:  // guard: a visor bar and shoulder plates
      rect(s, x + 8, y + 15, 16, 3, c.sky);
      rect(s, x + 9, y + 15, 5, 1, c.white);
      rect(s, x + 2, y + 22, 6, 7, c.main);
      rect(s, x + 24, y + 22, 6, 7, c.dark);
      break;
    case 3:  // orb: a glowing sphere on the brow
      ellipse(s, x + 16, y + 7, 4, 4, c.glow);
      ellipse(s, x + 15, y + 6, 2, 2, c.white);
      break;
    case 4:  // flash: a bulb crest and sparks
      ellipse(s, x + 16, y + 4, 3, 3, c.glow);
      s.set(x + 15, y + 3, c.white);
      for (int d : {-6, 6}) line(s, x + 16 + d / 2, y + 3, x + 16 + d, y, c.gold);
      break;
    case 5:  // storm: swirl fins on both sides
      for (int k = 0; k < 4; ++k) {
        rect(s, x + 3 - k / 2, y + 10 + 3 * k, 4, 2, k % 2 ? c.dark : c.main);
        rect(s, x + 25 + k / 2, y + 10 + 3 * k, 4, 2, k % 2 ? c.main : c.dark);
      }
      break;
    case 6:  // timer: a clock face for a forehead
      ellipse(s, x + 16, y + 9, 5, 4, c.white);
      line(s, x + 16, y + 9, x + 16, y + 6, c.edge);
      line(s, x + 16, y + 9, x + 19, y + 9, c.edge);
      break;
    case 7:  // scrap: a gear bolted to the side and a dented plate
      ellipse(s, x + 24, y + 8, 4, 4, c.metal);
      ellipse(s, x + 24, y + 8, 1, 1, c.metalDark);
      for (auto [tx, ty] : {std::pair{24, 2}, {24, 14}, {18, 8}, {30, 8}})
        s.set(x + tx, y + ty, c.metal);
      rect(s, x + 8, y + 11, 4, 2, c.dark);
      break;
  }
}

}  // namespace

void drawCore(IndexedPicture& s, int x, int y, int boss, const CoreColours& c) {
  IndexedPicture head(32, 32);
  coreHead(head, 0, 0, c);
  coreFeature(head, 0, 0, boss, c);
  outline(head, 0, 0, 32, 32, c.edge);
  s.blit(head, x, y, 0);
}

}  // namespace art
