#pragma once
// Touch and keyboard events, delivered one by one on the main thread between frames.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace engine {

class Node;

struct Touch {
  int id = 0;
  Vec2 location;  // design coordinates, origin bottom-left, y up
};

struct Event {
  bool stopped = false;
};

// Key codes of the engine. Escape and the device back key share code 6; the rest are
// the desktop keys the game's key map can name.
using KeyCode = int;
namespace key {
constexpr KeyCode None = 0;
constexpr KeyCode Back = 6;  // Escape and the platform's back key
constexpr KeyCode Backspace = 7;
constexpr KeyCode Tab = 8;
constexpr KeyCode Enter = 9;
constexpr KeyCode Space = 10;
constexpr KeyCode Left = 20;
constexpr KeyCode Right = 21;
constexpr KeyCode Up = 22;
constexpr KeyCode Down = 23;
constexpr KeyCode Digit0 = 30;  // Digit0 + n for digit n
constexpr KeyCode A = 50;       // A + n for the n-th letter
constexpr KeyCode F1 = 80;      // F1 + n - 1 for F1 to F12
}  // namespace key

// SDL's key names ("Escape", "Return", "Left", "Z", ...); None for an unknown name.
KeyCode keyCodeFromName(const std::string& name);
std::string keyName(KeyCode code);

struct TouchListener {
  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;
};

struct KeyboardListener {
  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;
};

class EventDispatcher {
 public:
  // The listener is owned by the caller and must stay alive until it is removed.
  void addTouchListener(TouchListener* listener, Node* node);
  void addKeyboardListener(KeyboardListener* listener, Node* node);
  void removeTouchListener(TouchListener* listener);
  void removeKeyboardListener(KeyboardListener* listener);
  void removeListenersFor(Node* node);

  enum class Phase { Began, Moved, Ended, Cancelled };
  // A touch goes to every listener that took its began event.
  void dispatchTouch(Phase phase, int id, Vec2 location);
  void dispatchKey(KeyCode code, bool down);
  // Keys held now, from dispatched key events (window, controller or script).
  bool isKeyDown(KeyCode code) const { return keysDown_.count(code) != 0; }
  // Releases every held key and ends every touch, as when the window loses focus.
  void releaseAll();

  // Told of every dispatched event before the listeners, so live play can be recorded.
  std::function<void(Phase, int id, Vec2 location)> touchObserver;
  std::function<void(KeyCode, bool down)> keyObserver;

 private:
  struct TouchEntry {
    TouchListener* listener;
    Node* node;
  };
  struct KeyEntry {
    KeyboardListener* listener;
    Node* node;
  };
  std::vector<TouchEntry> touchListeners_;
  std::vector<KeyEntry> keyListeners_;
  // For each touch id: the listeners that took its began event.
  std::vector<std::pair<int, std::vector<TouchListener*>>> claims_;
  std::set<KeyCode> keysDown_;
  std::vector<std::pair<int, Vec2>> touchesDown_;
};

}  // namespace engine
