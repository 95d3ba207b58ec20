/*
 * Picks one MyCanvas handler by gameState and calls it once. States that share a handler arrive
 * there without being told apart, so the handler has to read gameState itself where the difference
 * matters. The state is read once, before the call, so a change made by a handler picks its new
 * handler at the next dispatch.
 */
#include "screens/canvas_factory.h"
#include "world/my_canvas.h"
#include "world/state_codes.h"

namespace screens {

void dispatchState(MyCanvas& c) {
  switch (c.gameState) {
    case world::state::kLogo:
      c.Loop_Logo();
      break;
    case world::state::kTitle:
      c.Loop_Title();
      break;
    case world::state::kLoading:
      c.Loop_Init();
      break;
    case world::state::kStageSelect:
      c.Loop_StageSel();
      break;
    case world::state::kBossIntro:
      c.Loop_BossView();
      break;
    case world::state::kPlay:
    case world::state::kBeamIn:
    case world::state::kBossEntry:
    case world::state::kBossBattle:
    case world::state::kPlayUnused:
    case world::state::kBeamOut:
    case world::state::kBossDestroyed:
    case world::state::kStageLeave:
      c.Loop_Game();
      break;
    case world::state::kWeaponMenu:
    case world::state::kOptions:
      c.Loop_CW();
      break;
    case world::state::kWeaponGet:
    case world::state::kContinue:
      c.Loop_Continue();
      break;
    case world::state::kChangeMap:
      c.Loop_ChangeMap();
      break;
    case world::state::kBossRound:
      c.Loop_BossRound();
      break;
    case world::state::kEnding:
    case world::state::kFinalEnding:
    case world::state::kEndingPhase1:
    case world::state::kEndingPhase2:
    case world::state::kEndingPhase3:
    case world::state::kEndingPhase4:
    case world::state::kEndingPhase5:
      c.Loop_Ending();
      break;
    case world::state::kRecords:
      c.Loop_TOP5();
      break;
    case world::state::kKeyConfig:
      c.Loop_KeyCfg();
      break;
    // An unlisted state runs no handler and raises no error, so a new state needs a case here
    // before its handler can run.
    default:
      break;
  }
}

}  // namespace screens
