// settings.cfg through its reader, then rewritten the way the end of a run rewrites it (the
// player's other lines kept) and read again: the rewrite must read back as the settings it
// was written from, whatever else the file held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/display_settings.h"
#include "app/setting_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  app::DisplaySettings read = app::parseDisplaySettings(text, problems);
  // The run changes what a run changes: the window and fullscreen.
  app::DisplaySettings after = read;
  after.fullscreen = !read.fullscreen;
  const bool placed = size % 2 == 0;
  after.window = {640 + int(size % 97), 480, placed, placed ? -int(size % 5) : 0,
                  placed ? int(size % 7) : 0};
  const std::string merged = app::mergeSettingLines(
      text, app::displaySettingsText(after),
      {"window-size", "window-position", "fullscreen", "scale-mode", "reduce-flashes"});
  problems.clear();
  if (!(app::parseDisplaySettings(merged, problems) == after)) std::abort();
  return 0;
}
