/*
 * Plays a named animation by showing one frame at a time on a single child sprite. The data comes
 * from the shared library by key, play picks an animation in it, and each update counts one tick
 * and moves on when the frame's duration is used up. The current animation is a plain pointer into
 * the shared data, so the two are dropped together. Data must be set before play can succeed.
 */
#include "platform/anim/anim_player.h"

#include <algorithm>

#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"

namespace anim {

Player* Player::create() { return engine::createAutoreleased<Player>(); }

Player::~Player() {
  if (sprite_ != nullptr) sprite_->release();
}

bool Player::init() {
  sprite_ = engine::Sprite::create();
  if (sprite_ == nullptr) return false;
  // The player's own reference, given back in the destructor, keeps the sprite valid apart from
  // its place among the children.
  sprite_->retain();
  sprite_->setAnchorPoint({0.5f, 0.5f});
  sprite_->setVisible(false);
  addChild(sprite_);
  scheduleUpdate();
  return true;
}

void Player::setData(const std::string& key) {
  releaseData();
  data_ = Library::instance().find(key);
}

void Player::releaseData() {
  data_ = nullptr;
  current_ = nullptr;
  pack_.clear();
  animation_.clear();
  playing_ = false;
  frame_ = 0;
  // With no current animation, show hides the sprite and empties the content size.
  show();
}

int Player::maxFrame() const { return current_ == nullptr ? 0 : int(current_->frames.size()); }

bool Player::play(const std::string& name, int loop, int startFrame) {
  if (data_ == nullptr) return false;
  // Splits at the first slash, so "a/b/c" means animation "b/c" in pack "a".
  const std::size_t slash = name.find('/');
  if (slash == std::string::npos) return false;
  const std::string pack = name.substr(0, slash);
  const std::string animation = name.substr(slash + 1);
  const Animation* found = data_->data.find(pack, animation);
  if (found == nullptr) return false;
  current_ = found;
  pack_ = pack;
  animation_ = animation;
  // Relies on the animation having at least one frame, which decode ensures; with none, the upper
  // bound would be -1.
  frame_ = std::clamp(startFrame, 0, maxFrame() - 1);
  elapsed_ = 0;
  // Starting resets the direction, so setStep has to be called after play to run backwards.
  step_ = 1;
  loopsLeft_ = std::max(loop, 0);
  playing_ = true;
  show();
  return true;
}

void Player::tick() {
  if (!playing_ || current_ == nullptr) return;
  // A frame with duration 2 stays through the first tick and gives way on the second.
  if (++elapsed_ < current_->frames[std::size_t(frame_)].duration) return;
  elapsed_ = 0;
  int next = frame_ + step_;
  if (next < 0 || next >= maxFrame()) {
    // A count of 2 drops to 1 at the first end and wraps, then to 0 at the second and stops with
    // the frame unchanged. A count of 0 skips the countdown and wraps for ever.
    if (loopsLeft_ > 0 && --loopsLeft_ == 0) {
      playing_ = false;
      return;
    }
    next = step_ > 0 ? 0 : maxFrame() - 1;
  }
  frame_ = next;
  show();
}

void Player::show() {
  if (current_ == nullptr) {
    sprite_->setVisible(false);
    setContentSize({});
    return;
  }
  const Frame& f = current_->frames[std::size_t(frame_)];
  engine::Texture* texture = data_->textures[std::size_t(f.texture)];
  // The size is set even when the texture is missing, so the node keeps the frame's measure while
  // the sprite is hidden.
  setContentSize({float(f.width), float(f.height)});
  sprite_->setVisible(texture != nullptr);
  if (texture == nullptr) return;
  sprite_->setTexture(texture);
  sprite_->setTextureRect({{float(f.x), float(f.y)}, {float(f.width), float(f.height)}});
  sprite_->setPosition(float(f.offsetX), float(f.offsetY));
}

}  // namespace anim
