#pragma once
// Takes changed data files into the running game, each the way start-up reads it, so a
// reload meets the same limits as loading. A file that is empty or gone leaves what the game
// holds.
#include <string>
#include <vector>

class MyCanvas;

namespace world {

// Takes `files` (names relative to the data folder) in and, in play, builds the current map
// again around the player. Returns one line saying what was taken in, "" for nothing.
std::string takeFiles(MyCanvas& canvas, const std::vector<std::string>& files);

}  // namespace world
