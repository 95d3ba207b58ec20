/*
 * Draws and frees pool entries by their kind, which alone tells what the untyped `object` pointer
 * is. A wrong kind would therefore cast to the wrong class.
 */
#include "handset/render_object.h"

#include "handset/lib_2d_sprite.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

namespace kelp_lib {

void drawScreenEntry(const _RENDER_OBJECT& entry) {
  if (entry.kind == _RENDER_OBJECT::Sprite) {
    auto* sprite = static_cast<Lib_2DSprite*>(entry.object);
    // A Lib_2DSprite may hold no engine sprite, and then draws nothing.
    if (sprite->sprite != nullptr) sprite->sprite->visit();
  } else if (entry.kind == _RENDER_OBJECT::FillRect) {
    static_cast<engine::Node*>(entry.object)->visit();
  }
}

void drawLabel(void* object) {
  auto* label = static_cast<engine::Label*>(object);
  engine::Sprite* holder = engine::Sprite::create();
  holder->addChild(label);
  holder->visit();
  // Detached again, the label can be given a new parent the next time it is drawn.
  holder->removeChild(label, false);
}

void releaseEntry(const _RENDER_OBJECT& entry) {
  if (entry.kind == _RENDER_OBJECT::Sprite) {
    // A Lib_2DSprite is deleted outright, while engine nodes give up one reference.
    delete static_cast<Lib_2DSprite*>(entry.object);
  } else {
    static_cast<engine::Node*>(entry.object)->release();
  }
}

}  // namespace kelp_lib
