/*
 * Makes textures from bitmaps, from PNG data or as render targets, and reads their pixels back. A
 * factory that succeeds enters the texture in liveTextures() and autoreleases it.
 * internal::liveHandle() checks that set before it gives out an SDL handle, and first decodes a
 * PNG that was put off until use. Once detachAllTextures() has emptied the set, the objects live
 * on, but their handles are neither given out by liveHandle() nor destroyed by the destructor.
 */
#include "platform/engine/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "platform/engine/content_memo.h"
#include "platform/engine/director.h"
#include "platform/engine/png.h"
#include "platform/engine/renderer.h"
#include "platform/engine/view_lifetime.h"

namespace engine {

namespace {

// Every texture whose handle belongs to the current renderer. Never freed: textures may
// outlive static destruction.
std::unordered_set<const Texture*>& liveTextures() {
  static auto* live = new std::unordered_set<const Texture*>();
  return *live;
}

// Null while the director has no view; the factories then return null and the pixel readers false.
SDL_Renderer* currentRenderer() {
  Director& director = Director::instance();
  return director.hasView() ? director.renderer().handle() : nullptr;
}

// Alpha is the fourth byte of each texel, hence the start at 3. An empty buffer counts as opaque.
bool allOpaque(const std::uint8_t* rgba, std::size_t size) {
  for (std::size_t at = 3; at < size; at += 4) {
    if (rgba[at] != 0xFF) return false;
  }
  return true;
}

// Reverses the order of the rows of a picture in place.
void turnOver(Bitmap& picture) {
  const std::size_t row = std::size_t(picture.width) * 4;
  auto rows = picture.rgba.begin();
  // With 5 rows, 0 and 4 are swapped, then 1 and 3; row 2 stays where it is.
  for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(rows + top * row, rows + (top + 1) * row, rows + bottom * row);
  }
}

}  // namespace

std::uint32_t Bitmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const std::size_t at = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
  // The buffer can be shorter than width and height call for; a pixel past its end reads as 0,
  // like one outside the picture.
  if (at + 4 > rgba.size()) return 0;
  // Packed as 0xRRGGBBAA: the bytes 255, 128, 0, 255 give 0xFF8000FF.
  return std::uint32_t(rgba[at]) << 24 | std::uint32_t(rgba[at + 1]) << 16 |
         std::uint32_t(rgba[at + 2]) << 8 | std::uint32_t(rgba[at + 3]);
}

namespace {

// Band by band straight into a new texture: a large picture is never held twice.
SDL_Texture* decodeToTexture(SDL_Renderer* sdl, const std::uint8_t* data, std::size_t size,
                             int& width, int& height, bool& opaque) {
  SDL_Texture* handle = nullptr;
  const bool ok = decodePNGBands(
      data, size,
      [&](int w, int h) {
        width = w;
        height = h;
        // RGBA32 means the bytes lie as R, G, B, A in memory whatever the machine's byte order,
        // which matches the decoded rows.
        handle = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        return handle != nullptr;
      },
      [&](int firstRow, int count, const std::uint8_t* rgba) {
        // Once a band has shown a texel that is not opaque, the flag stays false and later bands
        // are not scanned. The caller must start it at true.
        opaque = opaque && allOpaque(rgba, std::size_t(width) * std::size_t(count) * 4);
        const SDL_Rect rows{0, firstRow, width, count};
        return SDL_UpdateTexture(handle, &rows, rgba, width * 4) == 0;
      });
  if (ok) return handle;
  // Decoding can fail after some bands were uploaded; the partly filled texture is destroyed, so
  // the caller gets a whole picture or null.
  if (handle != nullptr) SDL_DestroyTexture(handle);
  return nullptr;
}

}  // namespace

Texture* Texture::createWithBitmap(const Bitmap& bitmap) {
  SDL_Renderer* sdl = currentRenderer();
  // A buffer too short for its stated size is refused, because SDL_UpdateTexture would read height
  // rows of width * 4 bytes from it.
  if (sdl == nullptr || bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.rgba.size() < std::size_t(bitmap.width) * std::size_t(bitmap.height) * 4) {
    return nullptr;
  }
  SDL_Texture* handle = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          bitmap.width, bitmap.height);
  if (handle == nullptr) return nullptr;
  if (SDL_UpdateTexture(handle, nullptr, bitmap.rgba.data(), bitmap.width * 4) != 0) {
    SDL_DestroyTexture(handle);
    return nullptr;
  }
  const std::size_t bytes = std::size_t(bitmap.width) * std::size_t(bitmap.height) * 4;
  return adopt(handle, bitmap.width, bitmap.height, allOpaque(bitmap.rgba.data(), bytes));
}

Texture* Texture::createWithPNG(const std::uint8_t* data, std::size_t size) {
  SDL_Renderer* sdl = currentRenderer();
  if (sdl == nullptr) return nullptr;
  int width = 0;
  int height = 0;
  bool opaque = true;
  SDL_Texture* handle = decodeToTexture(sdl, data, size, width, height, opaque);
  return handle != nullptr ? adopt(handle, width, height, opaque) : nullptr;
}

Texture* Texture::createWithPNGWhenUsed(std::vector<std::uint8_t> png, const std::string& name) {
  int width = 0;
  int height = 0;
  // Only the size is read now, so the dimensions are known at once, while damage further into the
  // data shows up at first use.
  if (currentRenderer() == nullptr || !readPNGSize(png.data(), png.size(), width, height)) {
    return nullptr;
  }
  auto* texture = new Texture();
  texture->pictureId_ = internal::freshContentId();
  texture->width_ = width;
  texture->height_ = height;
  texture->pending_ = std::move(png);
  texture->name_ = name;
  liveTextures().insert(texture);
  texture->autorelease();
  return texture;
}

void Texture::decodeIfPending() const {
  if (pending_.empty()) return;
  // The bytes are taken out before decoding, so a picture is tried only once: after a failure
  // pending_ is empty, handle_ is null and later calls return at once.
  const std::vector<std::uint8_t> png = std::move(pending_);
  pending_.clear();
  SDL_Renderer* sdl = currentRenderer();
  int width = 0;
  int height = 0;
  bool opaque = true;
  handle_ = sdl != nullptr ? decodeToTexture(sdl, png.data(), png.size(), width, height, opaque)
                           : nullptr;
  // The decoded size must equal the one given out since creation, which callers may already have
  // used.
  if (handle_ == nullptr || width != width_ || height != height_) {
    if (handle_ != nullptr) SDL_DestroyTexture(handle_);
    handle_ = nullptr;
    std::fprintf(stderr, "vantor: cannot read the picture %s\n", name_.c_str());
    return;
  }
  opaque_ = opaque;
  SDL_SetTextureBlendMode(handle_, SDL_BLENDMODE_BLEND);
  // The filter setters record linear_ before they ask for the handle, so a decode they set off
  // already uses the new filter.
  SDL_SetTextureScaleMode(handle_, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// Takes over the handle: the destructor frees it if the texture is still registered by then.
Texture* Texture::adopt(SDL_Texture* handle, int width, int height, bool opaque) {
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  auto* texture = new Texture();
  texture->pictureId_ = internal::freshContentId();
  texture->handle_ = handle;
  texture->width_ = width;
  texture->height_ = height;
  texture->opaque_ = opaque;
  liveTextures().insert(texture);
  texture->autorelease();
  return texture;
}

Texture* Texture::createTarget(int width, int height) {
  SDL_Renderer* sdl = currentRenderer();
  if (sdl == nullptr || width <= 0 || height <= 0) return nullptr;
  SDL_Texture* handle =
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (handle == nullptr) return nullptr;
  // What is blended into a cleared target is stored premultiplied, so it is drawn out as
  // such where the renderer can; the software renderer only knows plain blending, which
  // differs only at partly transparent pixels (text edges come out a little thinner).
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Red at half alpha blended into a cleared target is stored as (0.5, 0, 0, 0.5). The factor ONE
  // adds that red as it is; plain blending would multiply by alpha again and add 0.25. A renderer
  // without custom modes makes this call fail.
  if (SDL_SetTextureBlendMode(handle, premultiplied) != 0) {
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  // A new target holds whatever the driver left in it: clear it to transparent.
  SDL_Texture* previous = SDL_GetRenderTarget(sdl);
  SDL_SetRenderTarget(sdl, handle);
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
  SDL_RenderClear(sdl);
  // A target may be created while another is being drawn into, so the earlier one is bound again.
  SDL_SetRenderTarget(sdl, previous);
  auto* texture = new Texture();
  texture->handle_ = handle;
  texture->width_ = width;
  texture->height_ = height;
  texture->target_ = true;
  texture->memo_ = std::make_unique<internal::ContentMemo>();
  liveTextures().insert(texture);
  texture->autorelease();
  return texture;
}

// A target's content changes with drawing, so its id comes from the memo; other textures keep the
// id given at creation.
std::uint64_t Texture::contentId() const { return memo_ ? memo_->id() : pictureId_; }

// erase() both removes the texture from the set and tells whether its handle still belongs to the
// renderer.
Texture::~Texture() {
  // A detached handle was freed with its renderer.
  if (liveTextures().erase(this) != 0 && handle_ != nullptr) SDL_DestroyTexture(handle_);
}

void Texture::setAliasTexParameters() {
  linear_ = false;
  if (SDL_Texture* handle = internal::liveHandle(*this)) {
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeNearest);
  }
}

void Texture::setAntiAliasTexParameters() {
  linear_ = true;
  if (SDL_Texture* handle = internal::liveHandle(*this)) {
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  }
}

// True only for a render target in memory whose texels were read and found opaque. False can also
// mean that it was not checked, as for a plain texture.
bool Texture::holdsOnlyOpaquePixels() const {
  SDL_Renderer* sdl = currentRenderer();
  SDL_Texture* handle = internal::liveHandle(*this);
  if (!target_ || sdl == nullptr || handle == nullptr ||
      !Director::instance().renderer().drawsInMemory()) {
    return false;
  }
  const std::uint64_t id = contentId();
  // The pixels are read again only when the content id differs from that of the last check.
  if (id == opaqueCheckedFor_) return opaqueWhenChecked_;
  static std::vector<std::uint8_t> pixels;
  pixels.resize(std::size_t(width_) * std::size_t(height_) * 4);
  SDL_Texture* previous = SDL_GetRenderTarget(sdl);
  const bool read =
      SDL_SetRenderTarget(sdl, handle) == 0 &&
      SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4) == 0;
  SDL_SetRenderTarget(sdl, previous);
  opaqueCheckedFor_ = read ? id : 0;
  opaqueWhenChecked_ = read && allOpaque(pixels.data(), pixels.size());
  return opaqueWhenChecked_;
}

bool Texture::readPixels(Bitmap& out) const {
  out = Bitmap{};
  SDL_Renderer* sdl = currentRenderer();
  SDL_Texture* handle = internal::liveHandle(*this);
  if (sdl == nullptr || handle == nullptr) return false;
  // Only a target can be read back, so a plain texture is first copied into one.
  SDL_Texture* source = handle;
  SDL_Texture* scratch = nullptr;
  if (!target_) {
    scratch =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (scratch == nullptr) return false;
    source = scratch;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(sdl);
  bool ok = SDL_SetRenderTarget(sdl, source) == 0;
  if (ok && scratch != nullptr) {
    // The copy must carry the stored texels unchanged, so blending, tint and alpha are neutralised
    // for it. These settings belong to the texture itself and are put back even when the copy
    // fails.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(handle, &mode);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(handle, &r, &g, &b);
    SDL_GetTextureAlphaMod(handle, &a);
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(handle, 255, 255, 255);
    SDL_SetTextureAlphaMod(handle, 255);
    ok = SDL_RenderCopy(sdl, handle, nullptr, nullptr) == 0;
    SDL_SetTextureBlendMode(handle, mode);
    SDL_SetTextureColorMod(handle, r, g, b);
    SDL_SetTextureAlphaMod(handle, a);
  }
  if (ok) {
    out.width = width_;
    out.height = height_;
    out.rgba.resize(std::size_t(width_) * std::size_t(height_) * 4);
    ok = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width_ * 4) ==
         0;
    // A target's rows are stored bottom-up and are reversed to give a top-down bitmap; the scratch
    // copy of a plain texture already is top-down.
    if (ok && target_) turnOver(out);
  }
  // The previous target is bound again before the scratch texture is destroyed, so the renderer is
  // not left drawing into it.
  SDL_SetRenderTarget(sdl, previous);
  if (scratch != nullptr) SDL_DestroyTexture(scratch);
  if (!ok) out = Bitmap{};
  return ok;
}

// Null means that the texture was detached or its picture could not be decoded. The first call for
// a waiting PNG bears the cost of decoding it.
SDL_Texture* internal::liveHandle(const Texture& texture) {
  if (liveTextures().count(&texture) == 0) return nullptr;
  texture.decodeIfPending();
  return texture.handle();
}

// Forgets the handles without destroying them, since they go with their renderer; a texture
// destroyed later finds itself unregistered and leaves its handle alone.
void internal::detachAllTextures() { liveTextures().clear(); }

}  // namespace engine
