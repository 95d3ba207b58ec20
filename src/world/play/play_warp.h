#pragma once
// --warp: a stage started straight from the command line (or from a recording that was
// made with one).
class MyCanvas;

namespace world {

// Registers the command line's warp and the recordings' "warp" setting.
void installWarp();
// Starts the requested stage once the canvas has loaded its files; nothing otherwise.
void applyPendingWarp(MyCanvas& canvas);

}  // namespace world
