#pragma once
// Placement i as a new object: the one way a placement comes to life, for map entry, the
// screen edge and a map built again.
#include "world/record/game_record.h"

namespace world {

// From the placement's first slot; nothing when no slot is free.
void spawnPlacement(GameRecord& r, int i);

}  // namespace world
