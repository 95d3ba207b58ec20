#pragma once
// The controls card of the options screen: the keys of the key settings in force, one page
// for the keyboard and one for the controller, the slide, and what the shot key does with
// AUTO CHARGE and ATTACK as they are set.
#include <string>
#include <vector>

#include "input/key_bindings.h"
#include "platform/engine/controllers.h"

class MyCanvas;

namespace screens {

inline constexpr int kControlsPages = 2;  // 0 the keyboard, 1 the controller

struct ControlsLine {
  std::string label;
  std::string value;
};

// A controller input as its button is printed on a controller ("D-PAD UP", "B").
std::string controllerButtonName(engine::ControllerInput input);

// The page's heading, its rows, then the two lines about the shot key.
std::string controlsHeading(int page);
std::vector<ControlsLine> controlsRows(const input::KeyBindings& bindings, int page);
std::vector<std::string> shotLines(int chargeMode, int autoFire);

void drawControlsCard(MyCanvas& c, int page);

}  // namespace screens
