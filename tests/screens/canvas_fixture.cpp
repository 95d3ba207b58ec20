#include "screens/canvas_fixture.h"

#include "app/game_manager.h"
#include "app/lib_display.h"
#include "handset/render_manager.h"
#include "platform/engine/director.h"
#include "platform/engine/files.h"
#include "platform/engine/ref.h"
#include "screens/canvas_factory.h"

namespace screens_test {

void CanvasTest::SetUp() {
  engine::Director& director = engine::Director::instance();
  if (!director.hasView()) {
    std::string error;
    engine::ViewConfig config;
    config.headless = true;
    ASSERT_TRUE(director.createView(config, error)) << error;
    director.setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ShowAll);
  }
  kelp_lib::Lib_Display::getInstance()->visibleSize = director.visibleSize();
  engine::FileUtils::instance().setDataDirectory(data.path());
  engine::FileUtils::instance().setWritableDirectory(save.path());
  layer_ = engine::Layer::create();
  layer_->retain();
  kelp_lib::Lib_GameManager::game_layer = layer_;
  world::checked::resetForTest();
}

void CanvasTest::TearDown() {
  // What the test drew is still in the frame's pool; a frame would free it next.
  kelp_lib::Lib_Render_Manager::getInstance()->clear();
  canvas.reset();
  kelp_lib::Lib_GameManager::game_layer = nullptr;
  if (layer_ != nullptr) layer_->release();
  engine::AutoreleasePool::instance().drain();
}

void CanvasTest::makeCanvas() { canvas.reset(static_cast<MyCanvas*>(screens::createGameCanvas())); }

void CanvasTest::writeData(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  data.write(name, std::string(bytes.begin(), bytes.end()));
}

void CanvasTest::writeSave(const std::vector<std::uint8_t>& bytes) {
  save.write("scratchpad", std::string(bytes.begin(), bytes.end()));
}

std::vector<std::uint8_t> CanvasTest::savedFile() const {
  const std::string text = testing_support::readText(save.file("scratchpad"));
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

void CanvasTest::frame() {
  canvas->run();
  engine::AutoreleasePool::instance().drain();
}

void CanvasTest::press(int code) {
  canvas->keyInput._keyPressed(code);
  canvas->keyInput.update();
}

void CanvasTest::release(int code) {
  canvas->keyInput._keyReleased(code);
  canvas->keyInput.update();
}

}  // namespace screens_test
