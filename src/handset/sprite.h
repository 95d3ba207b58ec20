#pragma once
// A region of a picture with a place, a flip and a visibility, shared by handle; and a
// shared array of them drawn in index order.
#include <cstdint>

#include "handset/image.h"
#include "handset/smart_ptr.h"

namespace vantor {

class Sprite {
 public:
  struct SpriteData {
    Image image;
    std::int16_t srcX = 0;
    std::int16_t srcY = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int16_t frameWidth = 0;
    std::int16_t frameHeight = 0;
    std::int32_t flipMode = 0;
    std::int32_t visible = 1;
  };

  Sprite();
  explicit Sprite(const Image& image);
  Sprite(const Image& image, int sx, int sy, int w, int h);

  void _init();
  // The whole picture.
  void setImage(const Image& image);
  // A region; a region of no size or starting outside the picture leaves the sprite
  // cleared, without a picture.
  void setImage(const Image& image, int sx, int sy, int w, int h);
  // Flip codes 0 to 4 and 6; any other value is ignored.
  void setFlipMode(int mode);
  void setPosition(int x, int y);
  void setVisible(bool visible);

  SpriteData* data() const { return data_.get(); }
  SpriteData* operator->() const { return data_.get(); }

 private:
  SmartPtr<SpriteData> data_;
};

class SpriteSet {
 public:
  SpriteSet() = default;
  // Element i shares the data of sprites[i].
  SpriteSet(const Sprite* sprites, int count);
  explicit SpriteSet(const SmartPtr<Sprite>& sprites) : sprites_(sprites) {}

  int getCount() const { return sprites_.count(); }
  // A handle to element i's data; an empty sprite for an index outside the set.
  Sprite getSprite(int i) const;

 private:
  SmartPtr<Sprite> sprites_;
};

}  // namespace vantor
