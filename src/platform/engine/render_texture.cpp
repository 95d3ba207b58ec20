#include "platform/engine/render_texture.h"

#include "platform/engine/director.h"
#include "platform/engine/renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
  return createAutoreleased<RenderTexture>(width, height);
}

RenderTexture::~RenderTexture() {
  if (sprite_ != nullptr) sprite_->release();
}

bool RenderTexture::init(int width, int height) {
  // Without a view there is no storage; the node then draws nothing and begin/end do
  // nothing, so callers need not check.
  Texture* storage = Texture::createTarget(width, height);
  if (storage == nullptr) return true;
  sprite_ = Sprite::createWithTexture(storage);
  sprite_->retain();
  // Row 0 of the storage is the bottom of the picture.
  sprite_->setFlippedY(true);
  return true;
}

namespace {

bool canDraw(const RenderTexture& target) {
  return target.texture() != nullptr && Director::instance().hasView();
}

}  // namespace

void RenderTexture::begin() {
  if (canDraw(*this)) Director::instance().renderer().pushTarget(texture());
}

void RenderTexture::beginWithClear(Color4F colour) {
  if (!canDraw(*this)) return;
  begin();
  Director::instance().renderer().clear(colour);
}

void RenderTexture::end() {
  if (canDraw(*this)) Director::instance().renderer().popTarget();
}

void RenderTexture::clear(Color4F colour) {
  beginWithClear(colour);
  end();
}

void RenderTexture::draw(const Transform& toTarget) {
  // The sprite is centred on the node's origin, like any sprite with its default anchor.
  if (sprite_ != nullptr) sprite_->visit(toTarget);
}

}  // namespace engine
