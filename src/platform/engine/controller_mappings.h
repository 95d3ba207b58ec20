#pragma once
// Extra controller mappings: SDL's own mapping lines, from the player's
// gamecontrollerdb.txt and from $SDL_GAMECONTROLLERCONFIG, for controllers SDL does not
// know or maps wrongly.
//
// The lines are kept by controller GUID and handed to SDL only for a controller that is
// plugged in: SDL looks through every mapping it holds for each one added, so a file of
// many thousand lines given to it whole would hold up the start for many seconds.
#include <string>

namespace engine {

// $XDG_CONFIG_HOME/vantor/gamecontrollerdb.txt (else ~/.config/...); "" without either.
std::string controllerMappingsPath();

struct MappingResult {
  int added = 0;             // lines kept (a later line for the same GUID replaces one)
  int skipped = 0;           // lines not shaped as a mapping: GUID, name, fields
  int firstSkippedLine = 0;  // 1-based, 0 when none
};

// Keeps every mapping line of `text` meant for this platform (comments, blank lines and
// other platforms' lines are passed over); a later line for a GUID wins.
MappingResult addControllerMappings(const std::string& text);

// The file at `path` (when there is one), then the environment's lines, which win; one
// message on stderr for each source with refused lines or that cannot be read.
void loadControllerMappings(const std::string& path);

// The kept line for a controller's GUID (32 hex digits, as SDL writes it), handed to SDL
// the first time that controller is seen; false when there is none or SDL refuses it
// (which is said once on stderr).
bool applyControllerMapping(const std::string& guid);

// Forgets every kept line (the tests start from none).
void clearControllerMappings();

}  // namespace engine
