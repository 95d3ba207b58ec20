#include "handset/render_manager.h"

#include <algorithm>
#include <cstring>

#include "app/harness_hooks.h"
#include "app/lib_display.h"

namespace kelp_lib {

namespace {

engine::RenderTexture* makeTarget(int width, int height, engine::Vec2 centre, float scale) {
  engine::RenderTexture* target = engine::RenderTexture::create(width, height);
  if (target == nullptr) return nullptr;
  target->setPosition(centre);
  if (target->texture() != nullptr) target->texture()->setAliasTexParameters();
  target->setScale(scale);
  target->retain();
  return target;
}

}  // namespace

Lib_Render_Manager* Lib_Render_Manager::getInstance() {
  static Lib_Render_Manager instance;
  return &instance;
}

void Lib_Render_Manager::setRender(engine::Size size) {
  const engine::Size visible = Lib_Display::getInstance()->visibleSize;
  const engine::Vec2 centre{visible.width / 2, visible.height / 2};
  if (screen != nullptr) screen->release();
  if (overlay != nullptr) overlay->release();

  screen = makeTarget(int(size.width), int(size.height), centre, ScreenScale);
  overlay = makeTarget(OverlaySize, OverlaySize, centre, 1.0f);
  overlayHoldsText = true;  // whatever the new target holds is cleared by the next frame

  static bool readerRegistered = false;
  if (!readerRegistered) {
    readerRegistered = true;
    app::registerGameScreenReader(
        [](engine::Bitmap& out) { return getInstance()->readScreen(out); });
  }
}

void Lib_Render_Manager::clear() {
  for (const _RENDER_OBJECT& entry : pool) releaseEntry(entry);
  pool.clear();
}

namespace {

bool isText(const _RENDER_OBJECT& entry) {
  return entry.kind == _RENDER_OBJECT::Text || entry.kind == _RENDER_OBJECT::ClipText;
}

}  // namespace

void Lib_Render_Manager::normal_update() {
  if (screen != nullptr) {
    screen->beginWithClear(clearColour);
    for (const _RENDER_OBJECT& entry : pool) drawScreenEntry(entry);
    screen->end();
    // Cleared to an opaque colour, nothing drawn makes the screen see-through, so it is shown
    // without blending. Until the game first clears it (to a colour other than black, which
    // the display state takes for no change), what lies below shows through where nothing
    // was drawn; most frames cover it all, which is worth a look where a look is cheap.
    if (engine::Texture* pixels = screen->texture()) {
      pixels->setOpaque(clearColour.a >= 1.0f || pixels->holdsOnlyOpaquePixels());
    }
  }
  if (overlay == nullptr) return;
  // Most frames have no text: the overlay is then left clear and hidden, not composed.
  const bool text = std::any_of(pool.begin(), pool.end(), isText);
  overlay->setVisible(text);
  if (!text && !overlayHoldsText) return;
  overlayHoldsText = text;
  overlay->beginWithClear({0, 0, 0, 0});
  for (const _RENDER_OBJECT& entry : pool) {
    if (entry.kind == _RENDER_OBJECT::Text) {
      drawLabel(entry.object);
    } else if (entry.kind == _RENDER_OBJECT::ClipText) {
      static_cast<engine::RenderTexture*>(entry.object)->sprite()->visit();
    }
  }
  overlay->end();
}

bool Lib_Render_Manager::readScreen(engine::Bitmap& out) const {
  return screen != nullptr && readRenderTexture(*screen, out);
}

bool readRenderTexture(const engine::RenderTexture& target, engine::Bitmap& out) {
  engine::Texture* texture = target.texture();
  if (texture == nullptr || !texture->readPixels(out)) return false;
  const std::size_t row = std::size_t(out.width) * 4;
  for (int top = 0, bottom = out.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(out.rgba.begin() + top * row, out.rgba.begin() + (top + 1) * row,
                     out.rgba.begin() + bottom * row);
  }
  return true;
}

}  // namespace kelp_lib
