#pragma once
// Desktop keys, controllers and scripted pad presses, as extra fingers on the pad's own
// buttons: the pad asks, for each button of its current mode, whether a source holds the
// button's role, inside its own per-frame update.
#include <array>
#include <functional>
#include <set>
#include <string>

#include "input/key_bindings.h"
#include "input/pad_role.h"

namespace input {

// Whether the on-screen pad's pictures are drawn: always, never, or while the last input
// was a touch or a mouse press, none before the first (its logic runs in every mode).
enum class PadVisibility { Show, Hide, Auto };
bool parsePadVisibility(const std::string& text, PadVisibility& out);
void setPadVisibilityMode(PadVisibility mode);

// Start-up of the desktop sources. A windowed run reads the player's key settings and opens
// the controllers; a headless run keeps the default keys and no controllers, so a script or
// a recording acts the same on every machine.
void startDesktopInput(bool windowed);

class DesktopInput {
 public:
  static DesktopInput& instance();

  void setBindings(const KeyBindings& bindings) { bindings_ = bindings; }
  const KeyBindings& bindings() const { return bindings_; }

  // Once a frame, at the start of the pad's update: reads keys and controllers into the
  // held roles of this frame.
  void beginFrame();
  bool held(PadRole role) const { return held_[std::size_t(role)]; }
  bool anyHeld() const;
  // Whether a key bound to `role` went down this frame (keys only: a controller's presses
  // are recorded as pad events, which must replay as the pad button alone).
  bool keyWentDown(PadRole role) const { return keyWentDown_[std::size_t(role)]; }

  // From the keyboard listener, so a key tapped between two frames still gives one frame.
  void keyPressed(int code);
  void keyReleased(int code);
  void touchSeen();
  // An input-script press or release of a pad button.
  void setScriptButton(PadRole role, bool down);
  bool scriptHeld(PadRole role) const { return script_[std::size_t(role)]; }

  // Everything held now is ignored until it has been let go, so a key held through a pad
  // switch does not act on the next screen.
  void blockHeld();

  void setVisibility(PadVisibility mode) { visibility_ = mode; }
  PadVisibility visibility() const { return visibility_; }
  bool picturesShown() const;

  // Called with "pad BUTTON down|up" whenever a controller starts or stops holding a
  // button, so a recording can replay controller play as script events.
  void setControllerObserver(std::function<void(const std::string&)> observer) {
    controllerObserver_ = std::move(observer);
  }

  // Back to a fresh state with the default bindings (tests).
  void resetAll();

 private:
  bool keyHeld(int code);
  bool buttonHeld(engine::ControllerInput in);
  bool scriptRoleHeld(std::size_t role);

  KeyBindings bindings_ = KeyBindings::defaults();
  std::array<bool, kPadRoles> held_{};
  std::array<bool, kPadRoles> script_{};
  std::array<bool, kPadRoles> scriptTapped_{};
  std::array<bool, kPadRoles> scriptBlocked_{};
  std::set<int> keysDown_;    // as the listener saw them, to tell repeats from presses
  std::set<int> keysTapped_;  // pressed since the last frame
  std::set<int> blockedKeys_;
  std::set<int> blockedButtons_;
  std::array<bool, kPadRoles> controllerHeld_{};
  std::array<bool, kPadRoles> keyboardHeld_{};
  std::array<bool, kPadRoles> keyWentDown_{};
  std::function<void(const std::string&)> controllerObserver_;
  PadVisibility visibility_ = PadVisibility::Auto;
  // A desktop player may never touch the screen: the pad stays hidden until a touch or a
  // mouse press asks for it.
  bool lastWasTouch_ = false;
};

}  // namespace input
