/*
 * Sets up input at start-up from the --pad flag and the run mode, and connects the touch tracker
 * to a layer.
 */
#include "input/input_start.h"

#include "input/desktop_input.h"
#include "input/input_harness.h"
#include "input/lib_multi_input.h"
#include "platform/engine/node.h"

namespace input {

bool startInput(const std::string& padFlag, bool windowed, std::string& error) {
  PadVisibility mode = PadVisibility::Auto;
  // A bad flag returns here, before hooks are registered or key settings read.
  if (!padFlag.empty() && !parsePadVisibility(padFlag, mode)) {
    error = "--pad takes show, hide or auto, not '" + padFlag + "'";
    return false;
  }
  registerHarnessHooks();
  setPadVisibilityMode(mode);
  startDesktopInput(windowed);
  return true;
}

void attachTouch(engine::Layer* layer) {
  kelp_lib::Lib_MultiInput::getInstance()->initMultiTouch(layer);
}

}  // namespace input
