#pragma once
// A texture in the renderer: RGBA pixels, with nearest or linear filtering.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/ref.h"

struct SDL_Texture;

namespace engine {

namespace internal {
class ContentMemo;
}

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
  // A picture decoded only when it is first drawn or read, so one that is never shown (the
  // pad's atlas while nobody touches the screen) costs neither the time nor the memory.
  // Null when the header gives no size. A picture whose rows turn out damaged draws
  // nothing, which is said once on stderr under `name`.
  static Texture* createWithPNGWhenUsed(std::vector<std::uint8_t> png, const std::string& name);
  // A texture that can be drawn into (a render texture's storage), fully transparent. Its
  // rows count from the bottom, as a GL framebuffer's do: target y is its row, and it is
  // read out bottom row first. The renderer keeps the pixels the right way up underneath,
  // so a target shown upright is copied as it lies.
  static Texture* createTarget(int width, int height);
  ~Texture() override;

  int pixelsWide() const { return width_; }
  int pixelsHigh() const { return height_; }
  Size contentSize() const { return {float(width_), float(height_)}; }
  void setAliasTexParameters();      // nearest-neighbour
  void setAntiAliasTexParameters();  // linear
  bool isLinear() const { return linear_; }
  bool isTarget() const { return target_; }
  // Every texel fully opaque: drawn without blending, which gives the same pixels faster.
  // A picture knows it from its pixels; a target's owner says so when it keeps the target
  // opaque (cleared to an opaque colour before anything is drawn into it).
  bool isOpaque() const { return opaque_; }
  void setOpaque(bool opaque) { opaque_ = opaque; }
  // For a target, whether every pixel it holds now is opaque, found by reading it back where
  // that is cheap (the software renderer draws into memory); false anywhere else.
  bool holdsOnlyOpaquePixels() const;
  // The pixels in storage order: rows from the top, or for a target from the bottom.
  bool readPixels(Bitmap& out) const;
  // Equal ids mean equal pixels: a picture keeps its id for life, and a target keeps its id
  // while it is drawn again the same way (see content_memo.h).
  std::uint64_t contentId() const;
  // Where the renderer writes down what it draws into a target; null for a picture.
  internal::ContentMemo* contentMemo() const { return memo_.get(); }

  // Null until a picture made by createWithPNGWhenUsed is decoded (see decodeIfPending).
  SDL_Texture* handle() const { return handle_; }
  // Decodes a picture that waits for its first use; nothing for any other.
  void decodeIfPending() const;

 private:
  Texture() = default;
  // Wraps a picture's new handle (blended, linear) for the current renderer.
  static Texture* adopt(SDL_Texture* handle, int width, int height, bool opaque);
  // Decoding on first use fills in the handle and what the pixels tell.
  mutable SDL_Texture* handle_ = nullptr;
  mutable std::vector<std::uint8_t> pending_;  // the PNG bytes of a picture not decoded yet
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  bool linear_ = true;
  bool target_ = false;
  mutable bool opaque_ = false;
  std::uint64_t pictureId_ = 0;
  std::unique_ptr<internal::ContentMemo> memo_;
  // The last look at a target's pixels, kept while it holds the same pixels.
  mutable std::uint64_t opaqueCheckedFor_ = 0;
  mutable bool opaqueWhenChecked_ = false;
};

}  // namespace engine
