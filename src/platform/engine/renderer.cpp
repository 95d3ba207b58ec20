#include "platform/engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/engine/content_memo.h"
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

// The first word of each draw written down; the words after it are fixed in number for each
// kind (a polygon gives its count), so two lists of draws are equal only draw for draw.
constexpr std::uint32_t kCopyWord = 0x10;
constexpr std::uint32_t kPolygonWord = 0x11;
constexpr std::uint32_t kPixelsWord = 0x12;

std::uint32_t bits(float v) {
  std::uint32_t word = 0;
  std::memcpy(&word, &v, sizeof word);
  return word;
}

std::uint32_t packed(SDL_Color c) {
  return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
}

int wholePixel(float v) { return int(std::clamp(v, -1.0e9f, 1.0e9f)); }

// Every pixel a draw over [x0, x1) x [y0, y1) may touch, however SDL rounds its edges.
internal::PixelBox reachOf(float x0, float y0, float x1, float y1) {
  return {wholePixel(std::floor(x0)) - 1, wholePixel(std::floor(y0)) - 1,
          wholePixel(std::ceil(x1)) + 1, wholePixel(std::ceil(y1)) + 1};
}

// The pixels a box with whole-pixel edges sets; nothing is claimed for any other box.
internal::PixelBox exactBox(const SDL_FRect& box) {
  const auto onPixel = [](float v) { return std::floor(v) == v && std::fabs(v) < 1.0e9f; };
  if (!onPixel(box.x) || !onPixel(box.y) || !onPixel(box.w) || !onPixel(box.h)) return {};
  return {int(box.x), int(box.y), int(box.x + box.w), int(box.y + box.h)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
  for (WindowOp& op : kept_) {
    if (op.texture != nullptr) op.texture->release();
  }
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
  if (targets_.empty() && keeping_) {
    // A kept frame sees the window's clear as one of its fills.
    fillPixels(window_, colour);
    return;
  }
  const SDL_Color c = toSDL(colour);
  if (!targets_.empty()) noteTargetClear(packed(c));
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(sdl_);
}

Vec2 Renderer::toPixels(Vec2 p) const {
  // A target keeps its pixels the right way up underneath (see texture.h), so y is turned
  // over there as for the window.
  if (!targets_.empty()) return {p.x, float(targets_.back()->pixelsHigh()) - p.y};
  // A point the fit puts on a pixel's edge lands there exactly: a scale such as 2/3 leaves
  // it a hair short in floats, and SDL's software renderer would cut a whole pixel off.
  const auto settle = [](float v) {
    const float nearest = std::round(v);
    return std::fabs(v - nearest) < 1.0e-3f ? nearest : v;
  };
  return {settle(offsetX_ + p.x * scale_), settle(offsetY_ + (designHeight_ - p.y) * scale_)};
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
  // Blending an opaque picture changes no pixel but takes SDL's slowest paths.
  const bool unblended = texture.isOpaque() && c.a == 255;
  const float scaleX = to.w / float(sizeX);
  const float scaleY = to.h / float(sizeY);
  struct Piece {
    SDL_Rect from;
    SDL_FRect to;
  };
  Piece pieces[9];
  int pieceCount = 0;
  for (int j = 0; j < rowCount; ++j) {
    const Span& r = rows[j];
    const long long down = (flip & SDL_FLIP_VERTICAL) ? sizeY - r.offset - r.length : r.offset;
    for (int i = 0; i < columnCount; ++i) {
      const Span& col = columns[i];
      const long long across =
          (flip & SDL_FLIP_HORIZONTAL) ? sizeX - col.offset - col.length : col.offset;
      pieces[pieceCount++] = {
          {col.start, turned ? height - r.start - r.count : r.start, col.count, r.count},
          {to.x + float(across) * scaleX, to.y + float(down) * scaleY, float(col.length) * scaleX,
           float(r.length) * scaleY}};
    }
  }
  const bool toWindow = targets_.empty();
  if (!toWindow || (keeping_ && !making_)) {
    const std::array<std::uint32_t, 15> words = {kCopyWord,
                                                 std::uint32_t(texture.contentId()),
                                                 std::uint32_t(texture.contentId() >> 32),
                                                 std::uint32_t(fromX),
                                                 std::uint32_t(fromY),
                                                 std::uint32_t(sizeX),
                                                 std::uint32_t(sizeY),
                                                 bits(a.x),
                                                 bits(a.y),
                                                 bits(b.x),
                                                 bits(b.y),
                                                 packed(c),
                                                 std::uint32_t(mode),
                                                 std::uint32_t(unblended),
                                                 std::uint32_t(texture.isLinear())};
    if (!toWindow) {
      noteTargetDraw(words);
    } else {
      const Piece& only = pieces[0];
      const bool whole = pieceCount == 1 && copyFlip == SDL_FLIP_NONE;
      WindowOp op;
      op.draw.words.assign(words.begin(), words.end());
      // A whole copy on whole pixels touches exactly its box, so a cover that is the same
      // box hides everything under it.
      const internal::PixelBox exact = whole ? exactBox(only.to) : internal::PixelBox{};
      op.draw.reach = exact.empty() ? reachOf(to.x, to.y, to.x + to.w, to.y + to.h) : exact;
      if (unblended) op.draw.covers = exact;
      op.draw.cuttable =
          whole && float(only.from.w) == only.to.w && float(only.from.h) == only.to.h;
      op.texture = const_cast<Texture*>(&texture);
      op.src = src;
      op.left = left;
      op.top = top;
      op.right = right;
      op.bottom = bottom;
      op.colour = tint;
      if (keep(std::move(op))) return;
    }
  }
  SDL_SetTextureColorMod(handle, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(handle, c.a);
  if (unblended) SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
  for (int k = 0; k < pieceCount; ++k) {
    const SDL_Rect& from = pieces[k].from;
    const SDL_FRect& piece = pieces[k].to;
    if (copyFlip == SDL_FLIP_NONE) {
      const bool magnified = float(from.w) != piece.w || float(from.h) != piece.h;
      if (!(software_ && magnified && !unblended && blendMagnified(handle, from, piece))) {
        SDL_RenderCopyF(sdl_, handle, &from, &piece);
      }
    } else {
      SDL_RenderCopyExF(sdl_, handle, &from, &piece, 0.0, nullptr, SDL_RendererFlip(copyFlip));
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
  const bool box = isAxisAlignedBox(points);
  const bool toWindow = targets_.empty();
  if (!toWindow || (keeping_ && !making_)) {
    std::vector<std::uint32_t>& words = polygonWords_;
    words.assign({kPolygonWord, packed(c), std::uint32_t(points.size())});
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Vec2 q = toPixels(points[i]);
      words.push_back(bits(q.x));
      words.push_back(bits(q.y));
      x0 = i == 0 ? q.x : std::min(x0, q.x);
      y0 = i == 0 ? q.y : std::min(y0, q.y);
      x1 = i == 0 ? q.x : std::max(x1, q.x);
      y1 = i == 0 ? q.y : std::max(y1, q.y);
    }
    if (!toWindow) {
      noteTargetDraw(words);
    } else {
      WindowOp op;
      op.kind = WindowOp::Kind::Polygon;
      op.draw.words = words;
      const internal::PixelBox exact =
          box ? exactBox({x0, y0, x1 - x0, y1 - y0}) : internal::PixelBox{};
      op.draw.reach = exact.empty() ? reachOf(x0, y0, x1, y1) : exact;
      if (c.a == 255) op.draw.covers = exact;
      op.draw.cuttable = box;
      op.points = points;
      op.colour = colour;
      if (keep(std::move(op))) return;
    }
  }
  // An opaque fill blended gives the same pixels by SDL's slowest path.
  SDL_SetRenderDrawBlendMode(sdl_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (box) {
    // The common case (every filled rectangle of the game) takes the exact, cheap path.
    const Vec2 a = toPixels(points[0]);
    const Vec2 b = toPixels(points[2]);
    const SDL_FRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                         std::fabs(b.y - a.y)};
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &rect);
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

void Renderer::fillPixels(internal::PixelBox box, Color4F colour) {
  if (box.empty()) return;
  const SDL_Color c = toSDL(colour);
  if (keeping_ && !making_) {
    WindowOp op;
    op.kind = WindowOp::Kind::Pixels;
    op.draw.words = {kPixelsWord,           packed(c),
                     std::uint32_t(box.x0), std::uint32_t(box.y0),
                     std::uint32_t(box.x1), std::uint32_t(box.y1)};
    op.draw.reach = box;
    op.draw.covers = box;
    op.draw.cuttable = true;
    op.box = box;
    op.colour = colour;
    if (keep(std::move(op))) return;
  }
  const SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  // The clear ignores a clip, so what a kept frame draws again is filled instead.
  if (box == window_ && !making_) {
    SDL_RenderClear(sdl_);
  } else {
    SDL_RenderFillRect(sdl_, &rect);
  }
}

void Renderer::beginWindowFrame(int width, int height) {
  const internal::PixelBox window{0, 0, width, height};
  if (!(window == window_)) windowKnown_ = false;
  window_ = window;
  // Only where the window's pixels are memory of our own do they outlast a present.
  keeping_ = software_;
  madeEarly_ = false;
}

bool Renderer::keep(WindowOp op) {
  if (op.texture != nullptr) op.texture->retain();
  kept_.push_back(std::move(op));
  return !madeEarly_;
}

void Renderer::make(const WindowOp& op) {
  making_ = true;
  switch (op.kind) {
    case WindowOp::Kind::Copy:
      drawTexture(*op.texture, op.src, op.left, op.top, op.right, op.bottom, op.colour);
      break;
    case WindowOp::Kind::Polygon:
      fillPolygon(op.points, op.colour);
      break;
    case WindowOp::Kind::Pixels:
      fillPixels(op.box, op.colour);
      break;
  }
  making_ = false;
}

void Renderer::targetChanging() {
  if (!keeping_ || madeEarly_) return;
  for (const WindowOp& op : kept_) {
    if (op.texture == targets_.back()) {
      drawKeptNow();
      return;
    }
  }
}

void Renderer::noteTargetDraw(std::span<const std::uint32_t> words) {
  targetChanging();
  if (internal::ContentMemo* memo = targets_.back()->contentMemo()) memo->drew(words);
}

void Renderer::noteTargetClear(std::uint32_t colour) {
  targetChanging();
  if (internal::ContentMemo* memo = targets_.back()->contentMemo()) memo->cleared(colour);
}

void Renderer::drawKeptNow() {
  // Drawn whole and in order, over the last frame: the frame starts with a fill of the window.
  std::vector<Texture*> current = std::move(targets_);
  targets_.clear();
  SDL_SetRenderTarget(sdl_, nullptr);
  for (const WindowOp& op : kept_) make(op);
  targets_ = std::move(current);
  applyTarget();
  madeEarly_ = true;
}

internal::WindowPlan Renderer::finishWindowFrame() {
  internal::WindowPlan plan;
  plan.area = window_;
  if (!keeping_) return plan;
  keeping_ = false;
  std::vector<internal::WindowDraw> draws;
  draws.reserve(kept_.size());
  for (const WindowOp& op : kept_) draws.push_back(op.draw);
  if (!madeEarly_) {
    plan = internal::planWindow(lastFrame_, draws, window_, windowKnown_);
    const bool part = plan.shown == internal::WindowPlan::Shown::Part;
    const SDL_Rect area{plan.area.x0, plan.area.y0, plan.area.x1 - plan.area.x0,
                        plan.area.y1 - plan.area.y0};
    for (int index : plan.draws) {
      // Set before every draw: a stretch through the scratch target leaves the window and
      // comes back to it.
      if (part) SDL_RenderSetClipRect(sdl_, &area);
      make(kept_[std::size_t(index)]);
    }
    if (part) SDL_RenderSetClipRect(sdl_, nullptr);
  }
  for (const WindowOp& op : kept_) {
    if (op.texture != nullptr) op.texture->release();
  }
  kept_.clear();
  lastFrame_ = std::move(draws);
  windowKnown_ = true;
  madeEarly_ = false;
  return plan;
}

void Renderer::setWindowFit(float scale, float offsetX, float offsetY, float designHeight) {
  scale_ = scale;
  offsetX_ = offsetX;
  offsetY_ = offsetY;
  designHeight_ = designHeight;
}

}  // namespace engine
