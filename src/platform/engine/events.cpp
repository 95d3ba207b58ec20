/*
 * Passes touches and keys on to registered listeners and remembers what is held. A began touch is
 * offered to the listeners in order of registration; those that accept are stored in claims_ under
 * the touch id, and the later phases go to them alone. Keys need no claim and go down the whole
 * list until a listener stops the event. keysDown_ and touchesDown_ let releaseAll() make up the
 * missing releases.
 */
#include "platform/engine/events.h"

#include <algorithm>

namespace engine {

void EventDispatcher::addTouchListener(TouchListener* listener, Node* node) {
  touchListeners_.push_back({listener, node});
}

void EventDispatcher::addKeyboardListener(KeyboardListener* listener, Node* node) {
  keyListeners_.push_back({listener, node});
}

void EventDispatcher::removeTouchListener(TouchListener* listener) {
  std::erase_if(touchListeners_, [&](const TouchEntry& e) { return e.listener == listener; });
  // Also leaves the claims, so a touch already under way stops calling a listener its owner may be
  // about to destroy.
  for (auto& claim : claims_) std::erase(claim.second, listener);
}

void EventDispatcher::removeKeyboardListener(KeyboardListener* listener) {
  std::erase_if(keyListeners_, [&](const KeyEntry& e) { return e.listener == listener; });
}

void EventDispatcher::removeListenersFor(Node* node) {
  // Gathered first, because removeTouchListener() erases from the very list walked here.
  std::vector<TouchListener*> gone;
  for (const TouchEntry& e : touchListeners_) {
    if (e.node == node) gone.push_back(e.listener);
  }
  for (TouchListener* l : gone) removeTouchListener(l);
  std::erase_if(keyListeners_, [&](const KeyEntry& e) { return e.node == node; });
}

void EventDispatcher::dispatchTouch(Phase phase, int id, Vec2 location) {
  if (touchObserver) touchObserver(phase, id, location);
  Touch touch{id, location};
  Event event;
  auto claim =
      std::find_if(claims_.begin(), claims_.end(), [&](const auto& c) { return c.first == id; });
  if (phase == Phase::Began) {
    if (claim != claims_.end()) claims_.erase(claim);
    std::vector<TouchListener*> takers;
    // Copy: a callback may add or remove listeners.
    std::vector<TouchEntry> listeners = touchListeners_;
    for (const TouchEntry& e : listeners) {
      if (e.listener->onTouchBegan && e.listener->onTouchBegan(&touch, &event)) {
        takers.push_back(e.listener);
      }
      // Looked at after the claim, so a listener can both take a touch and keep it from those
      // behind it.
      if (event.stopped) break;
    }
    // Stored even when nobody took the touch: without a claim, its end would return early below
    // and leave the id in touchesDown_.
    claims_.emplace_back(id, std::move(takers));
    std::erase_if(touchesDown_, [&](const auto& t) { return t.first == id; });
    touchesDown_.emplace_back(id, location);
    return;
  }
  if (claim == claims_.end()) return;
  // A copy, since the claim is erased next and a callback may change claims_.
  std::vector<TouchListener*> takers = claim->second;
  if (phase != Phase::Moved) {
    claims_.erase(claim);
    std::erase_if(touchesDown_, [&](const auto& t) { return t.first == id; });
  } else {
    for (auto& t : touchesDown_) {
      if (t.first == id) t.second = location;
    }
  }
  for (TouchListener* l : takers) {
    const auto& callback = phase == Phase::Moved   ? l->onTouchMoved
                           : phase == Phase::Ended ? l->onTouchEnded
                                                   : l->onTouchCancelled;
    if (callback) callback(&touch, &event);
  }
}

void EventDispatcher::dispatchKey(KeyCode code, bool down) {
  if (keyObserver) keyObserver(code, down);
  // The held set changes before the callbacks run, so isKeyDown() inside one already gives the new
  // state.
  if (down) {
    keysDown_.insert(code);
  } else {
    keysDown_.erase(code);
  }
  Event event;
  std::vector<KeyEntry> listeners = keyListeners_;
  for (const KeyEntry& e : listeners) {
    const auto& callback = down ? e.listener->onKeyPressed : e.listener->onKeyReleased;
    if (callback) callback(code, &event);
    if (event.stopped) break;
  }
}

void EventDispatcher::releaseAll() {
  // Copies again: each dispatch removes its key or touch from the container it came from.
  std::vector<KeyCode> keys(keysDown_.begin(), keysDown_.end());
  for (KeyCode k : keys) dispatchKey(k, false);
  std::vector<std::pair<int, Vec2>> touches = touchesDown_;
  for (const auto& [id, where] : touches) dispatchTouch(Phase::Cancelled, id, where);
}

}  // namespace engine
