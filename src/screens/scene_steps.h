#pragma once
// Steps the scripted scenes (the attract demo, the endings) and the screens over play share.
class MyCanvas;

namespace screens {

// Sets `mapNo` and builds the map into the layers.
void buildMap(MyCanvas& c, int map);
// Fills the screen black and shows it at once.
void clearScreen(MyCanvas& c);
// Runs the motion scripts of objects 1 to 199 from their first step of the frame.
void runSceneScripts(MyCanvas& c);
// The map picture (layer 0) at the scroll position, twice so the ring's seam is covered.
void drawMapAtScroll(MyCanvas& c);
// The scripts' full-screen flash (flashMode 1 black, 2 white, 3 red); false when there is none.
bool drawFlash(MyCanvas& c);
// Frees the stage pictures (slots 6 to 21 and 24 to 39).
void releaseStagePictures(MyCanvas& c);
// Empties object slots 1 to objectLimit - 1.
void clearSceneObjects(MyCanvas& c);

}  // namespace screens
