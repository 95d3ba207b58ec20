#pragma once
// Where and how the player's picture is drawn this frame, worked out apart from the drawing
// so it can be checked without a screen.
#include "world/record/game_record.h"

namespace world {

struct PlayerDraw {
  bool body = false;  // the player's frame is drawn (not blinking off, not hidden)
  int frame = 0;      // 32 x 32 cell of the player picture
  int x = 0;          // screen place of the cell's top left corner
  int y = 0;
  bool mirrored = false;  // facing left
  bool spark = false;     // the hit spark, on the frames the body blinks off
  int sparkX = 0;
  int sparkY = 0;
};

PlayerDraw planPlayerDraw(const GameRecord& r);

}  // namespace world
