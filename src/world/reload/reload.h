#pragma once
// The watched reload: while the game runs, the program tells the world which data files
// changed, and the world takes them in at the next frame where nothing leans on the old
// data (not in a boss fight, not while a map is being left or entered, not inside a menu
// over play). A file the world cannot take leaves the last good data in place. Nothing here
// writes the save.
#include <functional>
#include <string>
#include <vector>

class MyCanvas;

namespace world {

// From any thread. `files` are names relative to the data folder ("map/map.pac",
// "png/7.png"); they are taken in together at the next safe frame.
void requestReload(const std::vector<std::string>& files);
// From any thread. One line the screen shows as a small caption until it is replaced;
// "" takes the caption away.
void showReloadError(const std::string& line);
// Where the lines saying what a reload took in go (the program prints them).
void setReloadReporter(std::function<void(const std::string&)> report);
// Drops what is pending and the caption (a canvas that goes away, a test that ends).
void clearReloadState();

// Whether this frame may take new data in.
bool reloadIsSafe(const MyCanvas& canvas);
// At the start of the state call: takes the pending files in when the frame is safe.
void applyPendingReload(MyCanvas& canvas);
// After the state call: the caption of the last error, over the top of the screen.
void drawReloadCaption(MyCanvas& canvas);

}  // namespace world
