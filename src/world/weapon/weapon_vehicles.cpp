// The vehicles the support weapons make: weapon 9's flying platform, ridden, and weapon 7's
// water vehicle, sat in.
#include <cstdlib>

#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"

namespace {

constexpr int kRideReach = 15;  // the player rides while this close to the vehicle
constexpr int kJetTop = 24;     // neither vehicle climbs above this height
constexpr int kJetStep = 2;
constexpr int kBoatStep = 4;
constexpr int kBoatRoof = 16;  // the water vehicle stays this far below variable 116
constexpr int kBoatRoofVar = 116;
constexpr int kLeaveEffect = 165;
constexpr int kBoatLeft = 185;
constexpr int kBoatRight = 179;

}  // namespace

void MyCanvas::VehicleKeys() {
  if (weapon == 9 && rideObj != 0) RideJet();
  if (weapon == 7 && carriedObj != 0) SteerBoat();
}

void MyCanvas::RideJet() {
  world::ObjectRecord& player = objects.data()[0];
  world::ObjectRecord& jet = objects[rideObj];
  if (std::abs(player.x() + 8 - jet.x()) > kRideReach) return;
  if (upHeld() && player.y() > kJetTop) {
    player.y() -= kJetStep;
    jet.y() -= kJetStep;
  }
  if (downHeld()) {
    player.y() += kJetStep;
    jet.y() += kJetStep;
  }
  world::ObjectRecord& support = objects[supportObj];
  const int feetRow = (jet.y() + 4) / 16 + 3 + (jet.x() % 16 != 0 ? 1 : 0);
  const bool grounded =
      world::attrAt(*this, feetRow, jet.x() / 16 + 1) != 0 &&
      !world::isLadder(world::attrAt(*this, (support.y() + 20) / 16 + 3, support.x() / 16 + 1)) &&
      !(keyHeld(bindDown) && keyHeld(bindDownAlt));
  if (onJetFlag != 0 && !grounded) return;
  const int x = support.x() + 2;
  const int y = support.y() + 2;
  DelObj(supportObj);
  NewObjPut(x, y, kLeaveEffect, 0, 160, 0);
}

void MyCanvas::SteerBoat() {
  world::ObjectRecord& player = objects.data()[0];
  world::ObjectRecord& boat = objects[carriedObj];
  if (upHeld() && player.y() > kJetTop && player.y() - scriptVars[kBoatRoofVar] > kBoatRoof) {
    inputY -= kBoatStep;
  }
  if (downHeld()) inputY += kBoatStep;
  const bool left = keyHeld(bindLeft);
  const bool right = keyHeld(bindRight);
  if (left == right) return;
  facing = right ? 1 : 0;
  inputX += right ? kBoatStep : -kBoatStep;
  const int motion = right ? kBoatRight : kBoatLeft;
  if (boat.motion() != motion) {
    boat.motion() = motion;
    boat.step() = 0;
    boat.stepTimer() = 0;
  }
}
