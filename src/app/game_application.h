#pragma once
// The application object the frame loop drives: the launch sequence and the pause when the
// window goes to the background.
#include "platform/engine/application.h"
#include "platform/engine/director.h"

class GameApplication : public engine::Application {
 public:
  explicit GameApplication(engine::ViewConfig config) : config_(std::move(config)) {}

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // The design resolution chosen at launch.
  engine::Size designSize() const { return design_; }

 private:
  engine::ViewConfig config_;
  engine::Size design_;
};
