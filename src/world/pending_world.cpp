// The world functions still to be built. Each is reached and does nothing yet (a test that
// finds nothing answers "nothing there": no hit, no floor, no spikes); a function moves out
// of this file when it is built.
#include "world/my_canvas.h"

void MyCanvas::Loop_Game() {}
