#pragma once
// The game's only source of touch input: up to five fingers from the engine's touch
// events, and the device back key. What a touch means is decided by the touch buttons.
#include <bitset>
#include <cstdint>
#include <vector>

#include "platform/engine/events.h"
#include "platform/engine/geometry.h"

namespace kelp_lib {

class Lib_MultiInput {
 public:
  enum InputTouchState : std::int32_t {
    TouchNone = 0,
    TouchBegan = 1,
    TouchMoved = 2,
    TouchEnded = 3,
  };
  static constexpr int kFingers = 5;

  static Lib_MultiInput* getInstance();

  Lib_MultiInput();
  Lib_MultiInput(const Lib_MultiInput&) = delete;
  Lib_MultiInput& operator=(const Lib_MultiInput&) = delete;
  ~Lib_MultiInput();

  void initMultiTouch(engine::Node* node);
  void remove();

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
  virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
  void onKeyReleased(engine::KeyCode code, engine::Event* event);

  engine::Vec2 getTouchPos(int finger) const;
  InputTouchState getState(int finger) const;
  bool isMultiTouch(int finger) const;
  bool isMultiTouchMove(int finger) const;
  int checkFingerNo(InputTouchState state);
  void clearTouchUse(int finger);
  bool isTouchFinger() const;

  // The pad's once-a-frame ageing: an ended finger is seen as ended by exactly one update.
  void ageEndedFingers();
  // Some finger is down or just ended and no button has claimed it.
  bool hasFreeFinger() const { return !isTouchFinger(); }
  // Forgets every finger and flag (a fresh tracker, for tests and restarts).
  void resetAll();

  engine::Node* inputNode = nullptr;
  engine::TouchListener* touchListener = nullptr;
  std::vector<InputTouchState> fingerStates;
  std::vector<engine::Vec2> fingerPositions;
  std::bitset<kFingers> touchingBits;
  std::bitset<kFingers> movedBits;
  std::bitset<kFingers> claimedBits;
  std::vector<std::int32_t> endAge;
  std::uint8_t backKeyPressed = 0;
  std::uint8_t achievementLatch = 0;

 private:
  static bool tracked(int finger) { return unsigned(finger) < unsigned(kFingers); }
  void ended(engine::Touch* touch);

  engine::KeyboardListener keyListener_;
  bool keyListenerAdded_ = false;
};

}  // namespace kelp_lib
