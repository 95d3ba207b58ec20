// Weapon 11's wire: it flies straight up from the player's hand, and where its tip meets
// anything a player could stand on it bites, reels the player up under that spot and holds
// them hanging there until the jump key lets go. A jump from the hang goes up through a
// girder that lets a head through, which is how the wire climbs.
#include <algorithm>

#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"

namespace {

constexpr int kReelStep = 8;    // pixels a frame that the reel pulls the player up
constexpr int kHangBelow = 16;  // a hanging player's y below the wire's: the hands at the hook

}  // namespace

bool MyCanvas::WireHolds() const { return wireState == 2 || wireState == 3; }

void MyCanvas::WireStep() {
  if (wireState == 0 || wireObj == 0) return;
  world::ObjectRecord& wire = objects[wireObj];
  if (wireState == 1) {
    const int tip = wire.y() + wire.boxY();
    if (!world::isFloor(*this, world::attrAtPoint(*this, wire.x(), tip))) return;
    // The tip stops against the underside of the cell it has reached.
    wire.y() = (tip / 16 + 1) * 16 - wire.boxY();
    wire.vy() = 0;
    wireState = 3;
  }
  if (wireState != 3) return;
  world::ObjectRecord& player = objects.data()[0];
  const int target = wire.y() + kHangBelow;
  const int next = std::max(player.y() - kReelStep, target);
  // A ceiling over the player's other column stops the reel short of the hook.
  const bool free = HeadFree((next - 8) / 16 + 3);
  if (free) player.y() = next;
  if (!free || next == target) {
    wireState = 2;
    jumpState = 0;
    playerJumpStep = 0;
  }
}
