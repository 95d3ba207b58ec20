/*
 * Turns draw calls into engine objects and queues them in a render pool with their kind, instead
 * of putting them on the screen at once. Rectangles and images stay in handset units with y
 * measured up from the bottom of the 240-high screen; text is built at three times the size and
 * goes to the global pool. Labels take their colour from the shared push_rgb, so
 * _IDISPLAY_SetColor has to run before a text call, while rectangles and tints receive theirs as
 * an argument.
 */
#include "handset/idisplay_wrapper.h"

#include "handset/display_state.h"
#include "handset/lib_2d_sprite.h"
#include "handset/lib_graphics.h"
#include "handset/render_manager.h"
#include "platform/engine/label.h"
#include "platform/engine/render_texture.h"

// The colour state shared by the calls below: labels read push_rgb, the handset value, and the
// screen clear reads color_rgba, its engine form.
std::uint32_t push_rgb = 0;
std::int32_t push_alpha = 0;
engine::Color4F color_rgba;

namespace {

constexpr int TextScale = 3;
constexpr const char* SystemFont = "arial";

// The caller's reference or allocation goes along with the object: nothing here gives it up after
// queuing.
void addToPool(kelp_lib::Lib_Render2_Manager* pool, void* object, int kind) {
  if (pool != nullptr) {
    pool->setObject(object, kind);
  } else {
    kelp_lib::Lib_Render_Manager::getInstance()->pool.push_back({object, kind});
  }
}

// A retained label in the current colour, at three times the handset size and place.
engine::Label* makeLabel(const vantor::String& text, int x, int y, int size, engine::Vec2 anchor) {
  engine::Label* label =
      engine::Label::createWithSystemFont(text.c_str(), SystemFont, float(TextScale * size));
  if (label == nullptr) return nullptr;
  // This reference belongs to the caller: _IDISPLAY_DrawClipText releases it after drawing, while
  // _IDISPLAY_DrawText leaves it with the queued label.
  label->retain();
  label->setTextColor({handset_colour::red(push_rgb), handset_colour::green(push_rgb),
                       handset_colour::blue(push_rgb)});
  label->setAnchorPoint(anchor);
  // Handset y grows downwards and overlay y upwards, so y is scaled first and then subtracted: y =
  // 10 lands 30 below OverlaySize.
  label->setPosition(float(TextScale * x),
                     float(kelp_lib::Lib_Render_Manager::OverlaySize - TextScale * y));
  return label;
}

}  // namespace

void IDISPLAY_WRapper::_IDISPLAY_SetColor(void*, int alpha, std::uint32_t rgb) {
  if (rgb == push_rgb && alpha == push_alpha) return;
  color_rgba = handset_colour::toEngine(rgb);
  push_rgb = rgb;
  push_alpha = alpha;
}

void IDISPLAY_WRapper::_IDISPLAY_ClearScreen(void*) {
  // Only the colour is recorded; no object enters a pool.
  kelp_lib::Lib_Render_Manager::getInstance()->clearColour = color_rgba;
}

void IDISPLAY_WRapper::_IDISPLAY_DrawRect(kelp_lib::Lib_Render2_Manager* pool,
                                          const IDISPLAY_Rect* r, std::uint32_t frameColour,
                                          std::uint32_t fillColour, std::uint32_t mode) {
  // The origin is the top-left corner with y pointing up, as setFillRectRender expects: y = 20
  // becomes 220, and a dy of 30 then reaches down to 190.
  const engine::Rect rect{{float(r->x), float(ScreenHeight - r->y)}, {float(r->dx), float(r->dy)}};
  const std::uint32_t value = mode == FillMode ? fillColour : frameColour;
  engine::DrawNode* node =
      kelp_lib::Lib_Graphics::setFillRectRender(rect, handset_colour::toEngine(value));
  addToPool(pool, node, kelp_lib::_RENDER_OBJECT::FillRect);
}

void IDISPLAY_WRapper::_IDISPLAY_TintRect(kelp_lib::Lib_Render2_Manager* pool,
                                          const IDISPLAY_Rect* r, std::uint32_t colour,
                                          std::uint8_t alpha) {
  const engine::Rect rect{{float(r->x), float(ScreenHeight - r->y)}, {float(r->dx), float(r->dy)}};
  engine::Color4F tint = handset_colour::toEngine(colour);
  // Replaces the alpha that came with the converted colour; 51 gives 0.2.
  tint.a = alpha / 255.0f;
  addToPool(pool, kelp_lib::Lib_Graphics::setFillRectRender(rect, tint),
            kelp_lib::_RENDER_OBJECT::FillRect);
}

void IDISPLAY_WRapper::_IDISPLAY_DrawText(const vantor::String& text, int x, int y, int, int size,
                                          engine::Vec2 anchor) {
  engine::Label* label = makeLabel(text, x, y, size, anchor);
  if (label != nullptr) addToPool(nullptr, label, kelp_lib::_RENDER_OBJECT::Text);
}

void IDISPLAY_WRapper::_IDISPLAY_DrawClipText(const vantor::String& text, int x, int y, int,
                                              int size, engine::Vec2 anchor, int clipX, int,
                                              int clipW, int clipH) {
  // A box with no area has no storage to draw into: nothing of the text would show.
  if (clipW <= 0 || clipH <= 0) return;
  engine::RenderTexture* clipped =
      engine::RenderTexture::create(TextScale * clipW, TextScale * clipH);
  if (clipped == nullptr) return;
  clipped->retain();
  clipped->sprite()->setAnchorPoint({0.0f, 1.0f});
  clipped->sprite()->setPosition(float(TextScale * clipX), float(TextScale * clipH));
  // What is drawn between begin and end lands in this texture, whose edges cut the text off.
  clipped->begin();
  if (engine::Label* label = makeLabel(text, x, y, size, anchor)) {
    kelp_lib::drawLabel(label);
    // The text is already drawn into the texture, which is what gets queued, so the label is not
    // needed any longer.
    label->release();
  }
  clipped->end();
  addToPool(nullptr, clipped, kelp_lib::_RENDER_OBJECT::ClipText);
}

void IDISPLAY_WRapper::_IIMAGE_Draw(kelp_lib::Lib_Render2_Manager* pool, engine::Texture* texture,
                                    int x, int y, int w, int h, int sx, int sy, bool flipX,
                                    bool flipY) {
  auto* sprite = new kelp_lib::Lib_2DSprite();
  // Anchor (0, 1) is the picture's top-left corner, so handset y = 0 puts its top edge at 240.
  // With a null texture the wrapper is still queued, but its `sprite` stays null.
  sprite->SetTexture2D(texture, {float(x), float(ScreenHeight - y)}, {0.0f, 1.0f},
                       {{float(sx), float(sy)}, {float(w), float(h)}}, flipX, flipY, false);
  addToPool(pool, sprite, kelp_lib::_RENDER_OBJECT::Sprite);
}

void IDISPLAY_WRapper::_IDISPLAY_BitBlt2(void*, int x, int y, int w, int h,
                                         engine::Texture* texture, int sx, int sy) {
  _IIMAGE_Draw(nullptr, texture, x, y, w, h, sx, sy, false, true);
}
