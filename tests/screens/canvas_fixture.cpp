/*
 * Gives the canvas tests their life cycle. The stage is opened before a test body runs and is
 * handed the canvas when it closes. Data and save files that start-up has to see must be written
 * before makeCanvas(), because the canvas reads its save while it is being made.
 */
#include "screens/canvas_fixture.h"

#include "platform/engine/ref.h"
#include "screens/canvas_factory.h"

namespace screens_test {

void CanvasTest::SetUp() { stage.open(); }

void CanvasTest::TearDown() { stage.close(canvas); }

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

// update() follows the event at once, so a test can call Repaint() next and the canvas acts on the
// key without a frame() in between.
void CanvasTest::press(int code) {
  canvas->keyInput._keyPressed(code);
  canvas->keyInput.update();
}

void CanvasTest::release(int code) {
  canvas->keyInput._keyReleased(code);
  canvas->keyInput.update();
}

}  // namespace screens_test
