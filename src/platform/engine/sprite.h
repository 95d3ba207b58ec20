#pragma once
// A node that shows a rectangle of a texture, optionally mirrored.
#include <string>

#include "platform/engine/node.h"
#include "platform/engine/texture.h"

namespace engine {

class Sprite : public Node {
 public:
  static Sprite* create();  // no texture: draws nothing but its children
  // From an image file found through the file utilities; a missing or broken file gives a
  // sprite without a texture.
  static Sprite* createWithFile(const std::string& fileName);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, Rect rect);
  ~Sprite() override;
  bool init() override;
  bool initWithTexture(Texture* texture, Rect rect);

  void setTexture(Texture* texture);
  Texture* texture() const { return texture_; }
  // Rectangle in texture pixels counted from the top-left of the storage; also the
  // sprite's content size.
  void setTextureRect(Rect rect);
  Rect textureRect() const { return rect_; }
  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }
  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }
  void setColor(Color4F tint) { tint_ = tint; }
  Color4F color() const { return tint_; }

 protected:
  void draw(const Transform& toTarget) override;

 private:
  Texture* texture_ = nullptr;
  Rect rect_;
  bool flipX_ = false;
  bool flipY_ = false;
  Color4F tint_{1, 1, 1, 1};
};

}  // namespace engine
