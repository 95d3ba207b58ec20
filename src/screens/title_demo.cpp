#include "screens/scene_steps.h"
#include "screens/title.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"

namespace {

constexpr int kDemoLeadMotion = 3021;
constexpr int kFirstDemoMap = 191;

// Whether the pack holds `motion` with at least one record.
bool packHasMotion(const MyCanvas& c, int motion) {
  return motion >= 0 && motion < c.motionCount && c.motionIndex[motion + 1] > c.motionIndex[motion];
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
  clearSceneObjects(c);
  buildMap(c, kFirstDemoMap);
  blankScreen(c);
  c.virtualPad.back_disp(false, 0);
  c.subState = 501;
  // The lead object's scripts are what end the demo. Without it (a pack that lacks its
  // motion, or no free slot) nothing ever would, and the title would stay black until a
  // key: the title menu comes back at once instead.
  if (!packHasMotion(c, kDemoLeadMotion) || c.NewObjPut(128, 128, kDemoLeadMotion, 0, 1, 0) < 0) {
    leaveTitleDemo(c);
  }
}

}  // namespace screens
