// The two fortress maps of the stage select: a drawn map with a path of dots that grows as
// the player clears its stages, and a cursor on one of its four stages.
#include <algorithm>

#include "screens/screen_steps.h"
#include "screens/stage_select.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"

namespace {

// A dot of the path (x, y, pattern of the map's image), or a stage marker between dots.
struct PathItem {
  int x, y, pattern;
};
constexpr int kMarkerItem = -1;
constexpr PathItem marker(int value) { return {value, 0, kMarkerItem}; }

constexpr PathItem kPath1[] = {
    {56, 168, 518},  {80, 120, 518},  {128, 104, 518}, {32, 208, 549},  {40, 208, 547},
    {40, 200, 550},  {40, 192, 514},  {48, 192, 547},  {48, 184, 550},  {48, 176, 550},
    {48, 168, 514},  {56, 168, 518},  marker(15),      {56, 160, 550},  {56, 152, 514},
    {64, 152, 547},  {64, 144, 550},  {64, 136, 514},  {72, 136, 547},  {72, 128, 550},
    {72, 120, 514},  {80, 120, 518},  marker(16),      {88, 120, 547},  {88, 112, 514},
    {96, 112, 549},  {104, 112, 547}, {104, 104, 514}, {112, 104, 549}, {120, 104, 549},
    {128, 104, 518}, marker(17),      {128, 112, 550}, {128, 120, 550}, {128, 128, 546},
    {136, 128, 516}, {144, 128, 549}, {152, 128, 515}, {136, 136, 550}, {152, 136, 550},
    {136, 144, 546}, {144, 144, 549}, {152, 144, 548}, {160, 144, 515}, {160, 152, 550},
    {160, 160, 550}, {160, 168, 546}, {168, 168, 515}, {168, 176, 550}, {168, 184, 550},
    marker(18),
};

constexpr PathItem kPath2[] = {
    {80, 144, 561},  {152, 104, 561}, {32, 176, 573},  {32, 168, 573},  {32, 160, 562},
    {40, 160, 541},  {48, 160, 541},  {56, 160, 541},  {64, 160, 565},  {64, 152, 573},
    {64, 144, 562},  {72, 144, 541},  marker(19),      {80, 144, 561},  {88, 144, 541},
    {96, 144, 541},  {104, 144, 565}, {104, 136, 562}, {112, 136, 541}, {120, 136, 541},
    {128, 136, 565}, {128, 128, 573}, {128, 120, 573}, {128, 112, 573}, {128, 104, 562},
    {136, 104, 541}, {144, 104, 541}, marker(20),      {152, 104, 561}, {152, 112, 573},
    {152, 120, 573}, {152, 128, 573}, {152, 136, 573}, {152, 144, 573}, {152, 152, 573},
    {152, 160, 573}, {152, 168, 564}, {160, 168, 541}, marker(21),      {240, 240, 0},
    {184, 176, 541}, {192, 176, 563}, {192, 184, 573}, {192, 192, 564}, {200, 192, 541},
    {208, 192, 541}, marker(22),
};

// An 8 x 8 or 16 x 16 piece of the map's image.
struct Region {
  int sx, sy, size, x, y;
};

// A cursor mark: a pattern of the map's image, or a region of it when pattern is 0.
struct CursorMark {
  int pattern, x, y;
  Region region;
};

struct FortressMap {
  int map, image, music;
  int firstStage;
  int reachOffset;  // the furthest stage reached is h - reachOffset
  const PathItem* path;
  int pathLength;
  Region withEveryDot;
  // Drawn once more with the dot the last marker follows (0 size: none).
  Region withLastDot;
  CursorMark marks[4];
};

constexpr FortressMap kMaps[2] = {
    {186,
     41,
     24,
     8,
     14,
     kPath1,
     int(std::size(kPath1)),
     {28, 64, 8, 82, 96},
     {0, 0, 0, 0, 0},
     {{517, 48, 168, {}},
      {517, 72, 120, {}},
      {517, 120, 104, {}},
      {0, 0, 0, {72, 128, 16, 156, 192}}}},
    {188,
     42,
     25,
     12,
     18,
     kPath2,
     int(std::size(kPath2)),
     {100, 64, 8, 84, 84},
     {100, 64, 8, 108, 96},
     {{560, 72, 144, {}},
      {560, 144, 104, {}},
      {0, 0, 0, {216, 128, 16, 160, 168}},
      {0, 0, 0, {216, 128, 16, 208, 192}}}},
};

const FortressMap& fortressMap(int selectMode) { return kMaps[selectMode == 2 ? 1 : 0]; }
const FortressMap& fortressMap(const MyCanvas& c) { return fortressMap(c.selectMode); }

void drawRegion(GraphicsBrew& g, const vantor::Image& image, const Region& r) {
  if (r.size > 0 && image)
    g.drawImage(image, r.x, r.y, r.size, r.size, r.sx, r.sy, GraphicsBrew::AnchorTopLeft);
}

int dotCount(const FortressMap& m) {
  return int(std::count_if(m.path, m.path + m.pathLength,
                           [](const PathItem& item) { return item.pattern != kMarkerItem; }));
}

// The path as far as the stages reached so far.
void drawPath(MyCanvas& c, const FortressMap& m, int h) {
  GraphicsEx* g = c.layerGraphics[0];
  if (g == nullptr) return;
  const int shown = screens::fortressDotsShown(c.selectMode, h);
  int drawn = 0;
  for (const PathItem* item = m.path; item != m.path + m.pathLength && drawn < shown; ++item) {
    if (item->pattern == kMarkerItem) continue;
    c.GrPtn2(*g, m.image, 8, 8, item->x, item->y, item->pattern);
    drawRegion(*g, c.images[m.image], m.withEveryDot);
    ++drawn;
  }
  if (drawn > 0 && drawn == dotCount(m)) drawRegion(*g, c.images[m.image], m.withLastDot);
  g->updateRender();
}

int furthestStage(const FortressMap& m, int h) { return std::clamp(h - m.reachOffset, 0, 3); }

void startStage(MyCanvas& c, const FortressMap& m) {
  c.StartStageAt(std::clamp<int>(c.stageCursor, 0, 3) + m.firstStage, -1,
                 world::play::StageStart::FortressMap);
  screens::playEffect(c, screens::kConfirmSound);
}

}  // namespace

namespace screens {

int fortressDotsShown(int selectMode, int h) {
  const FortressMap& m = fortressMap(selectMode);
  int dots = 0;
  for (const PathItem* item = m.path; item != m.path + m.pathLength; ++item) {
    if (item->pattern != kMarkerItem) {
      ++dots;
    } else if (item->x == h + 1) {
      return dots;
    }
  }
  return dots;
}

void enterFortressMap(MyCanvas& c, int h) {
  const FortressMap& m = fortressMap(c);
  if (c.menuCursor == 1) c.stageCursor = furthestStage(m, h);
  c.mapMusicPending = 0;
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, m.music, 1);
  c.savedScrollX = c.scrollX;
  c.savedMapNo = c.mapNo;
  c.mapNo = m.map;
  c.scrollX = 0;
  c.Load_Map(c.mapNo);
  c.MakeMap();
  drawPath(c, m, h);
}

void drawFortressCursor(MyCanvas& c) {
  const FortressMap& m = fortressMap(c);
  const CursorMark& mark = m.marks[std::clamp<int>(c.stageCursor, 0, 3)];
  if (mark.pattern != 0) {
    c.GP(c.screenGraphics, m.image, 8, 8, mark.x, mark.y, mark.pattern);
  } else {
    drawRegion(c.screenGraphics, c.images[m.image], mark.region);
  }
}

bool fortressMapKeys(MyCanvas& c, int h) {
  const FortressMap& m = fortressMap(c);
  if (c.mapMusicPending == 1) {
    c.mapMusicPending = 0;
    canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, m.music, 1);
  }
  const bool ok = c.keyHeld(c.keySelect) || c.keyHeld(c.bindShot);
  if (c.menuCursor != 1) {
    // The keys act every frame they are held; the reset pauses the key state instead.
    const int last = h - m.reachOffset;
    if (c.upHeld() || c.keyHeld(c.bindRight)) {
      c.keyInput.reset(3);
      c.stageCursor = c.stageCursor == last ? 0 : c.stageCursor + 1;
      playEffect(c, kMoveSound);
    } else if (c.downHeld() || c.keyHeld(c.bindLeft)) {
      c.keyInput.reset(3);
      // Back to the nearest reachable stage below; at most once round the four.
      for (int tries = 0; tries < 4; ++tries) {
        c.stageCursor = c.stageCursor - 1 < 0 ? 3 : c.stageCursor - 1;
        if (c.stageCursor <= last) break;
      }
      playEffect(c, kMoveSound);
    }
    if (c.stageCursor > 3) c.stageCursor = 0;
    if (c.stageCursor < 0) c.stageCursor = 3;
    if (c.keyHeld(c.keyBack)) {
      c.keyInput.reset(3);
      c.stageCursor = 0;
      c.subState = 0;
      c.selectMode = 0;
      c.frameSkip = 0;
      playEffect(c, kMoveSound);
      return true;
    }
    if (!ok) return false;
  } else {
    // The cursor stays on the furthest stage and the stage starts once its music is over;
    // with the sound off, OK starts it.
    const bool musicOver = !c.soundPlayer.isPlaying() && c.volumeLevel != 0;
    if (!musicOver && !(ok && c.volumeLevel == 0)) return false;
  }
  startStage(c, m);
  return true;
}

}  // namespace screens
