// The states whose screens are still to come. Each is reached through the dispatch and
// shows nothing yet; a screen moves its handler out of this file when it is built.
#include "world/my_canvas.h"

void MyCanvas::Loop_Title() {}
void MyCanvas::Loop_StageSel() {}
void MyCanvas::Loop_BossView() {}
void MyCanvas::Loop_Game() {}
void MyCanvas::Loop_CW() {}
void MyCanvas::Loop_Continue() {}
void MyCanvas::Loop_ChangeMap() {}
void MyCanvas::Loop_BossRound() {}
void MyCanvas::Loop_Ending() {}
void MyCanvas::MakeMap() {}
