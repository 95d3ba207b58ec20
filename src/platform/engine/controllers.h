#pragma once
// Game controllers, polled once a frame: any connected controller's buttons, d-pad and
// left stick, with controllers plugged in and out while the game runs. Off until enabled,
// so headless runs see no controller a test machine happens to have.
#include <memory>
#include <string>

namespace engine {

enum class ControllerInput {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  StickUp,
  StickDown,
  StickLeft,
  StickRight,
  Count
};

// Names as written in the key settings file: "a", "b", "x", "y", "back", "start",
// "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright", "stickup",
// "stickdown", "stickleft", "stickright".
bool controllerInputFromName(const std::string& name, ControllerInput& out);
const char* controllerInputName(ControllerInput input);

class Controllers {
 public:
  static Controllers& instance();
  ~Controllers();

  // Starts the controller subsystem. False, with a reason, when SDL refuses.
  bool enable(std::string& error);
  void disable();
  bool enabled() const { return enabled_; }

  // Reads the controllers' state, opens new ones and closes unplugged ones.
  void poll();
  // Held on any connected controller as of the last poll.
  bool isDown(ControllerInput input) const;
  bool anyDown() const;
  int connected() const;
  bool hasRumble() const;
  // Both motors at `strength` (0..1) for `ms` milliseconds on every controller that can.
  void rumble(float strength, int ms);

 private:
  Controllers();
  struct State;
  std::unique_ptr<State> state_;
  bool enabled_ = false;
};

}  // namespace engine
