/*
 * Holds one engine sprite in one of two ways and records in `kind` how to let go of it.
 * LoadFromFile hangs the sprite on a parent node, whereas SetTexture2D retains it and gives it no
 * parent. Both begin with release(), so an object can be loaded again.
 */
#include "handset/lib_2d_sprite.h"

namespace kelp_lib {

void Lib_2DSprite::LoadFromFile(engine::Node* parent, const std::string& name, int z,
                                bool visible) {
  // Has to come before `kind` changes, because release() reads the old kind to choose between
  // dropping a reference and leaving the parent.
  release();
  kind = InScene;
  sprite = engine::Sprite::createWithFile(name);
  sprite->setAnchorPoint({0.5f, 0.5f});
  sprite->setPosition(0.0f, 0.0f);
  size = sprite->contentSize();
  fileName = name;
  zOrder = z;
  parent->addChild(sprite, z);
  sprite->setVisible(visible);
}

void Lib_2DSprite::setPos(float px, float py) {
  x = px;
  y = py;
  if (sprite != nullptr) sprite->setPosition(px, py);
}

void Lib_2DSprite::SetTexture2D(engine::Texture* tex, engine::Vec2 position, engine::Vec2 anchor,
                                engine::Rect rect, bool flipX, bool flipY, bool smooth) {
  release();
  if (tex == nullptr) return;
  sprite = engine::Sprite::createWithTexture(tex);
  if (sprite == nullptr) return;
  sprite->retain();
  kind = FreeStanding;
  // The region is counted from the sprite's initial texture origin: with origin (4, 8), a region
  // at (10, 0) starts at (14, 8).
  const engine::Vec2 origin = sprite->textureRect().origin;
  sprite->setTextureRect({{rect.origin.x + origin.x, rect.origin.y + origin.y}, rect.size});
  sprite->setAnchorPoint(anchor);
  sprite->setFlippedX(flipX);
  sprite->setFlippedY(flipY);
  sprite->setPosition(position);
  if (smooth) {
    tex->setAntiAliasTexParameters();
  } else {
    tex->setAliasTexParameters();
  }
}

void Lib_2DSprite::release() {
  if (sprite != nullptr) {
    if (kind == FreeStanding) {
      sprite->release();
    } else {
      sprite->removeFromParent(true);
    }
  }
  sprite = nullptr;
}

}  // namespace kelp_lib
