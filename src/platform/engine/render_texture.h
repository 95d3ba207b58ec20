#pragma once
// An off-screen target. Its rows are stored bottom-up, as a GL framebuffer's are: what is
// drawn at engine y = 0 lands in the storage's first row. Its own sprite is mirrored
// vertically, so the render texture shown as a node reads the right way up, while its
// texture read plainly from the top-left comes out upside down.
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

namespace engine {

class RenderTexture : public Node {
 public:
  static RenderTexture* create(int width, int height);
  ~RenderTexture() override;
  using Node::init;
  bool init(int width, int height);

  // Nodes visited between begin and end are drawn into this texture at once.
  void begin();
  void beginWithClear(Color4F colour);
  void end();
  void clear(Color4F colour);

  Sprite* sprite() const { return sprite_; }
  Texture* texture() const { return sprite_ ? sprite_->texture() : nullptr; }

 protected:
  void draw(const Transform& toTarget) override;

 private:
  Sprite* sprite_ = nullptr;
};

}  // namespace engine
