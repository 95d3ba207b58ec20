#include "platform/engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/view_lifetime.h"

namespace engine {

namespace {

Uint8 toByte(float component) {
  return Uint8(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSDL(Color4F colour) {
  return {toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a)};
}

// Four corners that bound an axis-aligned box, in any winding.
bool isAxisAlignedBox(const std::vector<Vec2>& p) {
  if (p.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 a = p[i];
    const Vec2 b = p[(i + 1) % 4];
    if (a.x != b.x && a.y != b.y) return false;
  }
  return p[0].x != p[2].x && p[0].y != p[2].y;
}

// False while the current target cannot be drawn into (it is missing, its storage is gone,
// or it is a plain picture), so nothing meant for it spills into another target.
bool canDraw(const std::vector<Texture*>& targets) {
  if (targets.empty()) return true;
  const Texture* target = targets.back();
  return target != nullptr && target->isTarget() && internal::liveHandle(*target) != nullptr;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() = default;

void Renderer::pushTarget(Texture* target) {
  targets_.push_back(target);
  applyTarget();
}

void Renderer::popTarget() {
  if (!targets_.empty()) targets_.pop_back();
  applyTarget();
}

void Renderer::applyTarget() {
  if (targets_.empty()) {
    SDL_SetRenderTarget(sdl_, nullptr);
    return;
  }
  // A target that cannot take drawing swallows what is drawn into it (see canDraw()).
  if (canDraw(targets_)) SDL_SetRenderTarget(sdl_, internal::liveHandle(*targets_.back()));
}

void Renderer::clear(Color4F colour) {
  if (!canDraw(targets_)) return;
  const SDL_Color c = toSDL(colour);
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(sdl_);
}

Vec2 Renderer::toPixels(Vec2 p) const {
  if (!targets_.empty()) return p;  // rows stored bottom-up: target y is the storage row
  return {offsetX_ + p.x * scale_, offsetY_ + (designHeight_ - p.y) * scale_};
}

void Renderer::drawTexture(const Texture& texture, Rect src, float left, float top, float right,
                           float bottom, Color4F tint) {
  SDL_Texture* handle = internal::liveHandle(texture);
  if (handle == nullptr || !canDraw(targets_)) return;
  const Vec2 a = toPixels({left, top});
  const Vec2 b = toPixels({right, bottom});
  if (a.x == b.x || a.y == b.y || src.size.width <= 0 || src.size.height <= 0) return;
  const SDL_Rect from{int(std::lround(src.origin.x)), int(std::lround(src.origin.y)),
                      int(std::lround(src.size.width)), int(std::lround(src.size.height))};
  const SDL_FRect to{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                     std::fabs(b.y - a.y)};
  int flip = SDL_FLIP_NONE;
  if (a.x > b.x) flip |= SDL_FLIP_HORIZONTAL;
  if (a.y > b.y) flip |= SDL_FLIP_VERTICAL;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(handle, &mode);
  // A premultiplied picture fades by scaling its colour as well as its alpha.
  const bool premultiplied = mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE;
  const SDL_Color c = toSDL(
      premultiplied ? Color4F{tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a} : tint);
  SDL_SetTextureColorMod(handle, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(handle, c.a);
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(sdl_, handle, &from, &to);
  } else {
    SDL_RenderCopyExF(sdl_, handle, &from, &to, 0.0, nullptr, SDL_RendererFlip(flip));
  }
}

void Renderer::fillPolygon(const std::vector<Vec2>& points, Color4F colour) {
  if (points.size() < 3 || !canDraw(targets_)) return;
  const SDL_Color c = toSDL(colour);
  if (isAxisAlignedBox(points)) {
    // The common case (every filled rectangle of the game) takes the exact, cheap path.
    const Vec2 a = toPixels(points[0]);
    const Vec2 b = toPixels(points[2]);
    const SDL_FRect box{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                        std::fabs(b.y - a.y)};
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &box);
    return;
  }
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size());
  for (const Vec2& p : points) {
    const Vec2 q = toPixels(p);
    vertices.push_back({{q.x, q.y}, c, {0.0f, 0.0f}});
  }
  std::vector<int> fan;
  fan.reserve((points.size() - 2) * 3);
  for (int i = 1; i + 1 < int(points.size()); ++i) {
    fan.insert(fan.end(), {0, i, i + 1});
  }
  SDL_RenderGeometry(sdl_, nullptr, vertices.data(), int(vertices.size()), fan.data(),
                     int(fan.size()));
}

void Renderer::setWindowFit(float scale, float offsetX, float offsetY, float designHeight) {
  scale_ = scale;
  offsetX_ = offsetX;
  offsetY_ = offsetY;
  designHeight_ = designHeight;
}

}  // namespace engine
