// The interpreter loop: runs an object's records until one moves it (command 1) or ends it.
#include <cstdio>

#include "world/script/script_commands.h"

namespace world::script {

namespace {

// Far above the longest run of immediate records a real motion makes in one frame; a motion
// that never reaches a move record stops here instead of hanging the game.
constexpr int kRecordsPerFrameLimit = 10000;

void reportEndlessMotion(MyCanvas& c, int index, int motion) {
  if (c.scriptBoundHits++ != 0) return;
  std::fprintf(stderr,
               "vantor: object %d ran %d records of motion %d in one frame without a move "
               "record; its frame ends there (reported once)\n",
               index, kRecordsPerFrameLimit, motion);
}

bool parentGone(MyCanvas& c, ObjectRecord& self) {
  ObjectRecord& parent = c.objects[self.parent()];
  if ((self.flags() & kFlagFollowParent) != 0 && parent.energy() < 1) return true;
  return self.parent() != 0 && parent.motion() == 0;
}

// The commands that act at once and go on to the next record, by command byte. Any other
// byte is a record that does nothing.
struct Immediate {
  int code;
  void (*run)(const Step&);
};
constexpr Immediate kImmediate[] = {
    {2, hitBox},
    {3, colour},
    {4, speed},
    {5, variable},
    {7, randomBranch},
    {8, spawn},
    {10, reactions},
    {15, jump},
    {20, findTarget},
    {21, aim},
    {25, compareField},
    {26, distance},
    {30, flagsAndClass},
    {35, fieldToVariable},
    {36, variableToField},
    {40, keyBranch},
    {50, sound},
};
constexpr int kMove = 1;
constexpr int kRepeat = 250;

Flow runCommand(const Step& s) {
  const int code = s.record.command();
  if (code == kMove) return move(s);
  if (code == kRepeat) return repeat(s);
  for (const Immediate& command : kImmediate) {
    if (command.code != code) continue;
    command.run(s);
    break;
  }
  return Flow::Next;
}

}  // namespace

ObjectRecord& selected(const Step& s, int selector) {
  return selector == 0 ? s.self : s.canvas.objects[static_cast<long long>(selector) - 1];
}

void jumpTo(const Step& s, ObjectRecord& object, int motion, int step) {
  object.motion() = motion;
  object.step() = step;
  object.stepTimer() = 0;
  s.canvas.scriptJumped = 1;
}

}  // namespace world::script

void MyCanvas::RunScript(int index) {
  using namespace world::script;
  if (!objects.contains(index)) return;
  world::ObjectRecord& self = objects.data()[index];
  scriptCount = 0;
  scriptJumped = 0;
  scriptGo = 1;
  if (parentGone(*this, self)) {
    DelObj(index);
    return;
  }
  scriptObject = index;
  while (scriptGo == 1) {
    scriptJumped = 0;
    const int m = self.motion();
    const int k = self.step();
    world::ScriptRecord record;
    if (!world::motionRecord(*this, m, k, record)) break;
    if (scriptCount >= kRecordsPerFrameLimit) {
      reportEndlessMotion(*this, index, m);
      break;
    }
    world::checked::setWhere(m, k);
    if (runCommand(Step{*this, index, self, m, record}) == Flow::Stop) break;
    if (scriptVars.data()[world::kMapRedrawVar] == 1) {
      MakeMap();
      scriptVars.data()[world::kMapRedrawVar] = 0;
    }
    if (scriptJumped == 0) self.step() = k + 1 < world::motionLength(*this, m) ? k + 1 : 0;
    ++scriptCount;
  }
  scriptGo = 0;
  world::checked::setWhere(-1, -1);
}
