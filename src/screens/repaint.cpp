/*
 * Runs one frame of the game by handing it to the handler of the current gameState. The state is
 * read once per call, so when a handler changes it, the new state's handler first runs on the next
 * call. Handlers keep their own progress in fields such as subState, which has to be right before
 * the state changes.
 */
#include "world/my_canvas.h"
#include "world/state_codes.h"

void MyCanvas::Repaint() {
  switch (gameState) {
    case world::state::kLogo:
      Loop_Logo();
      break;
    case world::state::kTitle:
      Loop_Title();
      break;
    case world::state::kLoading:
      Loop_Init();
      break;
    case world::state::kStageSelect:
      Loop_StageSel();
      break;
    case world::state::kBossIntro:
      Loop_BossView();
      break;
    // Play and the phases around it share one handler, which has to tell them apart by gameState.
    case world::state::kPlay:
    case world::state::kBeamIn:
    case world::state::kBossEntry:
    case world::state::kBossBattle:
    case world::state::kPlayUnused:
    case world::state::kBeamOut:
    case world::state::kBossDestroyed:
    case world::state::kStageLeave:
      Loop_Game();
      break;
    case world::state::kWeaponMenu:
    case world::state::kOptions:
      Loop_CW();
      break;
    // The weapon award and the continue screen also run through one handler.
    case world::state::kWeaponGet:
    case world::state::kContinue:
      Loop_Continue();
      break;
    case world::state::kChangeMap:
      Loop_ChangeMap();
      break;
    case world::state::kBossRound:
      Loop_BossRound();
      break;
    case world::state::kEnding:
    case world::state::kFinalEnding:
    case world::state::kEndingPhase1:
    case world::state::kEndingPhase2:
    case world::state::kEndingPhase3:
    case world::state::kEndingPhase4:
    case world::state::kEndingPhase5:
      Loop_Ending();
      break;
    case world::state::kRecords:
      Loop_TOP5();
      break;
    case world::state::kKeyConfig:
      Loop_KeyCfg();
      break;
    // A state without a handler leaves the picture as it was.
    default:
      break;
  }
}
