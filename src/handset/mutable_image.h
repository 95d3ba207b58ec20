#pragma once
// An off-screen image: a render texture the game draws into through its own graphics
// context (coordinates doubled), and draws onto the screen like any picture.
#include <cstdint>
#include <memory>

#include "handset/graphics_ex.h"
#include "handset/image.h"
#include "platform/engine/render_texture.h"

namespace vantor {

class MutableImage : public ImageImpl {
 public:
  static constexpr int ContextShift = 1;

  MutableImage(int w, int h, int rgb);
  ~MutableImage() override;

  GraphicsEx* getGraphics() override;
  bool isMutable() const override { return true; }
  // Always into the frame's global pool, mirrored vertically to undo the bottom-up rows;
  // `pool` and the flips are not used.
  void draw(kelp_lib::Lib_Render2_Manager* pool, int x, int y, int w, int h, int sx, int sy,
            bool flipX, bool flipY) override;
  // Same size and colour, blank.
  ImageImpl* clone() const override;
  engine::RenderTexture* getIBitmap() const override { return bitmap; }

  engine::RenderTexture* bitmap = nullptr;  // one reference held
  std::unique_ptr<GraphicsEx> graphics;
  std::uint32_t fillColour;
};

}  // namespace vantor
