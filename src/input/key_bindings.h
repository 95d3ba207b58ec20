#pragma once
// Which desktop keys and controller inputs press which pad button, and the settings file
// that changes them (format in docs/formats.md, "Key settings").
#include <array>
#include <string>
#include <vector>

#include "input/pad_role.h"
#include "platform/engine/controllers.h"
#include "platform/engine/events.h"

namespace input {

struct KeyBindings {
  std::array<std::vector<engine::KeyCode>, kPadRoles> keys;
  std::array<std::vector<engine::ControllerInput>, kPadRoles> buttons;

  static KeyBindings defaults();

  // Applies the settings text line by line. A line that does not parse leaves that
  // binding as it was and adds "NAME:LINE: reason" to `problems`.
  void apply(const std::string& text, const std::string& fileName,
             std::vector<std::string>& problems);
  // One line per button, for --help: "  jump      Z, K / controller a".
  std::string describe() const;
  // A whole settings file that gives these bindings, with comments that say how to change
  // it (--print-keys).
  std::string settingsFile() const;
};

// The bindings as one word for a recording's "#setting keys" line, and back: buttons
// separated by ';', keys by ',', controller buttons after "controller:".
std::string bindingsSetting(const KeyBindings& bindings);
bool applyBindingsSetting(const std::string& setting, KeyBindings& bindings, std::string& error);

// $XDG_CONFIG_HOME/vantor/keys.cfg, or ~/.config/vantor/keys.cfg; "" when neither
// variable is set.
std::string keyBindingsPath();

// Reads the settings file at `path` over the defaults; a missing file is no problem, a
// malformed line is reported once on stderr.
KeyBindings loadKeyBindings(const std::string& path);

}  // namespace input
