#pragma once
// One animation player of the pad, with the game's way of naming animations: a pack and an
// animation within it, a loop argument and a start frame.
#include <string>

#include "app/lib_2d_base.h"

namespace anim {
class Player;
}
namespace engine {
class Node;
}

namespace kelp_lib {

class Lib_SpriteStudio : public Lib_2DBase {
 public:
  Lib_SpriteStudio();
  Lib_SpriteStudio(const Lib_SpriteStudio&) = delete;
  Lib_SpriteStudio& operator=(const Lib_SpriteStudio&) = delete;
  ~Lib_SpriteStudio();

  // Loads `path` + ".ssbp" and puts a new player under `parent` at z-order `z`.
  void LoadFromFile(engine::Node* parent, const std::string& path, int z);
  void setAnimation(const std::string& pack, const std::string& animation, bool playing, int loop,
                    int startFrame, float speed);
  void setMotion(const std::string& animation, bool playing, int loop);
  void play(int loop);
  void setPos(float px, float py);
  void setPos(int px, int py);
  void setVisible(bool visible);
  bool isVisible() const;

  anim::Player* player = nullptr;  // owned (retained) once loaded
};

}  // namespace kelp_lib
