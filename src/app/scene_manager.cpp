/*
 * Creates the layer that connects the engine's frame updates to the task list. createScene gets
 * the layer from create, whose init copies the screen geometry, runs the start hooks and adds the
 * first task. The hooks are read only there, so they must be set before the scene is made.
 */
#include "app/scene_manager.h"

#include <new>

#include "app/brew_applet.h"
#include "app/game_manager.h"
#include "app/lib_display.h"
#include "platform/engine/director.h"

namespace kelp_lib {

engine::Layer* Lib_GameManager::game_layer = nullptr;

namespace {
Lib_SceneManager::StartHook bridgeHook = nullptr;
Lib_SceneManager::StartHook touchHook = nullptr;
}  // namespace

void Lib_SceneManager::setStartHooks(StartHook startBridge, StartHook attachTouch) {
  bridgeHook = startBridge;
  touchHook = attachTouch;
}

engine::Scene* Lib_SceneManager::createScene() {
  engine::Scene* scene = engine::Scene::create();
  Lib_SceneManager* layer = create();
  // If the layer fails, the scene is still returned, without it.
  if (scene != nullptr && layer != nullptr) scene->addChild(layer);
  return scene;
}

Lib_SceneManager* Lib_SceneManager::create() {
  auto* layer = new (std::nothrow) Lib_SceneManager();
  if (layer == nullptr) return nullptr;
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool Lib_SceneManager::init() {
  if (!engine::Layer::init()) return false;
  engine::Director& director = engine::Director::instance();
  Lib_Display::getInstance()->visibleSize = director.visibleSize();
  Lib_Display::getInstance()->visibleOrigin = director.visibleOrigin();
  scheduleUpdate();
  if (bridgeHook != nullptr) bridgeHook(this);
  if (touchHook != nullptr) touchHook(this);
  Lib_GameManager::game_layer = this;
  // Must come before addScene, which copies owner into the task and then calls the task's init.
  taskManager.owner = &taskManager;
  taskManager.addScene(0, new AppMain());
  return true;
}

void Lib_SceneManager::update(float) { taskManager.update(); }

}  // namespace kelp_lib
