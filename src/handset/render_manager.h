#pragma once
// The frame's render pool and its two targets: the 240 x 240 handset screen, shown three
// times magnified with its pixels kept square, and the 720 x 720 text overlay above it.
#include <vector>

#include "handset/lib_2d_sprite.h"
#include "handset/render_object.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/geometry.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/texture.h"

namespace kelp_lib {

class Lib_Render_Manager {
 public:
  static constexpr int OverlaySize = 720;
  static constexpr float ScreenScale = 3.0f;

  static Lib_Render_Manager* getInstance();

  // Makes both targets, centred on half the visible size. The caller adds them to the
  // game layer (screen at z 100, overlay at 110).
  void setRender(engine::Size size);
  void setObject(Lib_2DSprite* sprite, int kind) { pool.push_back({sprite, kind}); }
  void setObject(engine::Node* node, int kind) { pool.push_back({node, kind}); }
  // Frees what the last frame drew; the targets keep their pixels.
  void clear();
  // Draws the pool, in call order, into the screen target and the overlay.
  void normal_update();

  // The screen target's pixels the right way up (row 0 at the top of the handset
  // screen); false before setRender.
  bool readScreen(engine::Bitmap& out) const;

  std::vector<_RENDER_OBJECT> pool;
  engine::RenderTexture* screen = nullptr;
  engine::RenderTexture* overlay = nullptr;
  engine::Color4F clearColour;

 private:
  Lib_Render_Manager() = default;
  bool overlayHoldsText = false;
};

// Reads a render texture's storage (bottom-up) into a picture whose first row is its top.
bool readRenderTexture(const engine::RenderTexture& target, engine::Bitmap& out);

}  // namespace kelp_lib
