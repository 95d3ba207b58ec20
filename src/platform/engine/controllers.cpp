/*
 * Merges every open SDL controller into a single set of held inputs. Each poll closes the detached
 * controllers, opens new ones after offering SDL their kept mappings, then rebuilds the held flags
 * from buttons and stick; the queries answer from that snapshot without reading the devices again.
 * Nothing is opened until enable has started SDL's controller subsystem, and disable undoes it
 * all, also from the destructor. The name table and the button table both rely on the order of
 * ControllerInput.
 */
#include "platform/engine/controllers.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/engine/controller_mappings.h"

namespace engine {

namespace {

// Indexed by ControllerInput, so a name's place must match its enumerator: "dpup" at index 8 is
// DpadUp.
constexpr std::array<const char*, std::size_t(ControllerInput::Count)> kNames = {
    "a",    "b",      "x",      "y",       "back",    "start",     "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright", "stickup", "stickdown", "stickleft",    "stickright"};

// The first twelve inputs in enum order: poll uses the same index here and in the held flags. The
// four stick directions that follow have no button and come from the axes.
constexpr SDL_GameControllerButton kButtons[] = {SDL_CONTROLLER_BUTTON_A,
                                                 SDL_CONTROLLER_BUTTON_B,
                                                 SDL_CONTROLLER_BUTTON_X,
                                                 SDL_CONTROLLER_BUTTON_Y,
                                                 SDL_CONTROLLER_BUTTON_BACK,
                                                 SDL_CONTROLLER_BUTTON_START,
                                                 SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                 SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                 SDL_CONTROLLER_BUTTON_DPAD_UP,
                                                 SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                                 SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                                 SDL_CONTROLLER_BUTTON_DPAD_RIGHT};

// Half the stick's travel: far enough that a resting stick never drifts into a press.
constexpr int kStickThreshold = 16384;

// The player's mapping for the joystick at `index`, handed to SDL before it is asked whether
// that is a controller. SDL's newer GUIDs carry a checksum of the name in bytes 2 and 3,
// which the mapping lines of older files have as zero.
void addKeptMapping(int index) {
  // Room for 32 hex digits and the closing zero.
  char text[33] = {};
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), text, sizeof text);
  std::string guid(text);
  if (guid.size() != 32 || applyControllerMapping(guid)) return;
  // Two digits make a byte, so bytes 2 and 3 are the four characters from index 4.
  guid.replace(4, 4, "0000");
  applyControllerMapping(guid);
}

}  // namespace

bool controllerInputFromName(const std::string& name, ControllerInput& out) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (name == kNames[i]) {
      out = ControllerInput(i);
      return true;
    }
  }
  return false;
}

// A value past the table, Count included, gives "" instead of reading beyond its end.
const char* controllerInputName(ControllerInput input) {
  const std::size_t i = std::size_t(input);
  return i < kNames.size() ? kNames[i] : "";
}

struct Controllers::State {
  std::vector<SDL_GameController*> open;
  std::array<bool, std::size_t(ControllerInput::Count)> down{};
};

Controllers& Controllers::instance() {
  static Controllers controllers;
  return controllers;
}

Controllers::Controllers() : state_(std::make_unique<State>()) {}

Controllers::~Controllers() { disable(); }

bool Controllers::enable(std::string& error) {
  if (enabled_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    error = SDL_GetError();
    return false;
  }
  enabled_ = true;
  return true;
}

void Controllers::disable() {
  if (!enabled_) return;
  // The handles are closed while the subsystem that made them still runs.
  for (SDL_GameController* c : state_->open) SDL_GameControllerClose(c);
  state_->open.clear();
  state_->down.fill(false);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  enabled_ = false;
}

void Controllers::poll() {
  if (!enabled_) return;
  SDL_GameControllerUpdate();
  std::vector<SDL_GameController*>& open = state_->open;
  // Detached entries become null first and are removed together afterwards, so the list does not
  // change size during the loop.
  for (SDL_GameController*& c : open) {
    if (!SDL_GameControllerGetAttached(c)) {
      SDL_GameControllerClose(c);
      c = nullptr;
    }
  }
  open.erase(std::remove(open.begin(), open.end(), nullptr), open.end());
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    addKeptMapping(i);
    if (!SDL_IsGameController(i)) continue;
    // The index `i` can shift when a device comes or goes, while the instance id stays with one
    // connection; comparing ids keeps a controller from being opened twice.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    const bool known = std::any_of(open.begin(), open.end(), [id](SDL_GameController* c) {
      return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id;
    });
    if (known) continue;
    if (SDL_GameController* c = SDL_GameControllerOpen(i)) open.push_back(c);
  }
  // Starting from nothing held means that a released button or an unplugged controller leaves no
  // input stuck down.
  state_->down.fill(false);
  for (SDL_GameController* c : open) {
    for (std::size_t b = 0; b < std::size(kButtons); ++b) {
      if (SDL_GameControllerGetButton(c, kButtons[b]) != 0) state_->down[b] = true;
    }
    const int sx = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    const int sy = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    // SDL's vertical axis is negative upwards: -20000 is StickUp, 10000 is neither direction. A
    // diagonal can hold two directions at once.
    if (sy <= -kStickThreshold) state_->down[std::size_t(ControllerInput::StickUp)] = true;
    if (sy >= kStickThreshold) state_->down[std::size_t(ControllerInput::StickDown)] = true;
    if (sx <= -kStickThreshold) state_->down[std::size_t(ControllerInput::StickLeft)] = true;
    if (sx >= kStickThreshold) state_->down[std::size_t(ControllerInput::StickRight)] = true;
  }
}

bool Controllers::isDown(ControllerInput input) const {
  const std::size_t i = std::size_t(input);
  return i < state_->down.size() && state_->down[i];
}

bool Controllers::anyDown() const {
  return std::any_of(state_->down.begin(), state_->down.end(), [](bool d) { return d; });
}

int Controllers::connected() const { return int(state_->open.size()); }

bool Controllers::hasRumble() const {
  return std::any_of(state_->open.begin(), state_->open.end(),
                     [](SDL_GameController* c) { return SDL_GameControllerHasRumble(c) != 0; });
}

void Controllers::rumble(float strength, int ms) {
  // The strength is clamped before scaling to SDL's 16 bits: 0.5 gives 32767, and 3.0 gives 65535.
  // A negative time counts as 0.
  const auto level = Uint16(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
  for (SDL_GameController* c : state_->open) {
    SDL_GameControllerRumble(c, level, level, Uint32(std::max(ms, 0)));
  }
}

}  // namespace engine
