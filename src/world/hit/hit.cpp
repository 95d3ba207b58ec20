// The contact pass of one object: first the player's shots against everything they meet,
// then the player's own touch.
#include "sound/canvas_sound.h"
#include "world/hit/hit_steps.h"
#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"
#include "world/objects/object_class.h"
#include "world/state_codes.h"

namespace world::hit {
namespace {

// On map 157 objects of motion 2347 take part in no contact at all.
constexpr int kUntouchableMotion = 2347;
constexpr int kUntouchableMap = 157;
// Motion 1 takes part in no shot contact.
constexpr int kNoShotContacts = 1;
constexpr int kBarrierWeapon = 3;

// Objects that the shots pass through whatever their flags say.
bool shotsPassThrough(int motion) {
  switch (motion) {
    case 154:
    case 155:
    case 158:
    case 309:
    case 310:
    case 313:
    case 314:
      return true;
    default:
      return (motion >= 1191 && motion <= 1198) || (motion >= 1727 && motion <= 1729);
  }
}

// Every later object that forms a shot-and-target pair with object i.
Next shotContacts(MyCanvas& c, int i) {
  for (int j = i + 1; j < kPlaySlots; ++j) {
    if (c.objects[j].motion() == 0) continue;
    const bool iShot = shotKind(c.objects[i].motion()) == kWeaponObject;
    const bool jShot = shotKind(c.objects[j].motion()) == kWeaponObject;
    if (iShot == jShot) continue;
    const int shot = iShot ? i : j;
    const int target = iShot ? j : i;
    const int targetFlags = c.objects[target].flags();
    if (c.objects[0].energy() <= 0 || !c.ChkHit(shot, target)) continue;
    if (shotsPassThrough(c.objects[target].motion()) || (targetFlags & kFlagShotProof) != 0)
      continue;
    if (shotMeetsTarget(c, shot, target, targetFlags) == Next::EndHit) return Next::EndHit;
    // The barrier goes with the first shot contact it sees.
    if (c.weapon == kBarrierWeapon && c.chargeObj != 0) {
      c.DelObj(c.chargeObj);
      c.chargeObj = 0;
    }
  }
  return Next::Go;
}

bool playerMayTouch(MyCanvas& c, int i) {
  const bool bossRoom = isBossRoom(c);
  if (bossRoom && c.bossEnergy == 0 && c.gameFile != 2) return false;
  if (!bossRoom && (c.gameState == state::kBeamIn || c.gameState == state::kBeamOut)) return false;
  if (c.objects[0].energy() <= 0) return false;
  return c.ChkHit(0, i);
}

}  // namespace

void makeObject(MyCanvas& c, int x, int y, int motion, int start, int counter, bool runNow) {
  const int slot = c.NewObjPut(x, y, motion, 0, start, counter);
  if (slot >= 0 && runNow) c.RunScript(slot);
}

void enterState(MyCanvas& c, int code) {
  c.prevState = c.gameState;
  c.gameState = code;
  c.keyLatch = 1;
}

void effect(MyCanvas& c, int number) {
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, number, 1);
}

}  // namespace world::hit

void MyCanvas::Hit(int i) {
  using world::hit::Next;
  const int motion = objects[i].motion();
  if (motion == world::hit::kUntouchableMotion && mapNo == world::hit::kUntouchableMap) return;
  if (motion != world::hit::kNoShotContacts && world::hit::shotContacts(*this, i) == Next::EndHit)
    return;
  if (!world::hit::playerMayTouch(*this, i)) return;
  world::hit::playerTouches(*this, i, motion);
}
