// The states whose screens are still to come. Each is reached and draws nothing yet; a
// handler moves out of this file when it is built.
#include "world/my_canvas.h"

void MyCanvas::Loop_CW() {}
void MyCanvas::Loop_Ending() {}
