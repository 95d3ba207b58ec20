#pragma once
// The applet task: owns the game canvas and runs one canvas frame per engine frame.
#include "app/canvas.h"
#include "app/task_manager.h"

class BrewApplet : public kelp_lib::Lib_TaskManager::TaskObject {
 public:
  using CanvasFactory = Canvas* (*)();
  // The program sets the factory that makes the game's canvas before the first frame.
  static void setCanvasFactory(CanvasFactory factory);

  void init() override { _startApplet(); }
  void update() override {
    if (canvas != nullptr) canvas->run();
  }
  void exit() override {}

  int _startApplet();
  Canvas* createCanvas();

  // The canvas lives to the end of the process, as on the handset.
  Canvas* canvas = nullptr;
};

// The start task: on the first frame it makes the applet and removes itself.
class AppMain : public kelp_lib::Lib_TaskManager::TaskObject {
 public:
  void init() override {}
  void update() override;
  void exit() override {}
};
