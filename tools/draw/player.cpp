#include "draw/draw.h"
#include "draw/sheets.h"

namespace art {

namespace {

enum : uint8_t { kMainDark = 1, kMainLight = 2, kSkin = 3, kEdge = 4, kWhite = 5, kGrey = 6 };

struct Pose {
  int stride = 0;      // how far the legs are apart, -3..4
  int lift = 0;        // how high the back foot is
  bool shoot = false;  // arm cannon held forward
  bool airborne = false;
  bool climb = false;  // seen from behind on a ladder
  bool hurt = false;
  bool blink = false;
  bool slide = false;
  bool armUp = false;
};

Pose poseFor(int frame) {
  Pose p;
  switch (frame) {
    case 1:
    case 5:
      p.stride = 2;
      break;
    case 2:
    case 8:
      p.stride = 4;
      p.lift = 2;
      break;
    case 3:
    case 7:
      p.stride = 1;
      p.lift = 1;
      break;
    case 15:
      p.stride = 1;
      break;
    case 9:
    case 23:
      p.airborne = true;
      break;
    case 10:
    case 24:
      p.airborne = true;
      p.shoot = true;
      break;
    case 11:
      p.climb = true;
      break;
    case 12:
      p.climb = true;
      p.shoot = true;
      break;
    case 13:
      p.hurt = true;
      break;
    case 14:
      p.blink = true;
      break;
    case 16:
      p.armUp = true;
      break;
    case 17:
    case 18:
      p.slide = true;
      break;
    default:
      break;
  }
  if (frame == 4 || frame == 5 || frame == 7 || frame == 8) p.shoot = true;
  return p;
}

// One figure, facing right, feet on row 23 of the cell, body centred on column 16.
void figure(IndexedPicture& s, int ox, int oy, const Pose& p) {
  int bodyY = p.slide ? 8 : 0;
  if (p.slide) {
    ellipse(s, ox + 19, oy + 14, 5, 5, kMainLight);
    rect(s, ox + 19, oy + 13, 4, 4, kSkin);
    s.set(ox + 21, oy + 14, kEdge);
    rect(s, ox + 8, oy + 15, 12, 6, kMainDark);
    rect(s, ox + 4, oy + 20, 10, 3, kMainDark);
    rect(s, ox + 20, oy + 19, 6, 4, kMainDark);
    rect(s, ox + 10, oy + 16, 6, 2, kMainLight);
    outline(s, ox, oy, 32, 32, kEdge);
    return;
  }
  int headY = oy + 7 + bodyY + (p.airborne ? -1 : 0);
  // Legs first, so the body overlaps their tops.
  if (p.airborne) {
    rect(s, ox + 11, oy + 17, 4, 4, kMainDark);
    rect(s, ox + 9, oy + 20, 5, 3, kMainDark);
    rect(s, ox + 17, oy + 16, 4, 5, kMainDark);
    rect(s, ox + 18, oy + 19, 5, 3, kMainDark);
  } else if (p.climb) {
    rect(s, ox + 12, oy + 17, 3, 5 - 1, kMainDark);
    rect(s, ox + 17, oy + 17, 3, 7, kMainDark);
    rect(s, ox + 11, oy + 20, 4, 2, kMainDark);
  } else {
    int back = 13 - p.stride, front = 17 + p.stride;
    rect(s, ox + back, oy + 17, 3, 6 - p.lift, kMainDark);
    rect(s, ox + back - 1, oy + 21 - p.lift, 5, 2, kMainDark);
    rect(s, ox + front, oy + 17, 3, 6, kMainDark);
    rect(s, ox + front, oy + 21, 5, 2, kMainDark);
  }
  // Body and belt.
  rect(s, ox + 11, oy + 11, 10, 7, kMainDark);
  rect(s, ox + 12, oy + 12, 8, 3, kMainLight);
  rect(s, ox + 11, oy + 16, 10, 1, kGrey);
  // Arms: the back arm hangs, the front arm holds the cannon forward when shooting.
  if (p.climb) {
    rect(s, ox + 9, oy + 7, 3, 6, kMainLight);
    rect(s, ox + 20, oy + 10, 3, 6, kMainLight);
  } else if (p.armUp) {
    rect(s, ox + 9, oy + 12, 3, 5, kMainLight);
    rect(s, ox + 20, oy + 3, 3, 9, kMainLight);
  } else if (p.shoot) {
    rect(s, ox + 9, oy + 12, 3, 5, kMainLight);
    rect(s, ox + 20, oy + 12, 8, 4, kMainLight);
    rect(s, ox + 27, oy + 13, 1, 2, kGrey);
  } else if (p.hurt) {
    rect(s, ox + 7, oy + 9, 4, 3, kMainLight);
    rect(s, ox + 21, oy + 9, 4, 3, kMainLight);
  } else {
    rect(s, ox + 9, oy + 12, 3, 5, kMainLight);
    rect(s, ox + 20, oy + 12, 3, 5, kMainLight);
  }
  // Helmet and face.
  ellipse(s, ox + 16, headY, 6, 6, kMainLight);
  rect(s, ox + 15, headY - 7, 3, 2, kMainDark);
  if (!p.climb) {
    rect(s, ox + 16, headY - 1, 6, 6, kSkin);
    rect(s, ox + 16, headY - 2, 6, 1, kMainDark);
    if (p.blink || p.hurt) {
      rect(s, ox + 18, headY + 1, 3, 1, kEdge);
    } else {
      rect(s, ox + 18, headY, 2, 2, kWhite);
      s.set(ox + 19, headY + 1, kEdge);
    }
    s.set(ox + 20, headY + 3, kGrey);
  } else {
    rect(s, ox + 13, headY - 3, 6, 2, kMainDark);
  }
  outline(s, ox, oy, 32, 32, kEdge);
  // A small highlight on the helmet after the outline, so it stays inside the figure.
  s.set(ox + 13, headY - 3, kWhite);
}

}  // namespace

IndexedPicture playerSheet() {
  IndexedPicture s(256, 256);
  s.setColour(0, kClear);
  s.setColour(kMainDark, rgb(0x0058D8));
  s.setColour(kMainLight, rgb(0x28C8F0));
  s.setColour(kSkin, rgb(0xF8B888));
  s.setColour(kEdge, rgb(0x101020));
  s.setColour(kWhite, rgb(0xF8F8F8));
  s.setColour(kGrey, rgb(0x505868));
  s.reserved = {kMainDark, kMainLight};
  for (int frame = 0; frame < 58; ++frame) {
    if (frame == 29) continue;  // the cell that holds the 16 x 16 icon
    figure(s, (frame % 8) * 32, (frame / 8) * 32, poseFor(frame));
  }
  // Frame 58: the spark of a hit.
  int sx = 64, sy = 224;
  for (int k = 0; k < 8; ++k) {
    static const int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1}, dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    line(s, sx + 16, sy + 12, sx + 16 + dx[k] * 9, sy + 12 + dy[k] * 9, kWhite);
  }
  ellipse(s, sx + 16, sy + 12, 3, 3, kMainLight);
  // The 16 x 16 icon (pattern 106 of the 16-pixel grid): the helmeted head.
  IndexedPicture head(32, 32);
  figure(head, 0, 0, Pose{});
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) s.set(160 + x, 96 + y, head.at(8 + x, y));
  // The beam of the beam-in and beam-out: an 8 x 32 column at (96, 224).
  for (int y = 0; y < 32; ++y) {
    s.set(96, 224 + y, kEdge);
    s.set(97, 224 + y, kMainDark);
    s.set(98, 224 + y, kMainLight);
    s.set(99, 224 + y, kWhite);
    s.set(100, 224 + y, kWhite);
    s.set(101, 224 + y, kMainLight);
    s.set(102, 224 + y, kMainDark);
    s.set(103, 224 + y, kEdge);
  }
  return s;
}

IndexedPicture largeFigure() {
  // The weapon-get figure: the player drawn three times as large, in entries 1..3.
  IndexedPicture small(32, 32);
  figure(small, 0, 0, poseFor(4));
  IndexedPicture s(96, 96);
  s.setColour(0, kClear);
  s.setColour(1, rgb(0x311B8F));
  s.setColour(2, rgb(0x0073EF));
  s.setColour(3, rgb(0x00EBDB));
  s.setColour(4, rgb(0x101020));
  s.setColour(5, rgb(0xF8F8F8));
  s.setColour(6, rgb(0xF8B888));
  s.reserved = {1, 2, 3};
  // Map the small figure's entries onto the large figure's palette.
  static const uint8_t map[7] = {0, 2, 3, 6, 4, 5, 1};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) s.fill(x * 3, y * 3, 3, 3, map[small.at(x, y)]);
  return s;
}

}  // namespace art
