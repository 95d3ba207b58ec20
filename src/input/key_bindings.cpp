/*
 * Turns settings text into key and controller bindings and writes bindings back out as text. The
 * settings file and the one-word recording setting go through the same line parser, which replaces
 * one button's whole list at a time. They differ on errors: a file keeps its good lines and
 * reports the bad ones, while a recording setting is taken whole or not at all. Both start from
 * the defaults, so a button that the text doesn't name keeps its default binding.
 */
#include "input/key_bindings.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/engine/files.h"
#include "platform/engine/printable.h"

namespace input {

namespace {

// Carriage return is in the set because lines are split at the newline alone, so a file with
// Windows line ends would otherwise leave one on the last key name. Text made only of these
// characters gives "".
std::string trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// An empty item between commas is kept, so "Z,,K" gives three items and the caller looks up the
// empty one as a name. A single trailing comma adds nothing: "Z," gives just "Z".
std::vector<std::string> splitList(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string item;
  while (std::getline(in, item, ',')) out.push_back(trim(item));
  return out;
}

// Takes a capital letter only and counts on the engine's letter codes being consecutive: 'C' gives
// key::A + 2.
engine::KeyCode letter(char c) { return engine::key::A + (c - 'A'); }

// Parses one non-blank, non-comment line into the bindings; "" on success.
std::string applyLine(const std::string& line, KeyBindings& b) {
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos) return "expected 'button = key, key'";
  std::string name = trim(line.substr(0, eq));
  const std::string value = trim(line.substr(eq + 1));
  bool controller = false;
  // The prefix is 11 characters with its blank, so "controller jump" leaves "jump". The blank has
  // to be a space; with a tab the whole text is looked up as a button name and rejected.
  if (name.rfind("controller ", 0) == 0) {
    controller = true;
    name = trim(name.substr(11));
  }
  PadRole role;
  if (!padRoleFromName(name, role)) return "unknown pad button '" + name + "'";
  if (value.empty()) return "no key given (write 'none' to leave the button unbound)";
  const std::size_t r = std::size_t(role);
  // Unbinds only when it is the whole value; inside a list, "none" is looked up like any other
  // name.
  if (value == "none") {
    if (controller) {
      b.buttons[r].clear();
    } else {
      b.keys[r].clear();
    }
    return "";
  }
  // The items are gathered here and stored only after the last one has parsed, so an unknown name
  // late in the list leaves the button's old binding whole.
  std::vector<engine::KeyCode> keys;
  std::vector<engine::ControllerInput> buttons;
  for (const std::string& item : splitList(value)) {
    if (controller) {
      engine::ControllerInput in;
      if (!engine::controllerInputFromName(item, in)) {
        return "unknown controller input '" + item + "'";
      }
      buttons.push_back(in);
    } else {
      const engine::KeyCode code = engine::keyCodeFromName(item);
      if (code == engine::key::None) return "unknown key '" + item + "'";
      keys.push_back(code);
    }
  }
  if (controller) {
    b.buttons[r] = buttons;
  } else {
    b.keys[r] = keys;
  }
  return "";
}

}  // namespace

// Some inputs serve two roles on purpose: Enter is both Ok and Menu, Backspace both Back and
// Option, and controller A both Ok and Jump. This works because the pad asks only for the roles of
// its current mode, and nothing here rejects such sharing.
KeyBindings KeyBindings::defaults() {
  using engine::ControllerInput;
  KeyBindings b;
  auto set = [&b](PadRole role, std::vector<engine::KeyCode> roleKeys,
                  std::vector<ControllerInput> roleButtons) {
    b.keys[std::size_t(role)] = std::move(roleKeys);
    b.buttons[std::size_t(role)] = std::move(roleButtons);
  };
  set(PadRole::Up, {engine::key::Up, letter('W')},
      {ControllerInput::DpadUp, ControllerInput::StickUp});
  set(PadRole::Down, {engine::key::Down, letter('S')},
      {ControllerInput::DpadDown, ControllerInput::StickDown});
  set(PadRole::Left, {engine::key::Left, letter('A')},
      {ControllerInput::DpadLeft, ControllerInput::StickLeft});
  set(PadRole::Right, {engine::key::Right, letter('D')},
      {ControllerInput::DpadRight, ControllerInput::StickRight});
  set(PadRole::Ok, {engine::key::Enter}, {ControllerInput::Start, ControllerInput::A});
  set(PadRole::Back, {engine::key::Backspace}, {ControllerInput::Back, ControllerInput::B});
  set(PadRole::Jump, {letter('Z'), letter('K')}, {ControllerInput::A});
  set(PadRole::Shot, {letter('X'), letter('J')}, {ControllerInput::B, ControllerInput::X});
  set(PadRole::Weapon, {letter('C'), letter('L')}, {ControllerInput::Y});
  set(PadRole::Menu, {engine::key::Enter}, {ControllerInput::Start});
  set(PadRole::Option, {engine::key::Backspace}, {ControllerInput::Back});
  return b;
}

void KeyBindings::apply(const std::string& text, const std::string& fileName,
                        std::vector<std::string>& problems) {
  std::stringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, so the reported number matches what an editor
    // shows.
    ++number;
    // A '#' starts a comment anywhere in the line; without one, find gives npos and substr keeps
    // the whole line.
    const std::string body = trim(line.substr(0, line.find('#')));
    if (body.empty()) continue;
    const std::string problem = applyLine(body, *this);
    if (!problem.empty()) {
      problems.push_back(fileName + ":" + std::to_string(number) + ": " + problem);
    }
  }
}

std::string KeyBindings::settingsFile() const {
  std::string out =
      "# Vantor key settings. Save as $XDG_CONFIG_HOME/vantor/keys.cfg (usually\n"
      "# ~/.config/vantor/keys.cfg); a windowed run reads it at start-up.\n"
      "# One pad button a line: BUTTON = KEY, KEY (key names as in --input scripts), or\n"
      "# none for no key. A line for a button replaces all its keys; a button without a\n"
      "# line keeps its default. Escape is always the device's back key.\n"
      "# Buttons: up down left right ok back (menus), jump shot weapon menu option (play).\n"
      "# The slide has no key of its own: hold down and press jump.\n";
  for (std::size_t r = 0; r < std::size_t(kPadRoles); ++r) {
    std::string keyList;
    for (engine::KeyCode k : keys[r]) keyList += (keyList.empty() ? "" : ", ") + engine::keyName(k);
    // An unbound button is written as "none" because the parser rejects an empty value, and
    // leaving the line out would bring the default back on reading.
    out +=
        std::string(padRoleName(PadRole(r))) + " = " + (keyList.empty() ? "none" : keyList) + "\n";
  }
  out +=
      "\n# Game controller: controller BUTTON = INPUT, INPUT, with the inputs a b x y back start\n"
      "# leftshoulder rightshoulder dpup dpdown dpleft dpright stickup stickdown stickleft\n"
      "# stickright.\n";
  for (std::size_t r = 0; r < std::size_t(kPadRoles); ++r) {
    std::string buttonList;
    for (engine::ControllerInput c : buttons[r]) {
      buttonList += std::string(buttonList.empty() ? "" : ", ") + engine::controllerInputName(c);
    }
    out += std::string("controller ") + padRoleName(PadRole(r)) + " = " +
           (buttonList.empty() ? "none" : buttonList) + "\n";
  }
  return out;
}

std::string KeyBindings::describe() const {
  std::string out;
  for (int r = 0; r < kPadRoles; ++r) {
    std::string line = "  ";
    line += padRoleName(PadRole(r));
    // Pads the indented name to 12 columns so the key lists line up: "  jump" has 6 characters and
    // gets 6 blanks. A name over 10 characters would be cut.
    line.resize(12, ' ');
    std::string keyList;
    for (engine::KeyCode k : keys[std::size_t(r)]) {
      keyList += (keyList.empty() ? "" : ", ") + engine::keyName(k);
    }
    std::string buttonList;
    for (engine::ControllerInput c : buttons[std::size_t(r)]) {
      buttonList += std::string(buttonList.empty() ? "" : ", ") + engine::controllerInputName(c);
    }
    line += (keyList.empty() ? "-" : keyList) + " / controller " +
            (buttonList.empty() ? "-" : buttonList);
    out += line + "\n";
  }
  return out;
}

// Writes every role, unbound ones as "none", so the result doesn't depend on the defaults in force
// when it is read back. All the key entries come first, then the controller ones, as in "jump=Z,K"
// and later "controller:jump=a".
std::string bindingsSetting(const KeyBindings& bindings) {
  std::string out;
  auto add = [&out](const std::string& name, const std::vector<std::string>& items) {
    if (!out.empty()) out += ';';
    out += name + '=';
    if (items.empty()) out += "none";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i == 0 ? "" : ",") + items[i];
  };
  for (std::size_t r = 0; r < std::size_t(kPadRoles); ++r) {
    std::vector<std::string> keys;
    for (engine::KeyCode k : bindings.keys[r]) keys.push_back(engine::keyName(k));
    add(padRoleName(PadRole(r)), keys);
  }
  for (std::size_t r = 0; r < std::size_t(kPadRoles); ++r) {
    std::vector<std::string> buttons;
    for (engine::ControllerInput c : bindings.buttons[r]) {
      buttons.push_back(engine::controllerInputName(c));
    }
    add(std::string("controller:") + padRoleName(PadRole(r)), buttons);
  }
  return out;
}

bool applyBindingsSetting(const std::string& setting, KeyBindings& bindings, std::string& error) {
  std::string text;
  std::stringstream in(setting);
  std::string item;
  while (std::getline(in, item, ';')) {
    // The colon stands in for the blank of the file format, and both prefixes are 11 characters
    // long: "controller:jump=a" becomes "controller jump=a".
    if (item.rfind("controller:", 0) == 0) item = "controller " + item.substr(11);
    text += item + "\n";
  }
  // Works on a copy, so a failure leaves the caller's bindings untouched. Since each entry became
  // one line, the number in the error is the entry's place in the setting, counted from 1. Only
  // the first problem is passed on.
  KeyBindings result = KeyBindings::defaults();
  std::vector<std::string> problems;
  result.apply(text, "keys setting", problems);
  if (!problems.empty()) {
    error = problems.front();
    return false;
  }
  bindings = result;
  return true;
}

std::string keyBindingsPath() { return engine::FileUtils::configPath("keys.cfg"); }

KeyBindings loadKeyBindings(const std::string& path) {
  KeyBindings b = KeyBindings::defaults();
  if (path.empty()) return b;
  const engine::FileRead read = engine::FileUtils::readFileWithin(path, engine::kPlayerTextLimit);
  if (!read.bytes) {
    // A missing file is the normal case for a player who never changed the keys, so it stays
    // silent; other read failures are reported, and both return the defaults.
    if (!read.missing) {
      std::fprintf(stderr, "vantor: %s: cannot be read (%s); the default keys are used\n",
                   engine::printable(path).c_str(), read.problem.c_str());
    }
    return b;
  }
  std::vector<std::string> problems;
  b.apply(std::string(read.bytes->begin(), read.bytes->end()), path, problems);
  for (std::string& p : problems) p += " (the default is kept)";
  engine::ProblemReport::print(problems, path);
  return b;
}

}  // namespace input
