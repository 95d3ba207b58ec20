// The commands that set up the running object or the world and go on to the next record.
#include "world/script/script_commands.h"

#include "sound/canvas_sound.h"
#include "world/hit/damage_table.h"

namespace world::script {

namespace {

constexpr int kSpawnChimeFirst = 1931;
constexpr int kSpawnChimeLast = 1934;
constexpr int kSpawnChimeSound = 44;
constexpr int kLongEffectSound = 41;

void setFlag(ObjectRecord& o, std::int32_t bit, bool on) {
  o.flags() = on ? o.flags() | bit : o.flags() & ~bit;
}

// Colour `entry` of the palette of image slot `slot`, given to the picture at once.
void recolour(MyCanvas& c, long long slot, int entry, int red, int green, int blue) {
  vantor::Palette& palette = c.palettes[slot];
  if (!c.palettes.contains(slot)) return;
  palette.setEntry(static_cast<std::uint8_t>(entry), red << 16 | green << 8 | blue);
  c.images[slot].setPalette(palette);
}

}  // namespace

void hitBox(const Step& s) {
  s.self.boxX() = s.record.s16(6);
  s.self.boxY() = s.record.s16(4);
  s.self.boxW() = s.record.u16(10);
  s.self.boxH() = s.record.u16(8);
}

void colour(const Step& s) {
  const ScriptRecord& r = s.record;
  const long long slot = s.self.image();
  if (r.u8(5) > 0) recolour(s.canvas, slot, r.u8(5) - 1, r.u8(11), r.u8(10), r.u8(9));
  if (r.u8(13) > 0) recolour(s.canvas, slot, r.u8(13) - 1, r.u8(17), r.u8(16), r.u8(15));
}

void speed(const Step& s) {
  ObjectRecord& o = s.self;
  const ScriptRecord& r = s.record;
  const int p = r.s16(6);
  const int q = r.s16(4);
  if (r.s8(10) != 0) {
    o.vx() = wrap32(static_cast<long long>(o.vx()) + p);
    o.vy() = wrap32(static_cast<long long>(o.vy()) + q);
  } else {
    o.vx() = p;
    o.vy() = q;
  }
  setFlag(o, kFlagMapCollision, r.s8(8) != 0);
  setFlag(o, kFlagGravity, r.s8(9) != 0);
  o.jumpRow() = r.s8(0);
  o.jumpStep() = 0;
}

void spawn(const Step& s) {
  MyCanvas& c = s.canvas;
  const ScriptRecord& r = s.record;
  const int search = r.s8(13);
  const int start = search == 0 ? 0 : search == 1 ? s.index : r.u8(12);
  if (s.motion >= kSpawnChimeFirst && s.motion <= kSpawnChimeLast)
    canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, kSpawnChimeSound, 1);
  // With no free slot there is no child: the spawn does nothing.
  const int slot = c.NewObjPut(r.s16(6), r.s16(4), r.u16(10), r.u16(8), start, 0);
  if (slot < 0) return;
  ObjectRecord& child = c.objects.data()[slot];
  if (r.s8(17) == 1) {
    child.screenFixed() = 1;
  } else {
    child.x() = wrap32(static_cast<long long>(child.x()) + s.self.x());
    child.y() = wrap32(static_cast<long long>(child.y()) + s.self.y());
  }
  if (r.s8(16) == 1) {
    child.flags() |= kFlagFollowParent;
    child.parent() = s.index;
    s.self.child() = slot;
  }
}

void reactions(const Step& s) {
  for (int k = 0; k < 8; ++k) s.self.react(k) = s.record.u16(4 + 2 * k);
}

// Four groups (value lo, value hi, bit + 1, unused) set or clear one flag each; then the
// damage class, which also gives a fresh or untouched energy the class's starting energy.
void flagsAndClass(const Step& s) {
  ObjectRecord& o = s.self;
  const ScriptRecord& r = s.record;
  for (int g = 0; g < 4; ++g) {
    const int at = 4 + 4 * g;
    const int bitPlusOne = r.u8(at + 2);
    if (bitPlusOne == 0 || bitPlusOne > 32) continue;
    const auto bit = static_cast<std::int32_t>(1u << (bitPlusOne - 1));
    setFlag(o, bit, r.u16(at) != 0);
  }
  const int k = r.u8(0);
  if (k < 2 || (k == o.damageClass() + 1 && o.energy() != 0)) return;
  o.damageClass() = k - 1;
  const int startEnergy = s.canvas.damageSigned(k - 1, damage::kStartEnergy);
  if (o.energy() == 0 || o.energy() == startEnergy) o.energy() = startEnergy;
}

void fieldToVariable(const Step& s) {
  const ScriptRecord& r = s.record;
  const std::int32_t value = selected(s, r.s8(0)).field[r.u16(6)];
  s.canvas.scriptVars[r.u16(4)] = value;
}

void variableToField(const Step& s) {
  const ScriptRecord& r = s.record;
  const std::int32_t value = r.u8(2) != 0 ? s.canvas.scriptVars[r.u16(4)] : r.u16(4);
  selected(s, r.u8(0)).field[r.u16(6)] = value;
}

void sound(const Step& s) {
  MyCanvas& c = s.canvas;
  const int number = s.record.u8(0);
  if (number == 0) {
    canvas_sound::mAllStop(c.soundPlayer, c.volumeLevel);
    return;
  }
  const int once = s.record.u8(1) != 0 ? 0 : number == kLongEffectSound ? 5 : 1;
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, number, once);
}

}  // namespace world::script
