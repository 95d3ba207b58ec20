#pragma once
// A texture in the renderer: RGBA pixels, with nearest or linear filtering.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/ref.h"

struct SDL_Texture;

namespace engine {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;           // rows top to bottom, 4 bytes a pixel
  std::uint32_t pixel(int x, int y) const;  // 0xRRGGBBAA
};

class Texture : public Ref {
 public:
  // Null when the pixels are empty or the renderer refuses them.
  static Texture* createWithBitmap(const Bitmap& bitmap);
  // Decodes PNG bytes through libpng; null when they do not decode.
  static Texture* createWithPNG(const std::uint8_t* data, std::size_t size);
  // A texture that can be drawn into (a render texture's storage), fully transparent.
  static Texture* createTarget(int width, int height);
  ~Texture() override;

  int pixelsWide() const { return width_; }
  int pixelsHigh() const { return height_; }
  Size contentSize() const { return {float(width_), float(height_)}; }
  void setAliasTexParameters();      // nearest-neighbour
  void setAntiAliasTexParameters();  // linear
  bool isLinear() const { return linear_; }
  bool isTarget() const { return target_; }
  // The pixels as stored, rows from the top of the storage.
  bool readPixels(Bitmap& out) const;

  SDL_Texture* handle() const { return handle_; }

 private:
  Texture() = default;
  SDL_Texture* handle_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool linear_ = true;
  bool target_ = false;
};

}  // namespace engine
