/*
 * Tracks touches by finger number, and the back key, for code that polls. initMultiTouch hooks a
 * touch and a key listener to a node; their callbacks record each finger's state, position and
 * bits, and pass keys and new touches on to DesktopInput. A reader claims a finger through
 * checkFingerNo and gives it back with clearTouchUse. ageEndedFingers has to be called regularly,
 * or a lifted finger stays in the ended state.
 */
#include "input/lib_multi_input.h"

#include "input/desktop_input.h"
#include "platform/engine/director.h"
#include "platform/engine/node.h"

namespace kelp_lib {

Lib_MultiInput* Lib_MultiInput::getInstance() {
  static Lib_MultiInput instance;
  return &instance;
}

Lib_MultiInput::Lib_MultiInput()
    : fingerStates(kFingers, TouchNone), fingerPositions(kFingers), endAge(kFingers, 0) {}

Lib_MultiInput::~Lib_MultiInput() {
  remove();
  if (keyListenerAdded_) {
    engine::Director::instance().eventDispatcher().removeKeyboardListener(&keyListener_);
  }
}

void Lib_MultiInput::initMultiTouch(engine::Node* node) {
  inputNode = node;
  // Drops the listener of an earlier start, so touches are not delivered twice and the old object
  // is not leaked.
  remove();
  touchListener = new engine::TouchListener();
  touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
    return onTouchBegan(t, e);
  };
  touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
    onTouchCancelled(t, e);
  };
  engine::EventDispatcher& dispatcher = engine::Director::instance().eventDispatcher();
  dispatcher.addTouchListener(touchListener, node);
  // A second start (a new layer) moves the key listener to the new node.
  if (keyListenerAdded_) dispatcher.removeKeyboardListener(&keyListener_);
  keyListener_.onKeyReleased = [this](engine::KeyCode code, engine::Event* e) {
    input::DesktopInput::instance().keyReleased(code);
    onKeyReleased(code, e);
  };
  keyListener_.onKeyPressed = [](engine::KeyCode code, engine::Event*) {
    input::DesktopInput::instance().keyPressed(code);
  };
  dispatcher.addKeyboardListener(&keyListener_, node);
  keyListenerAdded_ = true;
}

void Lib_MultiInput::remove() {
  if (touchListener == nullptr) return;
  // Unregistered before the delete, so the dispatcher is not left with a pointer to a freed
  // listener.
  engine::Director::instance().eventDispatcher().removeTouchListener(touchListener);
  delete touchListener;
  touchListener = nullptr;
}

bool Lib_MultiInput::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const int id = touch->id;
  if (!tracked(id)) return false;
  touchingBits.set(std::size_t(id));
  fingerStates[std::size_t(id)] = TouchBegan;
  engine::Vec2 p = touch->location;
  if (inputNode != nullptr) {
    const engine::Vec2 at = inputNode->position();
    // Undoes the node's offset and scale: with the node at (10, 20) and scale 2, a touch at (50,
    // 60) is stored as (20, 20).
    p = {(p.x - at.x) / inputNode->scaleX(), (p.y - at.y) / inputNode->scaleY()};
  }
  fingerPositions[std::size_t(id)] = p;
  input::DesktopInput::instance().touchSeen();
  return true;
}

void Lib_MultiInput::onTouchMoved(engine::Touch* touch, engine::Event*) {
  const int id = touch->id;
  if (!tracked(id)) return;
  // Stays set until the finger lifts, so isMultiTouchMove tells whether it has moved since the
  // touch began, not whether it moved this frame.
  movedBits.set(std::size_t(id));
  fingerStates[std::size_t(id)] = TouchMoved;
  fingerPositions[std::size_t(id)] = touch->location;
}

void Lib_MultiInput::ended(engine::Touch* touch) {
  const int id = touch->id;
  if (!tracked(id)) return;
  const std::size_t i = std::size_t(id);
  // The bits go at once but the state becomes TouchEnded, so readers can still see the release
  // until ageEndedFingers clears it.
  touchingBits.reset(i);
  movedBits.reset(i);
  claimedBits.reset(i);
  fingerStates[i] = TouchEnded;
  fingerPositions[i] = touch->location;
  endAge[i] = 0;
}

void Lib_MultiInput::onTouchEnded(engine::Touch* touch, engine::Event*) { ended(touch); }

void Lib_MultiInput::onTouchCancelled(engine::Touch* touch, engine::Event*) { ended(touch); }

void Lib_MultiInput::onKeyReleased(engine::KeyCode code, engine::Event*) {
  // Set on release, not on press, and it stays 1 until something clears it, as resetAll does.
  if (code == engine::key::Back) backKeyPressed = 1;
}

engine::Vec2 Lib_MultiInput::getTouchPos(int finger) const {
  return tracked(finger) ? fingerPositions[std::size_t(finger)] : engine::Vec2{};
}

Lib_MultiInput::InputTouchState Lib_MultiInput::getState(int finger) const {
  return tracked(finger) ? fingerStates[std::size_t(finger)] : TouchNone;
}

bool Lib_MultiInput::isMultiTouch(int finger) const {
  return tracked(finger) && touchingBits.test(std::size_t(finger));
}

bool Lib_MultiInput::isMultiTouchMove(int finger) const {
  return tracked(finger) && movedBits.test(std::size_t(finger));
}

// Only the two live states can be asked for. The lowest matching finger wins, even one already
// claimed, so asking again can return the same finger.
int Lib_MultiInput::checkFingerNo(InputTouchState state) {
  if (state != TouchBegan && state != TouchMoved) return -1;
  for (int i = 0; i < kFingers; ++i) {
    if (fingerStates[std::size_t(i)] == state) {
      claimedBits.set(std::size_t(i));
      return i;
    }
  }
  return -1;
}

void Lib_MultiInput::clearTouchUse(int finger) {
  if (tracked(finger)) claimedBits.reset(std::size_t(finger));
}

// True when no finger is left unclaimed, which includes no touch at all. A lifted finger has lost
// its claim, so it gives false until it has aged out.
bool Lib_MultiInput::isTouchFinger() const {
  for (int i = 0; i < kFingers; ++i) {
    if (fingerStates[std::size_t(i)] != TouchNone && !claimedBits.test(std::size_t(i))) {
      return false;
    }
  }
  return true;
}

void Lib_MultiInput::ageEndedFingers() {
  for (std::size_t i = 0; i < std::size_t(kFingers); ++i) {
    if (fingerStates[i] != TouchEnded) continue;
    // The first call after a lift makes the age 1 and keeps the state; the second makes it 2 and
    // frees the finger.
    if (++endAge[i] > 1) {
      fingerStates[i] = TouchNone;
      touchingBits.reset(i);
      fingerPositions[i] = {};
      endAge[i] = 0;
    }
  }
}

// Clears the recorded state only; the listeners and the node stay attached.
void Lib_MultiInput::resetAll() {
  fingerStates.assign(kFingers, TouchNone);
  fingerPositions.assign(kFingers, {});
  touchingBits.reset();
  movedBits.reset();
  claimedBits.reset();
  endAge.assign(kFingers, 0);
  backKeyPressed = 0;
  achievementLatch = 0;
}

}  // namespace kelp_lib
