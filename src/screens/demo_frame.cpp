// One frame of the attract demo: the scripts play the scene, the demo's progress counter
// moves it through its maps, and its captions stand on black bars.
#include "handset/graphics_helpers.h"
#include "screens/scene_steps.h"
#include "screens/title.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/play/screen_flash.h"

namespace {

constexpr int kDemoProgressVar = 117;
constexpr int kLastDemoMap = 194;
constexpr int kDemoOver = 6;
// The one caption whose line sits on its bar's top rather than over its middle.
constexpr int kTopAlignedCaption = 59;

// The demo's progress counter moves it on to the next of its maps.
struct DemoMap {
  int progress;
  int map;
  int next;
};

constexpr DemoMap kDemoMaps[] = {{2, 191, 192}, {3, 192, 193}, {4, 193, kLastDemoMap}};

void captionLine(MyCanvas& c, int line, int x, int y, int barY) {
  GraphicsBrew& g = c.screenGraphics;
  g.setColor(0);
  g.fillRect(0, barY, 240, 18);
  c.XCString(g, x, y, vantor::String(c.textLines[line].c_str()));
}

void drawDemoCaptions(MyCanvas& c) {
  if (c.flashMode == 2) return;
  for (int slot = 0; slot < 3; ++slot) {
    const int line = c.captionSlots[3 * slot];
    const int x = c.captionSlots[3 * slot + 1];
    const int y = c.captionSlots[3 * slot + 2];
    if (line == 0) continue;
    if (slot == 0 && line == kTopAlignedCaption) {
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

void leaveTitleDemo(MyCanvas& c) {
  c.subState = 0;
  c.animPhase = 0;
  c.setFps(15);
}

void runTitleDemoFrame(MyCanvas& c) {
  GraphicsBrew& g = c.screenGraphics;
  c.flashMode = 0;
  setClipToWidth(g, 256);
  g.setColor(0);
  g.fillRect(0, 0, 240, 240);

  runObjectScripts(c);
  drawScrolledMap(c);
  world::drawFlash(c, c.screenGraphics);
  c.DrawScript();

  const int progress = c.scriptVars[kDemoProgressVar];
  for (const DemoMap& m : kDemoMaps) {
    if (progress != m.progress || c.mapNo != m.map) continue;
    buildMap(c, m.next);
    blankScreen(c);
    break;
  }
  if (progress == kDemoOver && c.mapNo == kLastDemoMap) leaveTitleDemo(c);

  if (c.GetKey(c.keySelect) == 0) {
    c.keyInput.reset(3);
    canvas_sound::mAllStop(c.soundPlayer, c.volumeLevel);
    leaveTitleDemo(c);
  }

  drawDemoCaptions(c);
}

}  // namespace screens
