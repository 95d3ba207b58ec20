/*
 * Turns a label's text into a texture and draws it. render() measures the text with a shared font,
 * then takes the picture from a shared cache or rasterises it. Without a view it stops after
 * measuring and leaves dirty_ set, and texture(), which draw() calls, tries again. Cache and label
 * each hold their own reference to a texture, so dropping one leaves the other's valid.
 */
#include "platform/engine/label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <map>
#include <tuple>

#include "platform/engine/director.h"
#include "platform/engine/renderer.h"
#include "platform/engine/view_lifetime.h"

namespace engine {

namespace {

// Counts entries, whatever the size of their pictures.
constexpr std::size_t kCachedTexts = 512;

bool isFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::string findInstalledFont() {
  for (const char* path : {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                           "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"}) {
    if (isFile(path)) return path;
  }
  std::error_code ec;
  const auto options = std::filesystem::directory_options::skip_permission_denied;
  // Unreadable folders are skipped; any other error ends the walk, and the result is then "".
  for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", options, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() == "LiberationSans-Regular.ttf" && isFile(it->path())) {
      return it->path().string();
    }
  }
  return "";
}

// Fonts by point size, opened once and kept for the whole run.
class Fonts {
 public:
  TTF_Font* at(int points) {
    // The first failure is final for every size, so the message is printed once and the font is
    // not searched for again at each label.
    if (failed_) return nullptr;
    if (auto it = fonts_.find(points); it != fonts_.end()) return it->second;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return fail("cannot start the font renderer");
    const std::string path = systemFontPath();
    if (path.empty()) return fail("no LiberationSans-Regular.ttf under /usr/share/fonts");
    TTF_Font* font = TTF_OpenFont(path.c_str(), points);
    if (font == nullptr) return fail("cannot open " + path + ": " + TTF_GetError());
    fonts_[points] = font;
    return font;
  }

 private:
  TTF_Font* fail(const std::string& why) {
    failed_ = true;
    std::fprintf(stderr, "vantor: text will not be drawn: %s (set VANTOR_FONT to a .ttf file)\n",
                 why.c_str());
    return nullptr;
  }

  std::map<int, TTF_Font*> fonts_;
  bool failed_ = false;
};

Fonts& fonts() {
  static auto* f = new Fonts();
  return *f;
}

// Rendered texts, the least recently used dropped first. Each entry holds a reference.
class TextCache {
 public:
  using Key = std::tuple<int, std::string, Color3B>;

  Texture* find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // splice() moves the node without invalidating the iterator kept in index_. The pointer
    // returned is borrowed; a caller that keeps it must retain it.
    order_.splice(order_.begin(), order_, it->second);
    return it->second->second;
  }

  void add(const Key& key, Texture* texture) {
    // The key must not be in the cache yet, which render() ensures by calling find() first. A
    // second node for one key would, when the older was dropped, take the newer one's index entry
    // with it.
    texture->retain();
    order_.emplace_front(key, texture);
    index_[key] = order_.begin();
    while (order_.size() > kCachedTexts) {
      // The index entry goes first, since its key is read from the node that pop_back() destroys.
      index_.erase(order_.back().first);
      order_.back().second->release();
      order_.pop_back();
    }
  }

  void clear() {
    for (auto& entry : order_) entry.second->release();
    order_.clear();
    index_.clear();
  }

 private:
  struct KeyLess {
    bool operator()(const Key& a, const Key& b) const {
      const auto& [sa, ta, ca] = a;
      const auto& [sb, tb, cb] = b;
      // Color3B defines equality but no order, so its components are compared one by one.
      return std::tie(sa, ta, ca.r, ca.g, ca.b) < std::tie(sb, tb, cb.r, cb.g, cb.b);
    }
  };
  std::list<std::pair<Key, Texture*>> order_;
  std::map<Key, std::list<std::pair<Key, Texture*>>::iterator, KeyLess> index_;
};

TextCache& textCache() {
  // Never deleted, so it can still be reached by destructors that run at exit.
  static auto* cache = new TextCache();
  return *cache;
}

// 17.6 becomes 18, and 0.3 rounds to 0 and is raised to 1. Sizes that round alike share a font and
// cached pictures.
int pointsFor(float size) { return std::max(1, int(std::lround(size))); }

Texture* rasterise(TTF_Font* font, const std::string& text, Color3B colour) {
  const SDL_Color c{colour.r, colour.g, colour.b, 255};
  // The plain call draws a single line; the wrapped one, given width 0, breaks only at the
  // newlines.
  SDL_Surface* drawn = text.find('\n') == std::string::npos
                           ? TTF_RenderUTF8_Blended(font, text.c_str(), c)
                           : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, 0);
  if (drawn == nullptr) return nullptr;
  // RGBA32 means the bytes lie in the order r, g, b, a on any machine, as the bitmap is filled.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (rgba == nullptr) return nullptr;
  Bitmap bitmap;
  bitmap.width = rgba->w;
  bitmap.height = rgba->h;
  bitmap.rgba.resize(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied singly because pitch may include padding: 3 pixels with a pitch of 16 give
    // 12 bytes to copy and 4 to leave out.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
    std::copy(row, row + std::size_t(rgba->w) * 4,
              bitmap.rgba.begin() + std::ptrdiff_t(std::size_t(y) * std::size_t(rgba->w) * 4));
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return Texture::createWithBitmap(bitmap);
}

}  // namespace

std::string systemFontPath() {
  // Read at each call and not checked here; a wrong path shows up when the font is opened. The
  // search below runs once.
  if (const char* chosen = std::getenv("VANTOR_FONT"); chosen != nullptr && *chosen != '\0') {
    return chosen;
  }
  static const std::string installed = findInstalledFont();
  return installed;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float size) {
  return createAutoreleased<Label>(text, fontName, size);
}

Label::~Label() {
  if (texture_ != nullptr) texture_->release();
}

bool Label::init(const std::string& text, const std::string&, float size) {
  // Every font name is the one system font.
  text_ = text;
  size_ = size;
  setAnchorPoint({0.5f, 0.5f});
  // Rendering at once gives the label a content size before it is first drawn.
  render();
  return true;
}

void Label::setTextColor(Color3B colour) {
  if (colour == colour_) return;
  colour_ = colour;
  // Only marked, so several changes between two draws cost one rendering.
  dirty_ = true;
}

Texture* Label::texture() {
  if (dirty_) render();
  return texture_;
}

void Label::render() {
  // Without a view there is nowhere to put the picture yet; try again when drawn.
  dirty_ = !Director::instance().hasView();
  // The old picture goes first, so no early return below leaves an outdated one on the label.
  if (texture_ != nullptr) texture_->release();
  texture_ = nullptr;
  TTF_Font* font = fonts().at(pointsFor(size_));
  if (font == nullptr || text_.empty()) {
    setContentSize({});
    return;
  }
  // The size comes from the font, so layout works even where nothing can be drawn.
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(font, text_.c_str(), &w, &h) == 0) setContentSize({float(w), float(h)});
  // Still set only when there is no view. With one, a failed rasterising is not tried again until
  // the colour changes.
  if (dirty_) return;
  const TextCache::Key key{pointsFor(size_), text_, colour_};
  Texture* texture = textCache().find(key);
  if (texture == nullptr && (texture = rasterise(font, text_, colour_)) != nullptr) {
    textCache().add(key, texture);
  }
  if (texture == nullptr) return;
  texture->retain();
  texture_ = texture;
  // Replaces the measured size, which took the text as a single line; with line breaks, this gives
  // the full height.
  setContentSize(texture->contentSize());
}

void Label::draw(const Transform& toTarget) {
  Director& director = Director::instance();
  Texture* shown = texture();
  if (shown == nullptr || !director.hasView()) return;
  // Set at every draw, because labels with the same text, size and colour share a texture but may
  // want different filtering.
  if (nearest_) {
    shown->setAliasTexParameters();
  } else {
    shown->setAntiAliasTexParameters();
  }
  const Size size = shown->contentSize();
  // Engine y points up, so the top edge is at the full height. A 100 by 20 picture scaled by 2 and
  // moved by (10, 5) has its top left at (10, 45) and its bottom right at (210, 5). The white tint
  // leaves the colour already in the picture as it is.
  const Vec2 topLeft = toTarget.apply({0.0f, size.height});
  const Vec2 bottomRight = toTarget.apply({size.width, 0.0f});
  director.renderer().drawTexture(*shown, {{0, 0}, size}, topLeft.x, topLeft.y, bottomRight.x,
                                  bottomRight.y, {1, 1, 1, 1});
}

// Releases only the cache's references; labels keep their textures, and the fonts stay open.
void internal::clearLabelCache() { textCache().clear(); }

}  // namespace engine
