/*
 * Wraps one retained anim::Player and turns pack, animation, loop and start frame into calls on
 * it. LoadFromFile has to come first: while player is null the other methods do nothing and
 * isVisible gives false. A second load swaps the player, so a pointer copied from before it must
 * not be kept.
 */
#include "input/lib_sprite_studio.h"

#include "platform/anim/anim_library.h"
#include "platform/anim/anim_player.h"

namespace kelp_lib {

Lib_SpriteStudio::Lib_SpriteStudio() = default;

Lib_SpriteStudio::~Lib_SpriteStudio() {
  if (player == nullptr) return;
  player->removeFromParent();
  player->release();
}

void Lib_SpriteStudio::LoadFromFile(engine::Node* parent, const std::string& path, int z) {
  // Nulling the pointer matters: if create fails below, the object is simply unloaded and does not
  // point at a released player.
  if (player != nullptr) {
    player->releaseData();
    player->removeFromParent();
    player->release();
    player = nullptr;
  }
  const std::string key = anim::Library::instance().registerFile(path + ".ssbp");
  player = anim::Player::create();
  if (player == nullptr) return;
  // This reference is ours, apart from the parent's, and is paired with the release in the
  // destructor or the next load.
  player->retain();
  player->setData(key);
  player->setPosition(0.0f, 0.0f);
  zOrder = z;
  if (parent != nullptr) parent->addChild(player, z);
}

void Lib_SpriteStudio::setAnimation(const std::string& pack, const std::string& animation,
                                    bool playing, int loop, int startFrame, float) {
  if (player == nullptr) return;
  player->play(pack + "/" + animation, loop, startFrame);
  // Play selects the animation and start frame; stopping at once leaves it as a still picture.
  if (!playing) player->stop();
}

void Lib_SpriteStudio::setMotion(const std::string& animation, bool playing, int loop) {
  if (player == nullptr) return;
  setAnimation(player->packName(), animation, playing, loop, 0, 1.0f);
}

void Lib_SpriteStudio::play(int loop) {
  if (player == nullptr) return;
  player->play(player->packName() + "/" + player->animationName(), loop, 0);
}

void Lib_SpriteStudio::setPos(float px, float py) {
  if (player == nullptr) return;
  player->setPosition(px, py);
  x = px;
  y = py;
  size = player->contentSize();
}

void Lib_SpriteStudio::setPos(int px, int py) { setPos(float(px), float(py)); }

void Lib_SpriteStudio::setVisible(bool visible) {
  if (player != nullptr) player->setVisible(visible);
}

bool Lib_SpriteStudio::isVisible() const { return player != nullptr && player->isVisible(); }

}  // namespace kelp_lib
