#pragma once
// The full-screen flashes: flash mode 1 black, 2 white, 3 red (script variable 43), which
// stand in place of the picture, and the white frames of the screen flash. With reduced
// flashes the white and red ones are a dim tint over the picture instead.
class MyCanvas;
class GraphicsBrew;

namespace world {

// Whether a flash takes the whole screen this frame, so that nothing under it is drawn.
bool flashCoversScreen(const MyCanvas& c);
// The flash of the current flash mode, if any.
void drawFlash(MyCanvas& c, GraphicsBrew& g);
// One white frame of the screen flash.
void drawWhiteFrame(MyCanvas& c, GraphicsBrew& g);

}  // namespace world
