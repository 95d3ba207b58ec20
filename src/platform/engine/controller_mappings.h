#pragma once
// Extra controller mappings: SDL's own mapping lines, from the player's
// gamecontrollerdb.txt and from $SDL_GAMECONTROLLERCONFIG, for controllers SDL does not
// know or maps wrongly.
#include <string>

namespace engine {

// $XDG_CONFIG_HOME/vantor/gamecontrollerdb.txt (else ~/.config/...); "" without either.
std::string controllerMappingsPath();

struct MappingResult {
  int added = 0;
  int skipped = 0;           // lines SDL refused
  int firstSkippedLine = 0;  // 1-based, 0 when none
};

// Adds every mapping line of `text` meant for this platform (comments, blank lines and
// other platforms' lines are passed over). Needs the controller subsystem started.
MappingResult addControllerMappings(const std::string& text);

// The file at `path` (when there is one), then the environment's lines, which win; one
// message on stderr for each source with refused lines.
void loadControllerMappings(const std::string& path);

}  // namespace engine
