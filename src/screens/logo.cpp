/*
 * Shows the logo picture, fades it to black and hands over to the loading state. One call is one
 * frame, and subState 0 marks the call that creates the sprites and counters. The counters then
 * run one after another: screenTimer, logoFade, logoHold.
 */
#include "app/game_manager.h"
#include "app/lib_display.h"
#include "device/google_play_games_manager.h"
#include "world/my_canvas.h"
#include "world/record/save_layout.h"
#include "world/state_codes.h"

namespace {

engine::Vec2 displayCentre() {
  const engine::Size visible = kelp_lib::Lib_Display::getInstance()->visibleSize;
  return {visible.width / 2, visible.height / 2};
}

}  // namespace

void MyCanvas::Loop_Logo() {
  engine::Layer* layer = kelp_lib::Lib_GameManager::game_layer;
  const engine::Vec2 centre = displayCentre();
  if (subState == 0) {
    setFps(10);
    titleSprite = std::make_unique<kelp_lib::Lib_2DSprite>();
    logoFadeRect = std::make_unique<kelp_lib::Lib_Graphics>();
    if (layer != nullptr) {
      titleSprite->LoadFromFile(layer, "orvela_logo.png", 2000, true);
      titleSprite->setPos(centre.x, centre.y);
      logoFadeRect->setFillRect(layer, {centre, {720, 720}}, 2001, {0, 0, 0, 0}, true);
    }
    screenTimer = 46;
    logoFade = 10;
    logoHold = 5;
    subState = 1;
  }
  // The 46 set above gives 45 calls of plain logo. The fade then takes five calls with alpha 0,
  // 0.2, 0.4, 0.6 and 0.8, black holds for five more, and the 56th call leaves.
  if (--screenTimer > 0) return;

  if (layer != nullptr && logoFadeRect) {
    const float alpha = 1.0f - float(logoFade) / 10.0f;
    logoFadeRect->setFillRect(layer, {centre, {720, 720}}, 2001, {0, 0, 0, alpha}, true);
  }
  if (logoFade > 0) {
    logoFade -= 2;
    return;
  }
  if (logoHold > 0) {
    --logoHold;
    return;
  }

  if (logoFadeRect && logoFadeRect->node != nullptr) logoFadeRect->node->removeFromParent(true);
  logoFadeRect.reset();
  titleSprite = std::make_unique<kelp_lib::Lib_2DSprite>();
  if (layer != nullptr) {
    titleSprite->LoadFromFile(layer, "title.png", 2000, false);
    titleSprite->setPos(centre.x, centre.y);
  }
  virtualPad.enableAchiveButton(false);
  setFps(15);
  screenTimer = 0;
  logoFade = 0;
  logoHold = 0;
  // The next state shares subState and must find it at 0.
  subState = 0;
  if (get(world::save::kSignedIn) == 0) {
    kelp_lib::GooglePlayGamesManager::GooglePlayGamesSignIn();
  } else {
    kelp_lib::GooglePlayGamesManager::GooglePlayGamesConnect();
  }
  changeState(world::state::kLoading);
}
