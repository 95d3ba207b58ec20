#include "world/my_canvas.h"

void MyCanvas::Repaint() {
  switch (gameState) {
    case 500:
      Loop_Logo();
      break;
    case 5:
      Loop_Title();
      break;
    case 300:
      Loop_Init();
      break;
    case 50:
      Loop_StageSel();
      break;
    case 60:
      Loop_BossView();
      break;
    case 20:
    case 70:
    case 100:
    case 110:
    case 130:
    case 140:
    case 145:
    case 190:
      Loop_Game();
      break;
    case 80:
    case 180:
      Loop_CW();
      break;
    case 120:
    case 210:
      Loop_Continue();
      break;
    case 150:
      Loop_ChangeMap();
      break;
    case 225:
      Loop_BossRound();
      break;
    case 200:
    case 205:
    case 250:
    case 270:
    case 280:
    case 290:
    case 295:
      Loop_Ending();
      break;
    case 220:
      Loop_TOP5();
      break;
    case 170:
      Loop_KeyCfg();
      break;
    default:
      break;
  }
}
