// Command 1: draw a frame and move for a number of frames, then the tests that let an
// object leave the screen.
#include "world/script/script_commands.h"

namespace world::script {

namespace {

// The screen band an object lives in, in world pixels from scrollX.
constexpr int kTopEdge = 1;
constexpr int kBottomEdge = 271;
constexpr int kRightEdge = 271;
constexpr int kScreenRight = 272;
constexpr int kLeftMargin = 4;

void takeFrame(ObjectRecord& o, const ScriptRecord& r) {
  o.image() = r.u8(0);
  o.frameX() = r.u8(7);
  o.frameY() = r.u8(6);
  o.frameW() = r.u16(10);
  o.frameH() = r.u16(8);
  o.drawDX() = r.s8(5);
  o.drawDY() = r.s8(4);
  o.flags() = r.u8(15) == 1 ? o.flags() | kFlagMirrorX : o.flags() & ~kFlagMirrorX;
  o.flags() = r.u8(14) == 1 ? o.flags() | kFlagMirrorY : o.flags() & ~kFlagMirrorY;
}

// Deletion by the flags the object had before it moved, then the off-screen reaction, then
// the end of the record's frames.
void afterMove(const Step& s, std::int32_t flagsBefore) {
  ObjectRecord& o = s.self;
  MyCanvas& c = s.canvas;
  const long long x = o.x();
  const long long y = o.y();
  const long long right = x + o.frameW();
  const long long scroll = c.scrollX;
  const bool gone = ((flagsBefore & kFlagGoneAbove) != 0 && y < kTopEdge) ||
                    ((flagsBefore & kFlagGoneBelow) != 0 && y > kBottomEdge) ||
                    ((flagsBefore & kFlagGoneRight) != 0 && x > scroll + kRightEdge) ||
                    ((flagsBefore & kFlagGoneLeft) != 0 && right <= scroll + kLeftMargin);
  if (gone) {
    c.DelObj(s.index);
    return;
  }
  const bool offScreen =
      y < kTopEdge || y > kBottomEdge || x > scroll + kScreenRight || right <= scroll + kLeftMargin;
  if (offScreen && o.react(kReactOffScreen - 24) != 0) {
    c.SwitchObjPtn(s.index, kReactOffScreen);
    return;
  }
  if (o.stepTimer() >= s.record.s8(1)) {
    o.step() = o.step() + 1 < motionLength(c, o.motion()) ? o.step() + 1 : 0;
    o.stepTimer() = 0;
  }
}

}  // namespace

Flow move(const Step& s) {
  ObjectRecord& o = s.self;
  MyCanvas& c = s.canvas;
  if (o.stepTimer() == 0) takeFrame(o, s.record);
  if ((o.flags() & kFlagFollowParent) != 0) {
    ObjectRecord& parent = c.objects[o.parent()];
    o.x() = parent.x();
    o.y() = parent.y();
  }
  o.stepTimer() = wrap32(static_cast<long long>(o.stepTimer()) + 1);
  const std::int32_t flagsBefore = o.flags();
  c.ObjMove2(s.index);
  // A move that ended the object (a reaction's delete, the settling drop) leaves a free slot.
  if (o.motion() != 0) afterMove(s, flagsBefore);
  c.scriptGo = 0;
  return Flow::Stop;
}

}  // namespace world::script
