#pragma once
// One engine sprite: a picture file placed in the scene for many frames, or a region of a
// texture drawn free-standing by the render pools for one frame.
#include <string>

#include "handset/lib_2d_object.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"

namespace kelp_lib {

class Lib_2DSprite : public Lib_2DBase {
 public:
  enum Kind { InScene = 0, FreeStanding = 2 };

  Lib_2DSprite() = default;
  Lib_2DSprite(const Lib_2DSprite&) = delete;
  Lib_2DSprite& operator=(const Lib_2DSprite&) = delete;
  ~Lib_2DSprite() { release(); }

  // A sprite of the picture file, centred on (0, 0), added to `parent` at `z`.
  void LoadFromFile(engine::Node* parent, const std::string& name, int z, bool visible);
  void setPos(float px, float py);
  // A free-standing sprite showing `rect` of `tex` (counted from its top-left).
  void SetTexture2D(engine::Texture* tex, engine::Vec2 position, engine::Vec2 anchor,
                    engine::Rect rect, bool flipX, bool flipY, bool smooth);
  void release();

  int kind = InScene;
  engine::Sprite* sprite = nullptr;
  std::string fileName;
};

}  // namespace kelp_lib
