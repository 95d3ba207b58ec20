#pragma once
// One animation player of the pad, with the game's way of naming animations: a pack and an
// animation within it, a loop argument and a start frame.
#include <string>

#include "platform/engine/geometry.h"

namespace anim {
class Player;
}
namespace engine {
class Node;
}

namespace kelp_lib {

class Lib_SpriteStudio {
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

  float x = 0.0f;
  float y = 0.0f;
  float reserved0 = 0.0f;
  float reserved1 = 0.0f;
  float anchorX = 0.5f;
  float anchorY = 0.5f;
  engine::Size size;
  int zOrder = 0;
  float scale = 1.0f;
  int reserved2 = 0;
  engine::Color4F colour;
};

}  // namespace kelp_lib
