/*
 * Runs tests against an engine view with no window. Set-up readies the view and render targets,
 * resets the display state that every context shares, and makes a game layer. A test then fills
 * the manager's pool through a graphics context, draws it and reads back pixels, and endFrame must
 * empty the pool before the next frame is drawn. Comparing two bitmaps gives text, so a failed
 * match names the pixel.
 */
#include "handset/headless_screen.h"

#include <sstream>

#include "app/lib_display.h"
#include "handset/display_state.h"
#include "platform/engine/director.h"
#include "platform/engine/ref.h"
#include "support/headless_view.h"

namespace handset_test {

void HeadlessScreen::SetUp() {
  testing_support::ensureHeadlessView();
  // A fatal assertion returns only from the function it stands in, so set-up has to stop here
  // itself.
  if (HasFatalFailure()) return;
  kelp_lib::Lib_Display::getInstance()->visibleSize = engine::Director::instance().visibleSize();
  if (manager().screen == nullptr) manager().setRender({240, 240});
  ASSERT_NE(manager().screen, nullptr);
  // The display state is shared by every context: each test starts from the power-on one.
  push_rgb = 0;
  push_alpha = 0;
  color_rgba = {};
  manager().clearColour = {};
  gameLayer = engine::Layer::create();
  // This reference keeps the layer alive when endFrame drains the autorelease pool.
  gameLayer->retain();
}

void HeadlessScreen::TearDown() {
  endFrame();
  // Still null when set-up stopped early, since TearDown runs even then.
  if (gameLayer != nullptr) gameLayer->release();
  engine::AutoreleasePool::instance().drain();
}

engine::Bitmap HeadlessScreen::drawFrame() {
  manager().normal_update();
  engine::Bitmap out;
  EXPECT_TRUE(manager().readScreen(out));
  return out;
}

engine::Bitmap HeadlessScreen::overlayPixels() const {
  engine::Bitmap out;
  EXPECT_TRUE(
      kelp_lib::readRenderTexture(*kelp_lib::Lib_Render_Manager::getInstance()->overlay, out));
  return out;
}

void HeadlessScreen::endFrame() {
  manager().clear();
  engine::AutoreleasePool::instance().drain();
}

std::string firstDifference(const engine::Bitmap& got, const engine::Bitmap& want) {
  std::ostringstream out;
  if (got.width != want.width || got.height != want.height) {
    out << "size " << got.width << "x" << got.height << ", expected " << want.width << "x"
        << want.height;
    return out.str();
  }
  for (int y = 0; y < got.height; ++y) {
    for (int x = 0; x < got.width; ++x) {
      if (got.pixel(x, y) != want.pixel(x, y)) {
        out << "pixel (" << x << ", " << y << ") is " << std::hex << got.pixel(x, y)
            << ", expected " << want.pixel(x, y);
        return out.str();
      }
    }
  }
  return "";
}

}  // namespace handset_test
