#pragma once
// One animation player: a node that shows the current frame of a named animation from a
// registered data file and steps through the frames once per frame-loop tick.
//
// Loop counts: 0 plays for ever; n > 0 plays the animation n times and then stops on its
// last frame (on frame 0 when stepping backwards).
#include <memory>
#include <string>

#include "platform/anim/anim_library.h"
#include "platform/engine/node.h"

namespace engine {
class Sprite;
}

namespace anim {

class Player : public engine::Node {
 public:
  static Player* create();
  ~Player() override;
  bool init() override;

  // Attaches the data registered under `key` (see Library); an unknown key leaves the
  // player without data, drawing nothing.
  void setData(const std::string& key);
  void releaseData();
  bool hasData() const { return data_ != nullptr; }

  // Starts "pack/animation" at `startFrame` (clamped into the animation) with step +1.
  // False, changing nothing, when the name is unknown.
  bool play(const std::string& name, int loop = 0, int startFrame = 0);
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  void setStep(int step) { step_ = step < 0 ? -1 : 1; }
  int step() const { return step_; }
  int maxFrame() const;
  int frame() const { return frame_; }
  const std::string& packName() const { return pack_; }
  const std::string& animationName() const { return animation_; }

  // One tick: the current frame's duration runs down, then the next frame in the step's
  // direction is shown (wrapping or stopping by the loop count).
  void tick();
  void update(float dt) override { tick(); }

 private:
  void show();

  std::shared_ptr<const LoadedData> data_;
  const Animation* current_ = nullptr;
  std::string pack_;
  std::string animation_;
  engine::Sprite* sprite_ = nullptr;
  int frame_ = 0;
  int elapsed_ = 0;
  int step_ = 1;
  int loopsLeft_ = 0;
  bool playing_ = false;
};

}  // namespace anim
