/*
 * Decides once a frame whether a finger holds a round button, and plays the matching animation.
 * While finger is -1 the two isTouch methods search for a finger to take; after that, tracking
 * follows the same finger until it ends, slides out or disappears. The picture methods use
 * shownFrame to remember which look is up, so a steady hold does not restart the animation each
 * frame.
 */
#include "input/lib_touch_button.h"

#include <cmath>

#include "platform/anim/anim_player.h"

using kelp_lib::Lib_MultiInput;

void Lib_TouchButton::setTouchCircle(int x, int y, int radius) {
  touchX = x;
  touchY = y;
  touchRadius = radius;
}

void Lib_TouchButton::setNonTouchCircle(int x, int y, int radius) {
  nonTouchX = x;
  nonTouchY = y;
  nonTouchRadius = radius;
}

void Lib_TouchButton::setTouchAnimation(engine::Node* parent, const std::string& file, int z,
                                        const std::string& pressPackName,
                                        const std::string& pressAnimName,
                                        const std::string& releasePackName,
                                        const std::string& releaseAnimName, int releaseFrameNo,
                                        int idleFrameNo, int pressFrameNo) {
  sprite = std::make_unique<kelp_lib::Lib_SpriteStudio>();
  sprite->LoadFromFile(parent, file, z);
  disp = true;
  animEnabled = true;
  pressPack = pressPackName;
  pressAnim = pressAnimName;
  idleFrame = idleFrameNo;
  pressFrame = pressFrameNo;
  shownFrame = 0;
  releaseFrame = releaseFrameNo < 0 ? 0 : releaseFrameNo;
  // Both release names are needed; if either is empty, the press animation also serves as the
  // release and is run backwards or set to its idle frame.
  if (!releasePackName.empty() && !releaseAnimName.empty()) {
    releasePack = releasePackName;
    releaseAnim = releaseAnimName;
    releaseIsPress = false;
  } else {
    releasePack = pressPack;
    releaseAnim = pressAnim;
    releaseIsPress = true;
  }
  sprite->setAnimation(releasePack, releaseAnim, false, 1, releaseFrame, 1.0f);
}

void Lib_TouchButton::setDisp(bool shown) {
  if (sprite != nullptr) sprite->setVisible(shown);
  disp = shown;
}

void Lib_TouchButton::clean() {
  if (inside) {
    if (animEnabled && sprite != nullptr) playBackwards();
    inside = false;
  }
  finger = -1;
}

namespace {

// The squared distance is taken in floats and truncated, as the pad always did, but
// compared in doubles: a touch some 46,000 units away squares past the int range, and
// that must not wrap round into a hit.
bool withinCircle(engine::Vec2 p, int x, int y, int radius) {
  const float dx = p.x - float(x);
  const float dy = p.y - float(y);
  // Truncation widens the edge a little: with radius 100, a squared distance of 10000.9 becomes
  // 10000 and still hits.
  return std::trunc(double(dx * dx + dy * dy)) <= double(radius) * double(radius);
}

}  // namespace

bool Lib_TouchButton::hits(engine::Vec2 p) const {
  // The dead zone wins over the hit circle, and radius 0 means there is none. With a circle at
  // (141, 68) of radius 70 and a dead zone at (141, 178) of radius 50, a touch at (141, 130) is 62
  // from the first and 48 from the second, so it misses.
  if (nonTouchRadius != 0 && withinCircle(p, nonTouchX, nonTouchY, nonTouchRadius)) return false;
  return withinCircle(p, touchX, touchY, touchRadius);
}

void Lib_TouchButton::showHeld(bool held) {
  if (finger >= 0) return;
  if (held) {
    onPress(true);
  } else {
    onRelease(true);
  }
}

bool Lib_TouchButton::isTouchMove(Lib_MultiInput* input, bool react) {
  if (finger >= 0) return tracking(input, react);
  // No finger is free here, so the button goes to rest.
  if (input->isTouchFinger()) {
    inside = false;
    onIdleRestore(react);
    return false;
  }
  finger = input->checkFingerNo(Lib_MultiInput::TouchBegan);
  // A finger already moving counts too, so sliding onto the button presses it.
  if (finger == -1) finger = input->checkFingerNo(Lib_MultiInput::TouchMoved);
  if (finger >= 0) {
    if (hits(input->getTouchPos(finger))) {
      inside = true;
      onPress(react);
    } else {
      input->clearTouchUse(finger);
      finger = -1;
    }
  }
  return commonExit(input, react);
}

bool Lib_TouchButton::isTouchMulitMove(Lib_MultiInput* input, bool react) {
  if (finger >= 0) return tracking(input, react);
  // The loop stops at the first hit, so with fingers 0 and 2 both on the button it follows finger
  // 0.
  for (int i = 0; i < 3; ++i) {
    const Lib_MultiInput::InputTouchState state = input->getState(i);
    if (state != Lib_MultiInput::TouchBegan && state != Lib_MultiInput::TouchMoved) continue;
    input->claimedBits.set(std::size_t(i));
    if (hits(input->getTouchPos(i))) {
      finger = i;
      inside = true;
      onPress(react);
      break;
    }
    input->clearTouchUse(i);
  }
  return commonExit(input, react);
}

bool Lib_TouchButton::tracking(Lib_MultiInput* input, bool react) {
  switch (input->getState(finger)) {
    case Lib_MultiInput::TouchBegan:
    case Lib_MultiInput::TouchMoved:
      if (!inside || hits(input->getTouchPos(finger))) break;
      // The frame in which the finger slides out still counts as held.
      inside = false;
      onSlideOut(react);
      input->clearTouchUse(finger);
      finger = -1;
      return true;
    case Lib_MultiInput::TouchEnded:
      if (!inside) break;
      // The finger lifted outside the circle, so this is no normal release. inside stays true so
      // that commonExit can close the press through onLost.
      if (!hits(input->getTouchPos(finger))) {
        input->clearTouchUse(finger);
        finger = -1;
        break;
      }
      inside = false;
      onRelease(react);
      input->clearTouchUse(finger);
      finger = -1;
      return false;
    // The tracker no longer knows the finger. inside is left as it is, and the search on the next
    // frame settles the picture.
    case Lib_MultiInput::TouchNone:
      input->clearTouchUse(finger);
      finger = -1;
      return false;
  }
  return commonExit(input, react);
}

// Either tracker flag counts as held. With neither, a press still marked inside is ended by
// onLost, which clears the mark so that it happens once.
bool Lib_TouchButton::commonExit(Lib_MultiInput* input, bool react) {
  if (input->isMultiTouchMove(finger) || input->isMultiTouch(finger)) return true;
  if (inside) onLost(react);
  return false;
}

// The first play selects the press animation so that maxFrame counts its frames. The second starts
// on the last one, for example 9 of 10 frames counted from 0, and the step of -1 runs it back.
void Lib_TouchButton::playBackwards() {
  sprite->setAnimation(pressPack, pressAnim, true, 1, 0, 1.0f);
  const int last = sprite->player != nullptr ? sprite->player->maxFrame() - 1 : 0;
  sprite->setAnimation(pressPack, pressAnim, true, 1, last, 1.0f);
  if (sprite->player != nullptr) sprite->player->setStep(-1);
}

void Lib_TouchButton::onPress(bool react) {
  if (!animates(react) || pressFrame == idleFrame || shownFrame == pressFrame) return;
  // A pressFrame of -1 plays the whole animation; another value shows that one frame as a still.
  if (pressFrame == -1) {
    sprite->setAnimation(pressPack, pressAnim, true, 1, 0, 1.0f);
  } else {
    sprite->setAnimation(pressPack, pressAnim, false, 0, pressFrame, 1.0f);
  }
  shownFrame = pressFrame;
}

void Lib_TouchButton::onRelease(bool react) {
  if (!animates(react) || pressFrame == idleFrame || shownFrame == idleFrame) return;
  if (!releaseIsPress) {
    sprite->setAnimation(releasePack, releaseAnim, false, 0, releaseFrame, 1.0f);
  } else if (pressFrame == -1) {
    playBackwards();
  } else {
    sprite->setAnimation(pressPack, pressAnim, false, 0, idleFrame, 1.0f);
  }
  shownFrame = idleFrame;
}

// Unlike onRelease, this does not play a separate release animation: the press animation jumps to
// its first frame instead.
void Lib_TouchButton::onSlideOut(bool react) {
  if (!animates(react) || pressFrame == idleFrame || shownFrame == idleFrame) return;
  if (pressFrame != -1) {
    sprite->setAnimation(pressPack, pressAnim, false, 0, idleFrame, 1.0f);
  } else if (!releaseIsPress) {
    sprite->setAnimation(pressPack, pressAnim, false, 1, 0, 1.0f);
  } else {
    playBackwards();
  }
  shownFrame = idleFrame;
}

void Lib_TouchButton::onIdleRestore(bool react) {
  if (!animates(react) || shownFrame == idleFrame) return;
  sprite->setAnimation(pressPack, pressAnim, false, 0, pressFrame == -1 ? 0 : idleFrame, 1.0f);
  shownFrame = idleFrame;
}

void Lib_TouchButton::onLost(bool react) {
  inside = false;
  if (animates(react)) playBackwards();
}
