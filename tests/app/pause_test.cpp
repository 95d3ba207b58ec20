/*
 * Starts the application headless and counts the frames that reach a node in the game layer
 * before, during and after a stay in the background. Launching comes first, because it sets up the
 * layer the counter is added to.
 */
#include <gtest/gtest.h>

#include "app/game_application.h"
#include "app/game_manager.h"
#include "app/lib_display.h"
#include "platform/engine/director.h"

namespace {

struct FrameCounter : engine::Node {
  int frames = 0;
  void update(float) override { ++frames; }
};

TEST(Pause, BackgroundStopsFramesAndForegroundResumesThem) {
  engine::Director& director = engine::Director::instance();
  engine::ViewConfig config;
  config.headless = true;
  std::string error;
  ASSERT_TRUE(director.createView(config, error)) << error;
  GameApplication application(config);
  ASSERT_TRUE(application.applicationDidFinishLaunching());
  EXPECT_EQ(application.designSize(), (engine::Size{1280, 720}));
  ASSERT_NE(kelp_lib::Lib_GameManager::game_layer, nullptr);
  EXPECT_EQ(kelp_lib::Lib_Display::getInstance()->visibleSize, (engine::Size{1280, 720}));
  // Launching leaves the game at 17 frames a second.
  EXPECT_NEAR(director.animationInterval(), 1.0 / 17, 1e-6);

  auto* counter = new FrameCounter();
  kelp_lib::Lib_GameManager::game_layer->addChild(counter);
  // addChild keeps its own reference, so giving up the one from new leaves the layer as owner. The
  // counter can be used below only while the layer holds it.
  counter->release();
  counter->scheduleUpdate();

  director.drawFrame();
  EXPECT_EQ(counter->frames, 1);
  application.applicationDidEnterBackground();
  director.drawFrame();
  director.drawFrame();
  EXPECT_EQ(counter->frames, 1);  // nothing reaches the game in the background
  application.applicationWillEnterForeground();
  director.drawFrame();
  EXPECT_EQ(counter->frames, 2);
  director.destroyView();
}

}  // namespace
