// The states whose screens are still to come, and the map and object functions the built
// screens already call. Each is reached and does nothing yet (an object that cannot be
// made answers -1, as when no slot is free); a handler moves out of this file when it is
// built.
#include "world/my_canvas.h"

void MyCanvas::Loop_StageSel() {}
void MyCanvas::Loop_BossView() {}
void MyCanvas::Loop_Game() {}
void MyCanvas::Loop_CW() {}
void MyCanvas::Loop_Continue() {}
void MyCanvas::Loop_ChangeMap() {}
void MyCanvas::Loop_BossRound() {}
void MyCanvas::Loop_Ending() {}
void MyCanvas::MakeMap() {}
int MyCanvas::NewObjPut(int, int, int, int, int, int) { return -1; }
void MyCanvas::RunScript(int) {}
void MyCanvas::DrawScript() {}
