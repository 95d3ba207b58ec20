// The weapon won: the player's large figure takes on the new weapon's colours while two
// lines name it, and the screen leaves for the stage select by itself.
#include "screens/after_stage.h"
#include "screens/screen_steps.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"

namespace {

constexpr int kFigureSlot = 40;
constexpr int kWeaponGetMap = 185;
constexpr int kWeaponGetMusic = 23;
constexpr int kWonLine = 39;
constexpr int kWeaponNameFirst = 203;
constexpr int kSecondItemLine = 160;
constexpr int kSecondItemVar = 170;
constexpr int kSecondItemFrame = 100;
constexpr int kLeaveFrame = 100;
constexpr int kLeaveFrameSecondItem = 160;

constexpr std::int32_t kNormalColours[3] = {0x311B8F, 0x0073EF, 0x00EBDB};
constexpr std::int32_t kWeaponColours[8][3] = {
    {0x432F00, 0x8B7300, 0xFFE7A3}, {0x271B8F, 0x0073EF, 0xFFFFFF}, {0x00838B, 0x3FA1FF, 0x9FFFF3},
    {0xDB2B00, 0xFF7763, 0xFFBFB3}, {0x8F0077, 0xBF00BF, 0xFFFFFF}, {0x009700, 0x83D313, 0xABE7FF},
    {0xA70000, 0xDB2B00, 0xBCBCBC}, {0x757575, 0xBCBCBC, 0xFFFFFF},
};

void colourFigure(MyCanvas& c, const std::int32_t (&colours)[3]) {
  vantor::Palette& palette = c.palettes[kFigureSlot];
  for (int e = 0; e < 3; ++e) palette.setEntry(std::uint8_t(e + 1), colours[e]);
  c.images[kFigureSlot].setPalette(palette);
}

// Stages 5 and 6 win a second item as well, and stay longer to name it.
bool winsSecondItem(const MyCanvas& c) { return c.stage == 5 || c.stage == 6; }

}  // namespace

namespace screens {

void enterWeaponGet(MyCanvas& c) {
  colourFigure(c, kNormalColours);
  c.mapNo = kWeaponGetMap;
  c.scrollX = 0;
  c.Load_Map(c.mapNo);
  c.MakeMap();
  c.objects[0].x() = 300;
  c.Load_Game();
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, kWeaponGetMusic, 0);
}

bool weaponGetFrame(MyCanvas& c) {
  c.stageCursor = 1;
  const int f = c.subState;
  const int now = ++c.subState;
  if (f >= 19 && f <= 98) {
    c.XCString(c.screenGraphics, 112, 80, textLine(c, kWonLine));
    c.XCString(c.screenGraphics, 112, 96, textLine(c, kWeaponNameFirst + c.stage));
  }
  // The figure flashes between its colours and the weapon's from frame 70 and keeps the
  // weapon's from 80 on.
  if (now >= 70 && now <= 99) {
    const bool bossStage = c.stage >= 0 && c.stage < 8;
    if (now % 2 == 0 && bossStage) colourFigure(c, kWeaponColours[c.stage]);
    if (now % 2 == 1 && now < 80) colourFigure(c, kNormalColours);
  }
  if (now > 119) {
    c.XCString(c.screenGraphics, 112, 80, textLine(c, kWonLine));
    c.XCString(c.screenGraphics, 112, 96, textLine(c, c.stage == 5 ? 180 : 181));
    c.XCString(c.screenGraphics, 128, 112, textLine(c, kSecondItemLine));
  }
  if (now == kSecondItemFrame) c.scriptVars[kSecondItemVar] = 1;
  return now == (winsSecondItem(c) ? kLeaveFrameSecondItem : kLeaveFrame);
}

}  // namespace screens
