#pragma once
// The player's display settings, kept between runs in $XDG_CONFIG_HOME/vantor/settings.cfg:
// where the window was and how large, whether it was fullscreen, the scale mode and the
// reduced flashes. The command line wins for its run and is never written back.
#include <string>
#include <vector>

#include "app/harness/options.h"

namespace app {

struct WindowPlace {
  int width = 0;  // 0: not known
  int height = 0;
  bool hasPosition = false;
  int x = 0;
  int y = 0;

  bool operator==(const WindowPlace&) const = default;
};

struct DisplaySettings {
  WindowPlace window;
  bool fullscreen = false;
  bool integerScale = false;
  bool reduceFlashes = false;

  bool operator==(const DisplaySettings&) const = default;
};

inline constexpr int kSmallestWindow = 120;
inline constexpr int kLargestWindow = 16384;
inline constexpr int kFarthestPosition = 100000;

// "key = value" lines; '#' starts a comment. A line that does not parse is skipped with a
// problem ("line N: ...") and the rest is read.
DisplaySettings parseDisplaySettings(const std::string& text, std::vector<std::string>& problems);
std::string displaySettingsText(const DisplaySettings& settings);

// The file's fullscreen, scale mode and flashes, for what the command line left unsaid (the
// window's place is the view's, and --scale overrides it).
void applyDisplaySettings(const DisplaySettings& settings, Options& options);
// What the file keeps after a run that started from `read` with the command line `given`
// and left its window at `left` (in fullscreen or not as `leftFullscreen` says): what a
// flag set for this run stays as the file had it.
DisplaySettings settingsAfterRun(const DisplaySettings& read, const Options& given,
                                 const WindowPlace& left, bool leftFullscreen);

// Reads the file at `path` (a missing file gives the defaults; problems go to stderr).
DisplaySettings loadDisplaySettings(const std::string& path);
// Writes the file when the settings changed from what was read, keeping the player's other
// lines; false with a reason when it cannot. A file there that cannot be read is left as it is.
bool saveDisplaySettings(const std::string& path, const DisplaySettings& before,
                         const DisplaySettings& after, std::string& error);

}  // namespace app
