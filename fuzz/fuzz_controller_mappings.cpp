// gamecontrollerdb.txt and SDL_GAMECONTROLLERCONFIG: the lines kept by GUID, then each kept
// line handed to SDL as a controller with that GUID appearing would hand it over. SDL's
// controller subsystem starts and stops around each input, so its mapping list does not
// grow from one input to the next.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/controller_mappings.h"
#include "platform/engine/controllers.h"

namespace {

bool isHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Every 32-hex-digit word at a line's start, in lower case.
void applyEveryLine(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::size_t first = text.find_first_not_of(" \t", at);
    if (first != std::string::npos && first + 32 <= end) {
      std::string guid = text.substr(first, 32);
      bool hex = true;
      for (char& c : guid) {
        hex = hex && isHex(c);
        if (c >= 'A' && c <= 'F') c = char(c - 'A' + 'a');
      }
      if (hex) engine::applyControllerMapping(guid);
    }
    at = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 1);
    return true;
  }();
  (void)started;
  std::string error;
  if (!engine::Controllers::instance().enable(error)) return 0;
  // The first half as the file's text, the rest as the environment's.
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string file = text.substr(0, size / 2);
  const std::string env = text.substr(size / 2);
  engine::addControllerMappings(file);
  if (env.find('\0') == std::string::npos) {
    setenv("SDL_GAMECONTROLLERCONFIG", env.c_str(), 1);
    engine::loadControllerMappings("");
    unsetenv("SDL_GAMECONTROLLERCONFIG");
  }
  applyEveryLine(file);
  applyEveryLine(env);
  engine::clearControllerMappings();
  engine::Controllers::instance().disable();
  return 0;
}
