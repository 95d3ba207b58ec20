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

// A piece of a region along one axis: `count` texels from `start` in the texture, shown
// over `length` texels of the region from `offset`.
struct Span {
  int start;
  int count;
  long long offset;
  long long length;
};

// Cuts the region [from, from + size) of an axis `extent` texels long where it leaves the
// texture. The part inside maps texel for texel; a part outside repeats the edge texel, as
// a clamped texture would. SDL itself would clip the source and squeeze what is left into
// the whole box. Returns the number of pieces (none for a texture of no size).
int clampedSpans(long long from, long long size, int extent, Span (&out)[3]) {
  if (extent <= 0) return 0;
  const long long end = from + size;
  const long long insideFrom = std::clamp<long long>(from, 0, extent);
  const long long insideEnd = std::clamp<long long>(end, 0, extent);
  int n = 0;
  if (from < insideFrom) out[n++] = {0, 1, 0, std::min(end, 0LL) - from};
  if (insideFrom < insideEnd) {
    out[n++] = {int(insideFrom), int(insideEnd - insideFrom), insideFrom - from,
                insideEnd - insideFrom};
  }
  if (end > insideEnd) {
    const long long start = std::max<long long>(from, extent);
    out[n++] = {extent - 1, 1, start - from, end - start};
  }
  return n;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
  if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
}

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
  // A target keeps its pixels the right way up underneath (see texture.h), so y is turned
  // over there as for the window.
  if (!targets_.empty()) return {p.x, float(targets_.back()->pixelsHigh()) - p.y};
  return {offsetX_ + p.x * scale_, offsetY_ + (designHeight_ - p.y) * scale_};
}

void Renderer::drawTexture(const Texture& texture, Rect src, float left, float top, float right,
                           float bottom, Color4F tint) {
  SDL_Texture* handle = internal::liveHandle(texture);
  if (handle == nullptr || !canDraw(targets_)) return;
  const Vec2 a = toPixels({left, top});
  const Vec2 b = toPixels({right, bottom});
  if (a.x == b.x || a.y == b.y || src.size.width <= 0 || src.size.height <= 0) return;
  const long long fromX = std::llround(src.origin.x);
  const long long fromY = std::llround(src.origin.y);
  const long long sizeX = std::llround(src.size.width);
  const long long sizeY = std::llround(src.size.height);
  Span columns[3];
  Span rows[3];
  const int columnCount = clampedSpans(fromX, sizeX, texture.pixelsWide(), columns);
  const int rowCount = clampedSpans(fromY, sizeY, texture.pixelsHigh(), rows);
  if (columnCount == 0 || rowCount == 0) return;
  const SDL_FRect to{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                     std::fabs(b.y - a.y)};
  int flip = SDL_FLIP_NONE;
  if (a.x > b.x) flip |= SDL_FLIP_HORIZONTAL;
  if (a.y > b.y) flip |= SDL_FLIP_VERTICAL;
  // A target's rows are counted from the bottom but kept top-down, so what reads upright
  // in its rows is copied turned over, and a target shown upright is copied as it lies.
  const bool turned = texture.isTarget();
  const int height = texture.pixelsHigh();
  const int copyFlip = turned ? flip ^ SDL_FLIP_VERTICAL : flip;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(handle, &mode);
  // A premultiplied picture fades by scaling its colour as well as its alpha.
  const bool premultiplied = mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE;
  const SDL_Color c = toSDL(
      premultiplied ? Color4F{tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a} : tint);
  // Blended fully faded, a picture leaves every pixel as it was.
  if (c.a == 0 && mode != SDL_BLENDMODE_NONE) return;
  SDL_SetTextureColorMod(handle, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(handle, c.a);
  // Blending an opaque picture changes no pixel but takes SDL's slowest paths.
  const bool unblended = texture.isOpaque() && c.a == 255;
  if (unblended) SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
  const float scaleX = to.w / float(sizeX);
  const float scaleY = to.h / float(sizeY);
  for (int j = 0; j < rowCount; ++j) {
    const Span& r = rows[j];
    const long long down = (flip & SDL_FLIP_VERTICAL) ? sizeY - r.offset - r.length : r.offset;
    for (int i = 0; i < columnCount; ++i) {
      const Span& col = columns[i];
      const long long across =
          (flip & SDL_FLIP_HORIZONTAL) ? sizeX - col.offset - col.length : col.offset;
      const SDL_Rect from{col.start, turned ? height - r.start - r.count : r.start, col.count,
                          r.count};
      const SDL_FRect piece{to.x + float(across) * scaleX, to.y + float(down) * scaleY,
                            float(col.length) * scaleX, float(r.length) * scaleY};
      if (copyFlip == SDL_FLIP_NONE) {
        const bool magnified = float(from.w) != piece.w || float(from.h) != piece.h;
        if (!(software_ && magnified && !unblended && blendMagnified(handle, from, piece))) {
          SDL_RenderCopyF(sdl_, handle, &from, &piece);
        }
      } else {
        SDL_RenderCopyExF(sdl_, handle, &from, &piece, 0.0, nullptr, SDL_RendererFlip(copyFlip));
      }
    }
  }
  if (unblended) SDL_SetTextureBlendMode(handle, mode);
}

bool Renderer::blendMagnified(SDL_Texture* handle, const SDL_Rect& from, const SDL_FRect& piece) {
  // Where the software renderer puts the copy: it cuts the box to whole pixels.
  const SDL_Rect box{int(piece.x), int(piece.y), int(piece.w), int(piece.h)};
  if (box.w <= 0 || box.h <= 0) return false;
  if (scratch_ == nullptr || scratchWide_ < box.w || scratchHigh_ < box.h) {
    if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
    scratchWide_ = std::max(scratchWide_, box.w);
    scratchHigh_ = std::max(scratchHigh_, box.h);
    scratch_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                 scratchWide_, scratchHigh_);
    if (scratch_ == nullptr) {
      scratchWide_ = scratchHigh_ = 0;
      return false;
    }
  }
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(handle, &mode);
  SDL_GetTextureColorMod(handle, &r, &g, &b);
  SDL_GetTextureAlphaMod(handle, &a);
  // The picture stretched as it is, then blended with its tint unmagnified.
  SDL_Texture* target = SDL_GetRenderTarget(sdl_);
  SDL_SetRenderTarget(sdl_, scratch_);
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(handle, 255, 255, 255);
  SDL_SetTextureAlphaMod(handle, 255);
  const SDL_Rect stretched{0, 0, box.w, box.h};
  SDL_RenderCopy(sdl_, handle, &from, &stretched);
  SDL_SetTextureBlendMode(handle, mode);
  SDL_SetTextureColorMod(handle, r, g, b);
  SDL_SetTextureAlphaMod(handle, a);
  SDL_SetRenderTarget(sdl_, target);
  SDL_SetTextureBlendMode(scratch_, mode);
  SDL_SetTextureColorMod(scratch_, r, g, b);
  SDL_SetTextureAlphaMod(scratch_, a);
  SDL_RenderCopy(sdl_, scratch_, &stretched, &box);
  return true;
}

void Renderer::fillPolygon(const std::vector<Vec2>& points, Color4F colour) {
  if (points.size() < 3 || !canDraw(targets_)) return;
  const SDL_Color c = toSDL(colour);
  // A clear fill changes no pixel (the logo's fade rests at clear over the whole screen).
  if (c.a == 0) return;
  // An opaque fill blended gives the same pixels by SDL's slowest path.
  SDL_SetRenderDrawBlendMode(sdl_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
