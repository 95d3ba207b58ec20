/*
 * Turns the key bindings into rows of label and value and draws them under a heading, with two
 * lines on the shot key below. kRows fixes the order; for each row keysOf looks up the role's keys
 * or buttons, names them and joins them into one string. The functions that build text work from
 * their arguments and keep no state, while drawControlsCard reads the canvas settings and asks the
 * input singleton for its bindings on each draw.
 */
#include "screens/controls_card.h"

#include "handset/graphics_helpers.h"
#include "input/desktop_input.h"
#include "world/my_canvas.h"

namespace screens {

namespace {

using input::PadRole;

struct Row {
  const char* label;
  PadRole role;
};
// The slide has no key of its own: it stands after JUMP as the pair that makes it.
constexpr Row kRows[] = {
    {"UP", PadRole::Up},         {"DOWN", PadRole::Down},    {"LEFT", PadRole::Left},
    {"RIGHT", PadRole::Right},   {"JUMP", PadRole::Jump},    {"SHOT", PadRole::Shot},
    {"SWITCH", PadRole::Weapon}, {"WEAPONS", PadRole::Menu}, {"MENU", PadRole::Option},
    {"OK", PadRole::Ok},         {"BACK", PadRole::Back}};
// Index of JUMP in kRows. A row put in before JUMP shifts it, and this number must move with it or
// SLIDE follows another row.
constexpr int kSlideAfter = 4;

constexpr int kLabelX = 40;  // drawString's x: the text starts 24 to the left
constexpr int kValueX = 104;
constexpr int kHeadingY = 48;
constexpr int kFirstRowY = 64;
constexpr int kRowStep = 11;
constexpr int kShotY = 200;

// An empty list gives "-", so a role with nothing bound still shows a value.
std::string joined(const std::vector<std::string>& names, const char* separator) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : separator) + n;
  return out.empty() ? "-" : out;
}

// A direction row already says which way: "D-PAD UP" on the UP row reads as "D-PAD".
std::string withoutDirection(const std::string& name, const char* direction) {
  // The leading space makes the match a whole last word: on the LEFT row "LEFT STICK LEFT" becomes
  // "LEFT STICK", its first word kept.
  const std::string tail = std::string(" ") + direction;
  if (name.size() > tail.size() && name.ends_with(tail))
    return name.substr(0, name.size() - tail.size());
  return name;
}

// Page 0 lists keys and any other page lists buttons; the role's number is the index into both
// tables.
std::string keysOf(const input::KeyBindings& b, const Row& row, int page) {
  std::vector<std::string> names;
  if (page == 0) {
    for (engine::KeyCode k : b.keys[std::size_t(row.role)]) names.push_back(engine::keyName(k));
    return joined(names, ", ");
  }
  // Relies on PadRole numbering the four directions no higher than Right and the other roles above
  // it. The direction labels in kRows must also match the last words in controllerButtonName, or
  // nothing is cut off.
  const bool direction = int(row.role) <= int(PadRole::Right);
  for (engine::ControllerInput in : b.buttons[std::size_t(row.role)]) {
    const std::string name = controllerButtonName(in);
    names.push_back(direction ? withoutDirection(name, row.label) : name);
  }
  return joined(names, " / ");
}

void text(GraphicsBrew& g, const std::string& s, int x, int y) {
  g.drawString(vantor::String(s.c_str()), x, y, 1, 9);
}

}  // namespace

std::string controllerButtonName(engine::ControllerInput input) {
  using engine::ControllerInput;
  switch (input) {
    case ControllerInput::A:
      return "A";
    case ControllerInput::B:
      return "B";
    case ControllerInput::X:
      return "X";
    case ControllerInput::Y:
      return "Y";
    case ControllerInput::Back:
      return "BACK";
    case ControllerInput::Start:
      return "START";
    case ControllerInput::LeftShoulder:
      return "LB";
    case ControllerInput::RightShoulder:
      return "RB";
    case ControllerInput::DpadUp:
      return "D-PAD UP";
    case ControllerInput::DpadDown:
      return "D-PAD DOWN";
    case ControllerInput::DpadLeft:
      return "D-PAD LEFT";
    case ControllerInput::DpadRight:
      return "D-PAD RIGHT";
    case ControllerInput::StickUp:
      return "LEFT STICK UP";
    case ControllerInput::StickDown:
      return "LEFT STICK DOWN";
    case ControllerInput::StickLeft:
      return "LEFT STICK LEFT";
    case ControllerInput::StickRight:
      return "LEFT STICK RIGHT";
    case ControllerInput::Count:
      break;
  }
  // Count and any value without a case end up here.
  return "?";
}

std::string controlsHeading(int page) { return page == 0 ? "< KEYBOARD >" : "< CONTROLLER >"; }

std::vector<ControlsLine> controlsRows(const input::KeyBindings& bindings, int page) {
  std::vector<ControlsLine> rows;
  for (int i = 0; i < int(std::size(kRows)); ++i) {
    rows.push_back({kRows[i].label, keysOf(bindings, kRows[i], page)});
    if (i == kSlideAfter) rows.push_back({"SLIDE", "DOWN + JUMP"});
  }
  return rows;
}

// The charge mode is tested first, so autoFire only picks between the two texts of each mode. Each
// result is two lines.
std::vector<std::string> shotLines(int chargeMode, int autoFire) {
  if (chargeMode != 0) {
    if (autoFire != 0) return {"Hold SHOT: rapid fire.", "Let go: the cannon charges."};
    return {"Each press: one shot.", "Between presses it charges."};
  }
  if (autoFire != 0) return {"Hold SHOT: rapid fire.", "No charge with ATTACK AUTO."};
  return {"Hold SHOT to charge,", "let go to fire it."};
}

void drawControlsCard(MyCanvas& c, int page) {
  GraphicsBrew& g = c.screenGraphics;
  setClipToWidth(g, 240);
  drawImageTopLeft(g, c.images[51], -8, 0);
  g.setColor(0xFFFFFF);
  g.drawString(vantor::String(controlsHeading(page).c_str()), 0, kHeadingY, 0, 9);
  // With SLIDE there are twelve rows, the last at 64 + 11 * 11 = 185, and the shot lines start at
  // 200. A fourteenth row would land at 207, among them.
  int y = kFirstRowY;
  for (const ControlsLine& row : controlsRows(input::DesktopInput::instance().bindings(), page)) {
    text(g, row.label, kLabelX, y);
    text(g, row.value, kValueX, y);
    y += kRowStep;
  }
  y = kShotY;
  for (const std::string& line : shotLines(c.chargeMode, c.autoFire)) {
    text(g, line, kLabelX, y);
    y += kRowStep;
  }
}

}  // namespace screens
