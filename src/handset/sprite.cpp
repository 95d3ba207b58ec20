/*
 * Keeps a sprite's state in a shared SpriteData, so copies of a Sprite are handles and a change
 * through one shows in all. Every constructor allocates fresh data; if that fails the handle stays
 * null and the setters do nothing. Both setImage() forms start from _init() and then fill in the
 * region.
 */
#include "handset/sprite.h"

#include <new>

namespace vantor {

Sprite::Sprite() : data_(new (std::nothrow) SpriteData()) { _init(); }

Sprite::Sprite(const Image& image) : data_(new (std::nothrow) SpriteData()) { setImage(image); }

Sprite::Sprite(const Image& image, int sx, int sy, int w, int h)
    : data_(new (std::nothrow) SpriteData()) {
  setImage(image, sx, sy, w, h);
}

void Sprite::_init() {
  SpriteData* d = data_.get();
  if (d == nullptr) return;
  // The position is not reset, so a sprite given a new picture stays in its place but becomes
  // visible and unflipped.
  d->visible = 1;
  d->flipMode = 0;
  d->frameWidth = d->frameHeight = 0;
  d->srcX = d->srcY = d->width = d->height = 0;
  d->image.reset();
}

void Sprite::setImage(const Image& image) {
  _init();
  SpriteData* d = data_.get();
  if (d == nullptr) return;
  d->image = image;
  d->frameWidth = static_cast<std::int16_t>(image.getWidth());
  d->frameHeight = static_cast<std::int16_t>(image.getHeight());
  d->width = d->frameWidth;
  d->height = d->frameHeight;
}

void Sprite::setImage(const Image& image, int sx, int sy, int w, int h) {
  _init();
  SpriteData* d = data_.get();
  if (d == nullptr) return;
  // _init() has already run, so a rejected region also drops the previous picture.
  if (w == 0 || h == 0 || sx < 0 || sy < 0 || sx > image.getWidth() || sy > image.getHeight()) {
    return;
  }
  d->image = image;
  d->frameWidth = d->width = static_cast<std::int16_t>(w);
  d->frameHeight = d->height = static_cast<std::int16_t>(h);
  d->srcX = static_cast<std::int16_t>(sx);
  d->srcY = static_cast<std::int16_t>(sy);
}

void Sprite::setFlipMode(int mode) {
  // Code 5 is refused along with everything outside 0 to 6, and the earlier flip stays.
  if (data_.get() != nullptr && ((mode >= 0 && mode <= 4) || mode == 6)) data_->flipMode = mode;
}

void Sprite::setPosition(int x, int y) {
  if (data_.get() == nullptr) return;
  data_->x = x;
  data_->y = y;
}

void Sprite::setVisible(bool visible) {
  if (data_.get() != nullptr) data_->visible = visible ? 1 : 0;
}

SpriteSet::SpriteSet(const Sprite* sprites, int count) {
  if (count <= 0 || sprites == nullptr) return;
  if (!sprites_.newArray(new (std::nothrow) Sprite[count], count, nullptr)) return;
  // newArray() gave each element data of its own; the assignment drops that and shares the source
  // sprite's data instead.
  for (int i = 0; i < count; ++i) sprites_[i] = sprites[i];
}

Sprite SpriteSet::getSprite(int i) const {
  // The sprite returned here has its own data, so changing it does not touch the set. An empty set
  // has count 0 and always ends here.
  if (i < 0 || i >= getCount()) return Sprite();
  return sprites_[i];
}

}  // namespace vantor
