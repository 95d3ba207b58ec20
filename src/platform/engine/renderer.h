#pragma once
// Draws into the current target: the window's design area or a render texture. Target
// space has its origin at the bottom-left with y up. For the window, y is turned over
// and the design area fitted into the window; a render texture stores rows bottom-up,
// so target y is its storage row.
#include <memory>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace engine {

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();

  void pushTarget(Texture* target);
  void popTarget();
  Texture* currentTarget() const { return targets_.empty() ? nullptr : targets_.back(); }
  void clear(Color4F colour);

  // `src` in texture pixels from the top-left of the storage; the picture's top-left
  // texel goes to target point (left, top) and its bottom-right to (right, bottom), so a
  // mirrored quad is given by swapping the edges.
  void drawTexture(const Texture& texture, Rect src, float left, float top, float right,
                   float bottom, Color4F tint);
  // A convex polygon in target space.
  void fillPolygon(const std::vector<Vec2>& points, Color4F colour);

  // How the design area sits in the window (set by the director).
  void setWindowFit(float scale, float offsetX, float offsetY, float designHeight);
  SDL_Renderer* handle() const { return sdl_; }
  // SDL's software renderer: every target lies in memory, so reading one back is cheap.
  bool drawsInMemory() const { return software_; }

 private:
  Vec2 toPixels(Vec2 p) const;
  void applyTarget();
  // SDL's software renderer blends a magnified copy through its generic per-pixel code,
  // many times slower than a plain stretch followed by a plain blend, which is what it does
  // itself for a mirrored copy and gives the same pixels. This does that through a scratch
  // target; false when it cannot (the copy is then made directly).
  bool blendMagnified(SDL_Texture* handle, const SDL_Rect& from, const SDL_FRect& piece);

  SDL_Renderer* sdl_;
  bool software_ = false;
  SDL_Texture* scratch_ = nullptr;
  int scratchWide_ = 0;
  int scratchHigh_ = 0;
  std::vector<Texture*> targets_;
  float scale_ = 1.0f;
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
  float designHeight_ = 720.0f;
};

}  // namespace engine
