#pragma once
// What the program sets up for input, in one place.
#include <string>

namespace engine {
class Layer;
}

namespace input {

// Call before the input script is read: registers the script's "pad" events and the dump
// sections, applies --pad (show, hide or auto; "" keeps auto) and, in a windowed run,
// reads the key settings and opens the controllers. False, with a reason, for a bad --pad.
bool startInput(const std::string& padFlag, bool windowed, std::string& error);

// The scene's start hook for the touch tracker (Lib_SceneManager::setStartHooks).
void attachTouch(engine::Layer* layer);

}  // namespace input
