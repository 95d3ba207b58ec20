#include <algorithm>

#include "handset/graphics_helpers.h"
#include "screens/title.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"

namespace {

constexpr int kDemoProgressVar = 117;
constexpr int kDemoLeadMotion = 3021;

// The demo's progress counter moves it on to the next of its maps.
struct DemoMap {
  int progress;
  int map;
  int next;
};

constexpr DemoMap kDemoMaps[] = {{2, 191, 192}, {3, 192, 193}, {4, 193, 194}};

void blackScreen(MyCanvas& c) {
  c.screenGraphics.setColor(0);
  c.screenGraphics.fillRect(0, 0, 240, 240);
  c.screenGraphics.trimming(0);
  c.screenGraphics.update();
}

void buildMap(MyCanvas& c, int map) {
  c.mapNo = map;
  c.Load_Map(map);
  c.MakeMap();
}

void leaveDemo(MyCanvas& c) {
  c.subState = 0;
  c.animPhase = 0;
  c.setFps(15);
}

// Whether the pack holds `motion` with at least one record.
bool packHasMotion(const MyCanvas& c, int motion) {
  return motion >= 0 && motion < c.motionCount && c.motionIndex[motion + 1] > c.motionIndex[motion];
}

void captionLine(MyCanvas& c, int line, int x, int y, int barY) {
  GraphicsBrew& g = c.screenGraphics;
  g.setColor(0);
  g.fillRect(0, barY, 240, 18);
  c.XCString(g, x, y, vantor::String(c.textLines[line].c_str()));
}

void drawCaptions(MyCanvas& c) {
  if (c.flashMode == 2) return;
  for (int slot = 0; slot < 3; ++slot) {
    const int line = c.captionSlots[3 * slot];
    const int x = c.captionSlots[3 * slot + 1];
    const int y = c.captionSlots[3 * slot + 2];
    if (line == 0) continue;
    if (slot == 0 && line == 59) {
      captionLine(c, line, x, y, y - 1);
    } else {
      captionLine(c, line, x - 8, y - 8, y - 9);
    }
    if (slot == 2) {
      captionLine(c, line + 1, x - 8, y + 8, y + 7);
      captionLine(c, line + 2, x - 8, y + 24, y + 23);
    }
  }
}

}  // namespace

namespace screens {

void startTitleDemo(MyCanvas& c) {
  showTitlePicture(c, false);
  c.virtualPad.enableAchiveButton(false);
  canvas_sound::mAllStop(c.soundPlayer, c.volumeLevel);
  c.images[43].reset();
  c.images[44].reset();
  c.readGrp(45);
  c.readGrp(46);
  c.setFps(10);
  // The object count comes from the placement file; the table has room for no more.
  const int limit = std::min<int>(c.objectLimit, world::kObjectSlots);
  for (int i = 1; i < limit; ++i) c.objects[i].clear();
  buildMap(c, 191);
  blackScreen(c);
  c.virtualPad.back_disp(false, 0);
  c.subState = 501;
  // The lead object's scripts are what end the demo. Without it (a pack that lacks its
  // motion, or no free slot) nothing ever would, and the title would stay black until a
  // key: the title menu comes back at once instead.
  if (!packHasMotion(c, kDemoLeadMotion) || c.NewObjPut(128, 128, kDemoLeadMotion, 0, 1, 0) < 0) {
    leaveDemo(c);
  }
}

void runTitleDemoFrame(MyCanvas& c) {
  GraphicsBrew& g = c.screenGraphics;
  c.flashMode = 0;
  setClipToWidth(g, 256);
  g.setColor(0);
  g.fillRect(0, 0, 240, 240);

  for (int i = 1; i <= 199; ++i) {
    c.scriptGo = 1;
    c.scriptJumped = 0;
    c.scriptCount = 0;
    c.RunScript(i);
  }

  const int scroll = c.scrollX % 272;
  drawImageTopLeft(g, c.images[51], -8 - scroll, 0);
  drawImageTopLeft(g, c.images[51], 264 - scroll, 0);

  constexpr std::uint32_t kFlashColours[] = {0, 0x000000, 0xFFFFFF, 0xFF0000};
  if (c.flashMode >= 1 && c.flashMode <= 3) {
    g.setColor(kFlashColours[c.flashMode]);
    g.fillRect(0, 0, 240, 240);
  }

  c.DrawScript();

  const int progress = c.scriptVars[kDemoProgressVar];
  for (const DemoMap& m : kDemoMaps) {
    if (progress != m.progress || c.mapNo != m.map) continue;
    buildMap(c, m.next);
    blackScreen(c);
    break;
  }
  if (progress == 6 && c.mapNo == 194) leaveDemo(c);

  if (c.GetKey(c.keySelect) == 0) {
    c.keyInput.reset(3);
    canvas_sound::mAllStop(c.soundPlayer, c.volumeLevel);
    leaveDemo(c);
  }

  drawCaptions(c);
}

}  // namespace screens
