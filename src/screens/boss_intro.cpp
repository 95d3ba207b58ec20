// The boss introduction: the boss's pose over sliding stripes and its name, then its stage.
#include <algorithm>

#include "handset/graphics_helpers.h"
#include "screens/screen_steps.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/record/data_files.h"
#include "world/state_codes.h"

namespace {

constexpr int kIntroFrames = 90;
constexpr int kIntroMap = 184;
constexpr int kIntroMusic = 20;
constexpr int kIntroFps = 12;
constexpr int kNameLineFirst = 182;
constexpr std::uint32_t kBandBlue = 0x0073EF;

constexpr int kBossMotions[8] = {622, 1802, 1612, 1842, 1658, 1942, 1912, 2109};

// Entries 7, 17 and 16 of image 4: row 0 is the usual set, row s + 1 that of boss stage s.
constexpr std::uint32_t kBossColours[9][3] = {
    {0x0073EF, 0xBCBCBC, 0xFFFFFF}, {0xDB2B00, 0xFF9B3B, 0xFFBFB3}, {0x00838B, 0x00EBDB, 0x9FFFF3},
    {0x757575, 0xBCBCBC, 0xFFFFFF}, {0xFF9B3B, 0xFFDBAB, 0xFFFFFF}, {0xDB2B00, 0xFF7763, 0xFFBFB3},
    {0x83D313, 0xFFE7A3, 0xFFFFFF}, {0xDB2B00, 0xBCBCBC, 0xFFFFFF}, {0x0073EF, 0x3FBFFF, 0xFFFFFF},
};

// The stage as a boss stage; another stage number shows boss 0's data.
int bossStage(const MyCanvas& c) { return c.stage >= 0 && c.stage < 8 ? c.stage : 0; }

void recolourBossPicture(MyCanvas& c, int row) {
  vantor::Palette& palette = c.palettes[4];
  palette.setEntry(7, std::int32_t(kBossColours[row][0]));
  palette.setEntry(17, std::int32_t(kBossColours[row][1]));
  palette.setEntry(16, std::int32_t(kBossColours[row][2]));
  c.images[4].setPalette(palette);
}

void enterIntro(MyCanvas& c) {
  const int boss = bossStage(c);
  recolourBossPicture(c, boss + 1);
  c.mapNo = kIntroMap;
  c.Load_Map(c.mapNo);
  c.MakeMap();
  const int limit = std::min<int>(c.objectLimit, world::kObjectSlots);
  for (int i = 1; i < limit; ++i) c.objects[i].clear();
  const int slot = c.SeekObj(1);
  if (slot > 0) {
    world::ObjectRecord& o = c.objects[slot];
    o.x() = 128;
    o.y() = 128;
    o.motion() = kBossMotions[boss];
    o.step() = 0;
  }
  c.objects[0].x() = 300;
  recolourBossPicture(c, 0);
  c.subState = 1;
  c.lossCounter = 0;
  if (GraphicsEx* g = c.layerGraphics[0]) {
    setClipToHalf(*g, 256, 240);
    g->setColor(kBandBlue);
    g->fillRect(0, 72, 256, 80);
  }
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, kIntroMusic, 1);
  screens::blankScreen(c);
  c.setFps(kIntroFps);
  c.frameSkip = 0;
}

void drawIntroFrame(MyCanvas& c, int t) {
  GraphicsBrew& g = c.screenGraphics;
  for (int k = 0; k <= 432; k += 48) {
    const int down = k - 4 * t;
    if (down <= 111) drawImageBand(g, c.images[51], -8, down, 48, 192);
    const int up = 192 + 4 * t - k;
    if (up >= 72) drawImageBand(g, c.images[51], -8, up, 48, 192);
  }
  drawImageBand(g, c.images[51], -8, 64, 96, 80);
  setClipToWidth(g, 240);
  g.setColor(kBandBlue);
  g.fillRect(0, 72, 256, 80);
  c.XCString(g, 140, screens::textLine(c, kNameLineFirst + bossStage(c)));
  screens::runObjectScripts(c);
  c.DrawScript();
}

// The motion that stands for the player's start takes up its first record afresh.
void rewindPlayerMotion(MyCanvas& c) {
  const std::size_t at = world::kMotionRecordArea +
                         world::kMotionRecordBytes * static_cast<std::size_t>(c.motionIndex[0]) + 7;
  if (c.motionIndex[0] >= 0 && at < c.motionPack.size()) c.motionPack[at] = 0;
}

void startStage(MyCanvas& c) {
  rewindPlayerMotion(c);
  c.StartStageAt(bossStage(c), -1, world::play::StageStart::BossIntro);
  c.prevState = world::state::kBossIntro;
}

}  // namespace

void MyCanvas::Loop_BossView() {
  if (subState == 0) enterIntro(*this);
  if (lossCounter >= kIntroFrames) {
    startStage(*this);
    return;
  }
  drawIntroFrame(*this, lossCounter);
  // OK cuts the introduction short: it ends on the next frame.
  if (keyHeld(keySelect)) {
    keyInput.reset(3);
    lossCounter = kIntroFrames - 1;
  }
  ++lossCounter;
}
