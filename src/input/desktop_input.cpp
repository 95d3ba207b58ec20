/*
 * Merges keyboard, game controller and script presses into one held flag per pad role. Key
 * callbacks and script events record their state between frames; beginFrame polls the controllers,
 * combines the three sources and empties the tap records. blockHeld puts whatever is down on block
 * lists, and the held checks ignore such an input until they find it up. The last touch, key or
 * controller use decides whether auto mode shows the pictures.
 */
#include "input/desktop_input.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/controller_mappings.h"
#include "platform/engine/controllers.h"
#include "platform/engine/director.h"

namespace input {

bool parsePadVisibility(const std::string& text, PadVisibility& out) {
  if (text == "show") {
    out = PadVisibility::Show;
  } else if (text == "hide") {
    out = PadVisibility::Hide;
  } else if (text == "auto") {
    out = PadVisibility::Auto;
  } else {
    return false;
  }
  return true;
}

void setPadVisibilityMode(PadVisibility mode) { DesktopInput::instance().setVisibility(mode); }

void startDesktopInput(bool windowed) {
  if (!windowed) return;
  DesktopInput::instance().setBindings(loadKeyBindings(keyBindingsPath()));
  std::string error;
  if (!engine::Controllers::instance().enable(error)) {
    std::fprintf(stderr, "vantor: no game controllers: %s\n", error.c_str());
    return;
  }
  engine::loadControllerMappings(engine::controllerMappingsPath());
}

DesktopInput& DesktopInput::instance() {
  static DesktopInput desktop;
  return desktop;
}

bool DesktopInput::keyHeld(int code) {
  const bool down = engine::Director::instance().eventDispatcher().isKeyDown(code) ||
                    keysTapped_.count(code) != 0;
  // A blocked key reads as up while it is down; the first check that finds it up lifts the block,
  // and the next press counts again.
  if (blockedKeys_.count(code) != 0) {
    if (down) return false;
    blockedKeys_.erase(code);
  }
  return down;
}

bool DesktopInput::buttonHeld(engine::ControllerInput in) {
  const bool down = engine::Controllers::instance().isDown(in);
  const int id = int(in);
  if (blockedButtons_.count(id) != 0) {
    if (down) return false;
    blockedButtons_.erase(id);
  }
  return down;
}

bool DesktopInput::scriptRoleHeld(std::size_t role) {
  const bool down = script_[role] || scriptTapped_[role];
  if (scriptBlocked_[role]) {
    if (down) return false;
    scriptBlocked_[role] = false;
  }
  return down;
}

void DesktopInput::beginFrame() {
  engine::Controllers& controllers = engine::Controllers::instance();
  controllers.poll();
  if (controllers.anyDown()) lastWasTouch_ = false;
  for (std::size_t r = 0; r < std::size_t(kPadRoles); ++r) {
    bool byKey = false;
    // keyHeld stands first in the || so that it runs for each key; otherwise a key that already
    // holds the role would keep a later key's block from being lifted.
    for (int code : bindings_.keys[r]) byKey = keyHeld(code) || byKey;
    keyWentDown_[r] = byKey && !keyboardHeld_[r];
    keyboardHeld_[r] = byKey;
    const bool down = scriptRoleHeld(r) || byKey;
    bool byController = false;
    for (engine::ControllerInput in : bindings_.buttons[r]) {
      byController = buttonHeld(in) || byController;
    }
    // Compared with last frame's value, so a long hold is reported once, and a change from one
    // bound input to another without a gap is not reported.
    if (byController != controllerHeld_[r] && controllerObserver_) {
      controllerObserver_(std::string("pad ") + padRoleName(PadRole(r)) +
                          (byController ? " down" : " up"));
    }
    controllerHeld_[r] = byController;
    held_[r] = down || byController;
  }
  // Taps are dropped only after the loop, because one key may serve several roles, as Enter does
  // for Ok and Menu by default.
  keysTapped_.clear();
  scriptTapped_.fill(false);
}

bool DesktopInput::anyHeld() const {
  return std::any_of(held_.begin(), held_.end(), [](bool h) { return h; });
}

void DesktopInput::keyPressed(int code) {
  // The insert fails for a key that is already down, so key repeat neither adds a tap nor lifts a
  // block set by blockHeld.
  if (!keysDown_.insert(code).second) return;
  keysTapped_.insert(code);
  blockedKeys_.erase(code);
  lastWasTouch_ = false;
}

void DesktopInput::keyReleased(int code) { keysDown_.erase(code); }

void DesktopInput::touchSeen() { lastWasTouch_ = true; }

void DesktopInput::setScriptButton(PadRole role, bool down) {
  const std::size_t r = std::size_t(role);
  // Only a change from up to down is a press; its tap flag gives one held frame even when the
  // release comes before the next frame.
  if (down && !script_[r]) {
    scriptTapped_[r] = true;
    scriptBlocked_[r] = false;
  }
  script_[r] = down;
}

void DesktopInput::blockHeld() {
  engine::EventDispatcher& events = engine::Director::instance().eventDispatcher();
  for (std::size_t r = 0; r < std::size_t(kPadRoles); ++r) {
    for (int code : bindings_.keys[r]) {
      if (events.isKeyDown(code) || keysTapped_.count(code) != 0) blockedKeys_.insert(code);
    }
    for (engine::ControllerInput in : bindings_.buttons[r]) {
      if (engine::Controllers::instance().isDown(in)) blockedButtons_.insert(int(in));
    }
    if (script_[r] || scriptTapped_[r]) scriptBlocked_[r] = true;
  }
  // With the taps gone, a key that was tapped and already released reads as up next frame, which
  // lifts its block.
  keysTapped_.clear();
  scriptTapped_.fill(false);
  held_.fill(false);
}

bool DesktopInput::picturesShown() const {
  switch (visibility_) {
    case PadVisibility::Show:
      return true;
    case PadVisibility::Hide:
      return false;
    case PadVisibility::Auto:
      break;
  }
  return lastWasTouch_;
}

void DesktopInput::resetAll() {
  bindings_ = KeyBindings::defaults();
  held_.fill(false);
  script_.fill(false);
  scriptTapped_.fill(false);
  scriptBlocked_.fill(false);
  keysDown_.clear();
  keysTapped_.clear();
  blockedKeys_.clear();
  blockedButtons_.clear();
  controllerHeld_.fill(false);
  keyboardHeld_.fill(false);
  keyWentDown_.fill(false);
  controllerObserver_ = nullptr;
  visibility_ = PadVisibility::Auto;
  lastWasTouch_ = false;
}

}  // namespace input
