/*
 * Launch puts the view, frame interval, design resolution and first scene in place in that order,
 * and the two foreground handlers then pause and resume animation, sound and the pause card.
 */
#include "app/game_application.h"

#include <string>

#include "app/lib_display.h"
#include "app/scene_manager.h"
#include "platform/audio/audio_kit.h"
#include "platform/engine/pause_card.h"

bool GameApplication::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::instance();
  if (!director.hasView()) {
    std::string ignored;
    director.createView(config_, ignored);
  }
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0f / 17);
  kelp_lib::Lib_Display* display = kelp_lib::Lib_Display::getInstance();
  display->frameSize = director.visibleSize();
  design_ = kelp_lib::Lib_Display::fitDesignResolution(display->frameSize);
  director.setDesignResolutionSize(design_.width, design_.height,
                                   engine::ResolutionPolicy::ShowAll);
  director.runWithScene(kelp_lib::Lib_SceneManager::createScene());
  return true;
}

void GameApplication::applicationDidEnterBackground() {
  // With the animation stopped, runFrameLoop takes its idle branch: it polls, redraws and sleeps
  // 50 ms, without counting a frame or calling the hooks.
  engine::Director::instance().stopAnimation();
  audio::suspend();
  engine::showPauseCard(true);
}

void GameApplication::applicationWillEnterForeground() {
  engine::showPauseCard(false);
  engine::Director::instance().startAnimation();
  audio::resume();
}
