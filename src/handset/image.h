#pragma once
// The shared picture handle and the interface of the two kinds of picture behind it: a
// decoded PNG and an off-screen image that can be drawn into.
#include <cstdint>

#include "handset/palette.h"
#include "handset/render2_manager.h"
#include "platform/engine/render_texture.h"

class GraphicsEx;

namespace vantor {

class ImageImpl {
 public:
  ImageImpl() = default;
  ImageImpl(const ImageImpl&) = delete;
  ImageImpl& operator=(const ImageImpl&) = delete;
  virtual ~ImageImpl() = default;

  virtual GraphicsEx* getGraphics() { return nullptr; }
  virtual bool isMutable() const { return false; }
  virtual void draw(int, int) {}
  virtual void draw(kelp_lib::Lib_Render2_Manager* pool, int x, int y, int w, int h, int sx, int sy,
                    bool flipX, bool flipY) = 0;
  virtual ImageImpl* clone() const { return nullptr; }
  virtual engine::RenderTexture* getIBitmap() const { return nullptr; }
  // Only a decoded PNG has a palette to give or take.
  virtual void setPalette(Palette&) {}
  virtual Palette getPalette() { return Palette(); }

  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::int32_t colours = 0;
};

class Image {
 public:
  Image() = default;
  Image(const Image& other);
  Image& operator=(const Image& other);
  ~Image() { reset(); }

  // Picture `id` of the data pack, as drawn or recoloured through `palette`.
  static Image createImage(std::uint16_t id);
  static Image createPalettedImage(std::uint16_t id, Palette& palette);
  static Image createImage(const std::uint8_t* bytes, int size);
  static Image createPalettedImage(const std::uint8_t* bytes, int size, Palette& palette);
  // An off-screen image of w x h, fully transparent (`rgb` is kept, not painted).
  static Image createImage(int w, int h, int rgb);

  void reset();
  ImageImpl* impl() const { return impl_; }
  explicit operator bool() const { return impl_ != nullptr; }
  int getWidth() const { return impl_ ? impl_->width : 0; }
  int getHeight() const { return impl_ ? impl_->height : 0; }
  // Nothing for an off-screen image; a new decode for a PNG.
  void setPalette(Palette& palette);
  // A copy; empty for an off-screen image.
  Palette getPalette() const;
  // The drawing context of an off-screen image; null otherwise.
  GraphicsEx* getGraphics() const { return impl_ ? impl_->getGraphics() : nullptr; }
  int refCount() const { return refs_ ? *refs_ : 0; }

 private:
  explicit Image(ImageImpl* impl);
  ImageImpl* impl_ = nullptr;
  int* refs_ = nullptr;
};

}  // namespace vantor
