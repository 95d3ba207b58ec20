#pragma once
// What a game canvas needs around it in a test: the headless view, a game layer for its
// nodes, and a data folder and a save folder of the test's own.
#include <gtest/gtest.h>

#include <memory>

#include "app/game_manager.h"
#include "app/lib_display.h"
#include "handset/render_manager.h"
#include "platform/engine/files.h"
#include "platform/engine/ref.h"
#include "support/headless_view.h"
#include "support/temp_dir.h"
#include "world/checked.h"

namespace testing_support {

class CanvasStage {
 public:
  // Before the canvas is made.
  void open() {
    ensureHeadlessView();
    kelp_lib::Lib_Display::getInstance()->visibleSize = engine::Director::instance().visibleSize();
    engine::FileUtils::instance().setDataDirectory(data.path());
    engine::FileUtils::instance().setWritableDirectory(save.path());
    layer_ = engine::Layer::create();
    layer_->retain();
    kelp_lib::Lib_GameManager::game_layer = layer_;
    world::checked::resetForTest();
  }

  // Ends the canvas, and with it the stage.
  template <typename Canvas>
  void close(std::unique_ptr<Canvas>& canvas) {
    // What the test drew is still in the frame's pool; a frame would free it next.
    kelp_lib::Lib_Render_Manager::getInstance()->clear();
    canvas.reset();
    kelp_lib::Lib_GameManager::game_layer = nullptr;
    if (layer_ != nullptr) layer_->release();
    layer_ = nullptr;
    engine::AutoreleasePool::instance().drain();
  }

  TempDir data;
  TempDir save;

 private:
  engine::Layer* layer_ = nullptr;
};

}  // namespace testing_support
