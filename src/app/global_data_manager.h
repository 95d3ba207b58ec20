#pragma once
// The hand-over point between the virtual pad and the game canvas: the pad ORs button bits
// in, the canvas frame takes the changes when padHeld differs from padSeen.
#include <cstdint>

class GlobalDataManager {
 public:
  static GlobalDataManager* getInstance();

  std::uint32_t padHeld = 0;
  std::uint32_t padPressed = 0;
  std::uint32_t padReleased = 0;
  std::int32_t padSeen = 0;
  std::uint8_t padBackHeld = 0;
};
