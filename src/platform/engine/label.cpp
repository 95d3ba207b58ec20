#include "platform/engine/label.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <tuple>

#include "platform/engine/director.h"
#include "platform/engine/label_font.h"
#include "platform/engine/renderer.h"
#include "platform/engine/view_lifetime.h"

namespace engine {

namespace {

// Counts entries, whatever the size of their pictures.
constexpr std::size_t kCachedTexts = 512;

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

// A font pixel is a whole number of target pixels: the game's 9 and 12 point texts, given
// at three times the handset size, come out at the handset's own pixels.
int scaleFor(float size) { return std::max(1, int(std::ceil(size / 12.0f))); }

Texture* rasterise(const LabelFont& font, const std::string& text, int scale, Color3B colour) {
  const Bitmap drawn = font.render(text, scale, colour.r, colour.g, colour.b);
  return drawn.rgba.empty() ? nullptr : Texture::createWithBitmap(drawn);
}

}  // namespace

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float size) {
  return createAutoreleased<Label>(text, fontName, size);
}

Label::~Label() {
  if (texture_ != nullptr) texture_->release();
}

bool Label::init(const std::string& text, const std::string&, float size) {
  // Every font name is the pack's one pixel font.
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
  if (texture_ != nullptr) texture_->release();
  texture_ = nullptr;
  const LabelFont& font = labelFont();
  const int scale = scaleFor(size_);
  // The size comes from the font, so layout works even where nothing can be drawn.
  setContentSize({float(font.width(text_) * scale), float(font.height(text_) * scale)});
  if (dirty_ || font.empty() || text_.empty()) return;
  const TextCache::Key key{scale, text_, colour_};
  Texture* texture = textCache().find(key);
  if (texture == nullptr && (texture = rasterise(font, text_, scale, colour_)) != nullptr) {
    textCache().add(key, texture);
  }
  if (texture == nullptr) return;
  texture->retain();
  texture_ = texture;
}

void Label::draw(const Transform& toTarget) {
  Director& director = Director::instance();
  Texture* shown = texture();
  if (shown == nullptr || !director.hasView()) return;
  // Font pixels stay square and sharp: no smoothing, and the text starts on a whole pixel
  // of its target (a centred text of odd width would otherwise fall between two).
  shown->setAliasTexParameters();
  const Size size = shown->contentSize();
  const Vec2 topLeft = toTarget.apply({0.0f, size.height});
  const Vec2 bottomRight = toTarget.apply({size.width, 0.0f});
  const float dx = std::floor(topLeft.x) - topLeft.x;
  const float dy = std::floor(topLeft.y) - topLeft.y;
  director.renderer().drawTexture(*shown, {{0, 0}, size}, topLeft.x + dx, topLeft.y + dy,
                                  bottomRight.x + dx, bottomRight.y + dy, {1, 1, 1, 1});
}

// Releases only the cache's references; labels keep their textures, and the fonts stay open.
void internal::clearLabelCache() { textCache().clear(); }

}  // namespace engine
