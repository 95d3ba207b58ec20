/*
 * Picks the next owned weapon on a key press and resets what belonged to the old one. WeaponSwitch
 * waits until no shot or wire is out, and sets keyLatch so that a held key does not switch again
 * while it is set.
 */
#include "world/weapon/weapon_switch.h"

#include "sound/canvas_sound.h"
#include "world/my_canvas.h"

namespace world {

namespace {

constexpr int kLastWeapon = 13;

// The first owned weapon from `from` upwards in steps of 2, or -1.
int ownedFrom(std::uint32_t bits, int from) {
  for (int w = from; w <= kLastWeapon; w += 2)
    if (ownsWeapon(bits, w)) return w;
  return -1;
}

}  // namespace

bool ownsWeapon(std::uint32_t progressBits, int w) {
  if (w == 0) return true;
  if (w < 0 || w > kLastWeapon) return false;
  return (progressBits >> w & 1u) != 0;
}

// Owning only weapon 3, from 0: 2 is not owned, no even weapon follows, so the odd ones are
// searched from 1 and give 3. From 3 the search wraps to 0.
int nextWeapon(int current, std::uint32_t progressBits) {
  const int next = current == 12 ? 1 : current == 13 ? 0 : current + 2;
  if (ownsWeapon(progressBits, next)) return next;
  int found = ownedFrom(progressBits, next);
  if (found < 0) found = ownedFrom(progressBits, next % 2 == 0 ? 1 : 0);
  return found < 0 ? 0 : found;
}

}  // namespace world

void MyCanvas::WeaponSwitch() {
  if (!keyHeld(keyNum6) || keyHeld(keyMenu)) return;
  if (keyLatch != 0 || wireActive != 0 || fireLatch != 0 || shotCount != 0) return;
  keyLatch = 1;
  weapon = world::nextWeapon(weapon, progressBits);
  canvas_sound::mPlay(soundPlayer, volumeLevel, 27, 1);
  DeletePlayerShots();
  // The vehicle is let go and left where it is.
  carriedObj = 0;
  chargeTimer = 0;
  pickCursor = weapon;
  VantorRead(weapon);
}
