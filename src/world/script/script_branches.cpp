// The commands that change the running object's motion or step: tests of variables, fields,
// distances and keys, the random and plain jumps, the aim and the repeat.
#include "input/lib_multi_input.h"
#include "world/hit/damage_table.h"
#include "world/script/aim.h"
#include "world/script/script_commands.h"

namespace world::script {

namespace {

constexpr int kTargetSearchEnd = 256;
constexpr int kRarePrizeVar = 51;
// Motion 1597 sends game file A (and boss rush) to motion 201 where file B goes to 206.
constexpr int kFileSplitMotion = 1597;
constexpr int kFileBOnlyMotion = 206;
constexpr int kFileAMotion = 201;
constexpr int kWireWeapon = 11;
constexpr int kWireMotion = 2950;
// The menu motions whose select key acts once per press.
constexpr int kOncePerPressFirst = 2702;
constexpr int kOncePerPressLast = 2713;

enum Op { kAssign = 1, kAdd = 2, kSubtract = 3 };
enum Test { kEqual = 1, kAtLeast = 2, kAtMost = 3, kNotEqual = 4 };

// The compare value of command 5: four bytes from 8, a 24-bit signed number in practice.
long long compareValue(const Step& s) {
  const ScriptRecord& r = s.record;
  const auto raw = static_cast<std::uint32_t>(r.u16(8)) | static_cast<std::uint32_t>(r.u16(10))
                                                              << 16;
  long long w = static_cast<std::int32_t>(raw);
  if (w > 0x7FFFFF) w -= 0x1000000;
  return r.s8(16) != 0 ? s.canvas.scriptVars[w] : w;
}

bool compares(int test, long long var, long long value) {
  switch (test) {
    case kEqual:
      return var == value;
    case kAtLeast:
      return var >= value;
    case kAtMost:
      return var <= value;
    case kNotEqual:
      return var != value;
    default:
      return false;
  }
}

// Jumps to record 0 of motion v - 1 when v is non-zero.
void jumpToMotionPlusOne(const Step& s, int v) {
  if (v != 0) jumpTo(s, s.self, v - 1, 0);
}

}  // namespace

void variable(const Step& s) {
  MyCanvas& c = s.canvas;
  const ScriptRecord& r = s.record;
  const int v = r.u16(1);
  const int op = r.u8(0);
  if (op > 15) {
    const int n = r.s16(6);
    const bool fromVariable = (op & 15) == 1;
    const long long operand = fromVariable ? c.scriptVars[n] : n;
    const long long current = c.scriptVars[v];
    switch (op >> 4) {
      case kAssign:
        // The rare-prize switch is never set from a constant.
        if (fromVariable || v != kRarePrizeVar) c.scriptVars[v] = wrap32(operand);
        break;
      case kAdd:
        c.scriptVars[v] = wrap32(current + operand);
        break;
      case kSubtract:
        c.scriptVars[v] = wrap32(current - operand);
        break;
      default:
        break;
    }
  }
  const int test = r.s8(4);
  if (test == 0) return;
  const long long value = compareValue(s);
  if (compares(test, c.scriptVars[v], value)) jumpTo(s, s.self, r.u16(14), r.u16(12));
}

void randomBranch(const Step& s) {
  const ScriptRecord& r = s.record;
  if (s.canvas.Rand(r.u16(6) + 1) < r.u16(4)) return;
  int motion = r.u16(10);
  int step = r.u16(8);
  if (s.motion == kFileSplitMotion && s.canvas.gameFile != 1 && motion == kFileBOnlyMotion) {
    motion = kFileAMotion;
    step = 0;
  }
  jumpTo(s, s.self, motion, step);
}

void jump(const Step& s) { jumpTo(s, s.self, s.record.u16(0), s.record.u16(6)); }

// The nearest live enemy marked as a target (by |dx| + |dy| to the player; the first found
// wins a tie) goes into a variable; nothing changes when there is none.
void findTarget(const Step& s) {
  MyCanvas& c = s.canvas;
  ObjectRecord& player = c.objects.data()[0];
  int best = 0;
  long long bestDistance = 0;
  for (int i = 1; i < kTargetSearchEnd; ++i) {
    ObjectRecord& o = c.objects.data()[i];
    if (o.motion() == 0 || shotKind(o.motion()) != kOtherObject) continue;
    if (c.damageUnsigned(o.damageClass(), damage::kTargetMark) == 0) continue;
    const long long dx = static_cast<long long>(o.x()) - player.x();
    const long long dy = static_cast<long long>(o.y()) - player.y();
    const long long distance = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
    if (best == 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  if (best != 0) c.scriptVars[s.record.u16(0)] = best;
}

// Picks one of 16 follow-up motions, relative to this one, by the direction of the target
// held in a variable (0: a point just above the player's middle).
void aim(const Step& s) {
  MyCanvas& c = s.canvas;
  ObjectRecord& self = s.self;
  const std::int32_t t = c.scriptVars[s.record.u8(0)];
  ObjectRecord& target = c.objects[t];
  long long dx = 0;
  long long dy = 0;
  if (t != 0) {
    dx = static_cast<long long>(target.x()) + target.frameW() / 2 - self.x();
    dy = static_cast<long long>(target.y()) - self.y();
  } else {
    dx = static_cast<long long>(target.x()) - self.x() + 8;
    dy = static_cast<long long>(target.y()) - self.y() - 16;
  }
  if (target.energy() < 1) return;
  const int d = aimDirection(dx, dy);
  jumpTo(s, s.self, wrap32(static_cast<long long>(s.motion) + s.record.u8(4 + d) - 128), 0);
}

void compareField(const Step& s) {
  const ScriptRecord& r = s.record;
  const int f = r.u8(2);
  const std::int32_t mine = s.self.field[f];
  const std::int32_t players = s.canvas.objects.data()[0].field[f];
  jumpToMotionPlusOne(s, players < mine ? r.u16(0) : players == mine ? r.u16(6) : r.u16(4));
}

void distance(const Step& s) {
  const ScriptRecord& r = s.record;
  ObjectRecord& player = s.canvas.objects.data()[0];
  const bool alongX = r.u8(2) == 0;
  const long long d = alongX ? static_cast<long long>(player.x()) - s.self.x()
                             : static_cast<long long>(player.y()) - s.self.y();
  jumpToMotionPlusOne(s, (d < 0 ? -d : d) < r.u8(8) ? r.u16(0) : r.u16(4));
}

void keyBranch(const Step& s) {
  MyCanvas& c = s.canvas;
  const ScriptRecord& r = s.record;
  const auto held = [&c](int code) { return c.GetKey(code) == 0; };
  bool take = false;
  switch (r.s8(0)) {
    case 9:
      take = held(c.bindShot);
      break;
    case 10:
      // The jump key lets go of the wire.
      take = held(c.bindJump) && c.weapon == kWireWeapon;
      if (take) {
        c.wireActive = 0;
        c.jumpState = 1;
      }
      break;
    case 11:
      take = held(c.keyStar);
      break;
    case 12:
      take = held(c.bindLeft);
      break;
    case 13:
      take = held(c.keyUp);
      break;
    case 14:
      take = held(c.bindRight);
      break;
    case 15:
      take = held(c.keyDown);
      break;
    case 16:
      c.virtualPad.set(1);
      kelp_lib::Lib_MultiInput::getInstance()->backKeyPressed = 0;
      if (!held(c.keySelect)) {
        c.selectLatch = 0;
        return;
      }
      take = true;
      if (s.motion >= kOncePerPressFirst && s.motion <= kOncePerPressLast) {
        take = c.selectLatch == 0;
        c.selectLatch = 1;
      }
      break;
    case 17:
      take = held(c.keyBack);
      break;
    case 18:
      take = held(c.keyMenu);
      break;
    default:
      return;
  }
  if (!take) return;
  jumpTo(s, selected(s, r.s8(7) > 0 ? r.s8(7) : 0), r.u16(10), r.u16(8));
}

Flow repeat(const Step& s) {
  MyCanvas& c = s.canvas;
  ObjectRecord& o = s.self;
  if (s.motion == kWireMotion) c.wireActive = 0;
  if (o.counter() < 1) {
    c.DelObj(s.index);
    c.scriptGo = 0;
    return Flow::Stop;
  }
  o.counter() -= 1;
  jumpTo(s, o, o.motion(), o.step() - 1);
  return Flow::Next;
}

}  // namespace world::script
