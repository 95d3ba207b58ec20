#pragma once
// One round button of the virtual pad: a hit circle with an optional dead zone, a press
// animation, and the once-a-frame decision whether a finger holds it.
#include <memory>
#include <string>

#include "input/lib_multi_input.h"
#include "input/lib_sprite_studio.h"

namespace engine {
class Node;
}

class Lib_TouchButton {
 public:
  Lib_TouchButton() = default;
  Lib_TouchButton(const Lib_TouchButton&) = delete;
  Lib_TouchButton& operator=(const Lib_TouchButton&) = delete;

  void setTouchCircle(int x, int y, int radius);
  void setNonTouchCircle(int x, int y, int radius);
  void setTouchAnimation(engine::Node* parent, const std::string& file, int z,
                         const std::string& pressPackName, const std::string& pressAnimName,
                         const std::string& releasePackName, const std::string& releaseAnimName,
                         int releaseFrameNo, int idleFrameNo, int pressFrameNo);
  void setDisp(bool shown);
  void clean();
  // Single-finger test: looks only while some finger is unclaimed, takes the lowest one.
  bool isTouchMove(kelp_lib::Lib_MultiInput* input, bool react);
  // Multi-finger test: fingers 0 to 2, whatever other buttons hold.
  bool isTouchMulitMove(kelp_lib::Lib_MultiInput* input, bool react);

  bool hits(engine::Vec2 p) const;
  // The pressed or resting look for a hold that is not a finger's (a key, a controller, a
  // script); a finger on the button keeps its own look.
  void showHeld(bool held);

  int touchX = 0;
  int touchY = 0;
  int touchRadius = 0;
  int nonTouchX = 0;
  int nonTouchY = 0;
  int nonTouchRadius = 0;
  std::unique_ptr<kelp_lib::Lib_SpriteStudio> sprite;
  bool disp = false;
  bool animEnabled = false;
  int idleFrame = 0;
  int pressFrame = 0;
  int shownFrame = 0;
  std::string pressPack;
  std::string pressAnim;
  std::string releasePack;
  std::string releaseAnim;
  int releaseFrame = -1;
  bool releaseIsPress = true;
  int finger = -1;
  bool inside = false;

 private:
  bool tracking(kelp_lib::Lib_MultiInput* input, bool react);
  bool commonExit(kelp_lib::Lib_MultiInput* input, bool react);
  bool animates(bool react) const { return animEnabled && react && sprite != nullptr; }
  void playBackwards();
  void onPress(bool react);
  void onRelease(bool react);
  void onSlideOut(bool react);
  void onIdleRestore(bool react);
  void onLost(bool react);
};
