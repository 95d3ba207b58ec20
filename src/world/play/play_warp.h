#pragma once
// --warp: a stage started straight from the command line (or from a recording that was
// made with one).
#include <string>

class MyCanvas;

namespace world {

// Registers the command line's warp and the recordings' "warp" setting.
void installWarp();
// --at X,Y after a warp to STAGE:MAP: the beam brings the player down at world x X and lands
// at y Y, with the camera over it. False, with a reason, without a map or for a place past
// any map; a place past the map the warp enters is reported when play starts there.
bool requestWarpPlace(int x, int y, std::string& error);
// Starts the requested stage once the canvas has loaded its files; nothing otherwise.
void applyPendingWarp(MyCanvas& canvas);

}  // namespace world
