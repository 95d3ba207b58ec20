#pragma once
// A map built again around the player after its data changed: the rules that need no
// engine, kept apart so that they can be tested on a bare record.
#include <vector>

#include "world/record/game_record.h"

namespace world {

// The placement list a changed haichi.d replaced. Placements are matched by what they
// say (map, place, motion, flags, first slot), since a new line in a map source renumbers
// those after it: a live object whose placement is still there keeps living and takes the
// new number, one whose placement went is removed, and a placement killed before stays
// killed. The current map's placements that are new are returned, to be spawned.
std::vector<int> remapPlacements(GameRecord& r, const std::vector<Placement>& before,
                                 const std::vector<std::uint8_t>& goneBefore);

// Whether the player's body may stand at its place on the current map: inside the map and
// not in a wall.
bool playerFits(const GameRecord& r);
// Keeps the player where it stands when the map still allows it, else puts it at the map's
// start; then brings the scroll into the map's range around it. Live objects now outside
// the map are removed. True when the player was moved to the start.
bool settlePlayerAndScroll(GameRecord& r);

// Spawns placement i of the current map as Load_Game would, if its rule lets it in now.
void spawnIfDue(GameRecord& r, int i);

}  // namespace world
