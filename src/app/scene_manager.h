#pragma once
// The game's engine layer: it receives the engine's per-frame update and walks the task
// list. The services it starts (the host bridge, the touch tracker) live in higher layers,
// so the program hands them in as start hooks before the scene is made.
#include "app/task_manager.h"
#include "platform/engine/node.h"

namespace kelp_lib {

class Lib_SceneManager : public engine::Layer {
 public:
  using StartHook = void (*)(engine::Layer* layer);
  // Step 4 of the start (the host bridge) and step 5 (the touch tracker).
  static void setStartHooks(StartHook startBridge, StartHook attachTouch);

  static engine::Scene* createScene();
  static Lib_SceneManager* create();
  bool init() override;
  void update(float dt) override;

  Lib_TaskManager taskManager;
};

}  // namespace kelp_lib
