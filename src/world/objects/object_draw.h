#pragma once
// The order and place in which the frame's objects are drawn, worked out apart from the
// drawing itself so it can be checked without a screen.
#include <array>
#include <cstdint>

#include "world/record/game_record.h"

namespace world {

inline constexpr int kDrawnObjects = 199;      // objects 1..199 are drawn
inline constexpr int kFirstFrontObject = 128;  // objects from here on are drawn over the player
inline constexpr int kDrawRange = 320;         // objects farther from the player are not drawn

// One draw: an object's frame at a screen position, or (slot 0) the player's turn.
struct ObjectDraw {
  int slot = 0;
  int image = 0;
  int x = 0;
  int y = 0;
  int srcX = 0;
  int srcY = 0;
  int w = 0;
  int h = 0;
  int flip = 0;
};

struct ObjectDrawList {
  std::array<ObjectDraw, kDrawnObjects + 1> items{};
  int count = 0;
};

// The flip code of the drawing context for an object's flags.
int objectFlipCode(std::int32_t flags);

// This frame's draws in order: objects 1..127, the player, objects 128..199. An object is
// left out when it is free, farther than kDrawRange from the player (unless its place is a
// screen position), or blinking off after a hit (odd hurt timer).
ObjectDrawList planObjectDraws(const GameRecord& r);

}  // namespace world
