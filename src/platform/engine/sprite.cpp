/*
 * Shows a rectangle of a texture as a node. The factories start from create() and then hand over
 * the texture, which the sprite retains until another replaces it or the sprite is destroyed. The
 * rectangle also sets the content size, so the box that draw() maps into target space measures the
 * same as the rectangle.
 */
#include "platform/engine/sprite.h"

#include "platform/engine/director.h"
#include "platform/engine/files.h"
#include "platform/engine/renderer.h"

namespace engine {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::createWithFile(const std::string& fileName) {
  Sprite* sprite = create();
  if (sprite == nullptr) return nullptr;
  if (auto bytes = FileUtils::instance().getDataFromFile(fileName)) {
    if (Texture* texture = Texture::createWithPNG(bytes->data(), bytes->size())) {
      sprite->setTexture(texture);
    }
  }
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  Sprite* sprite = create();
  if (sprite != nullptr) sprite->setTexture(texture);
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
  Sprite* sprite = create();
  if (sprite != nullptr) sprite->initWithTexture(texture, rect);
  return sprite;
}

Sprite::~Sprite() {
  if (texture_ != nullptr) texture_->release();
}

bool Sprite::init() {
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool Sprite::initWithTexture(Texture* texture, Rect rect) {
  setTexture(texture);
  // Comes after setTexture(), which may just have chosen the whole picture as the rectangle.
  setTextureRect(rect);
  return true;
}

void Sprite::setTexture(Texture* texture) {
  if (texture == texture_) return;
  if (texture != nullptr) texture->retain();
  if (texture_ != nullptr) texture_->release();
  texture_ = texture;
  // A sprite given its first picture shows all of it.
  if (texture_ != nullptr && rect_.size.width <= 0 && rect_.size.height <= 0) {
    // A rectangle with a positive side is kept, so a later texture is shown through the earlier
    // rectangle until setTextureRect() is called.
    setTextureRect({{0, 0}, texture_->contentSize()});
  }
}

void Sprite::setTextureRect(Rect rect) {
  rect_ = rect;
  setContentSize(rect.size);
}

void Sprite::draw(const Transform& toTarget) {
  Director& director = Director::instance();
  if (texture_ == nullptr || !director.hasView()) return;
  const float w = rect_.size.width;
  const float h = rect_.size.height;
  // The picture's top-left texel sits at the top-left of the box unless mirrored.
  const Vec2 topLeft = toTarget.apply({flipX_ ? w : 0.0f, flipY_ ? 0.0f : h});
  // With y up, the top edge is y = h: a 10 by 20 rectangle passes (0, 20) and (10, 0), and with
  // flipX_ set (10, 20) and (0, 0).
  const Vec2 bottomRight = toTarget.apply({flipX_ ? 0.0f : w, flipY_ ? h : 0.0f});
  director.renderer().drawTexture(*texture_, rect_, topLeft.x, topLeft.y, bottomRight.x,
                                  bottomRight.y, tint_);
}

}  // namespace engine
