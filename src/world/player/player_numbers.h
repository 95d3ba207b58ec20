#pragma once
// The numbers that give the player its feel and its limits.
#include <cstdint>

namespace world::player {

inline constexpr int kFullEnergy = 28;
inline constexpr int kWalkStep = 4;   // pixels a frame on foot
inline constexpr int kSlideStep = 8;  // pixels a frame while sliding
// The most 2-pixel steps of Move in one frame, a screen's width: a platform's speed comes
// from a motion pack, and none that is played moves the player further than that.
inline constexpr int kMostMoveSteps = 120;
inline constexpr int kSlideFrames = 6;
inline constexpr int kKnockBackStep = 4;    // pixels a frame pushed back after a hit
inline constexpr int kKnockBackUntil = 14;  // hurtTimer above this: knocked back, no keys
inline constexpr int kClimbStep = 4;
inline constexpr int kSpringRise = 16;      // pixels a frame while a spring launches the player
inline constexpr int kLadderLeaveStep = 5;  // jump step of a fall started from a ladder
inline constexpr int kLossFrames = 29;      // frames counted after a loss before the restart
inline constexpr int kPitY = 255;           // below this the player has left the map
inline constexpr int kShootPoseFrames = 5;

// Frames of the player picture (32 x 32 cells of image slot 2).
namespace frame {
inline constexpr int kStand = 0;
inline constexpr int kWalk1 = 1;
inline constexpr int kWalk2 = 2;
inline constexpr int kWalk3 = 3;
inline constexpr int kStandShoot = 4;
inline constexpr int kWalk1Shoot = 5;
inline constexpr int kSlide = 6;
inline constexpr int kWalk3Shoot = 7;
inline constexpr int kWalk2Shoot = 8;
inline constexpr int kAir = 9;
inline constexpr int kAirShoot = 10;
inline constexpr int kLadder = 11;
inline constexpr int kLadderShoot = 12;
inline constexpr int kIdleBlink = 14;  // added to the standing frame once every 24 frames
inline constexpr int kStep = 15;
inline constexpr int kThrow = 16;  // standing, with the weapons that throw overhead
inline constexpr int kAirThrow = 17;
inline constexpr int kLadderThrow = 18;
inline constexpr int kHurt = 13;  // the first frame after a hit
inline constexpr int kHang = 19;
inline constexpr int kHangShoot = 20;
inline constexpr int kWireUp = 23;
inline constexpr int kWireUpShoot = 24;
inline constexpr int kLadderClimb = 57;
inline constexpr int kHitSpark = 58;
}  // namespace frame

}  // namespace world::player
