/*
 * Turns the display settings file into a DisplaySettings value and back, and settles which values
 * win between the file, the run's options and the window as it was left. Loading parses the text
 * line by line over the defaults, so a bad line costs only its own setting and leaves a message.
 * After a run, settingsAfterRun works out the new values from those read at the start, and
 * saveDisplaySettings merges them into the file's current text. Saving needs the values from
 * before the run as well, since it writes only when something differs.
 */
#include "app/display_settings.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/setting_lines.h"
#include "platform/engine/files.h"
#include "platform/engine/printable.h"

namespace app {

namespace {

// Every setting the file has, as displaySettingsText writes them.
const std::vector<std::string> kSettingNames = {"window-size", "window-position", "fullscreen",
                                                "scale-mode", "reduce-flashes"};

// Carriage returns count as blanks, so files with CRLF line ends parse alike. For two spaces, "a
// b" and a carriage return, the first kept index is 2 and the last 4, giving 3 characters.
std::string trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Accepts a decimal number only if it fills the whole string and lies within lo to hi, both
// included. Blanks, a leading plus, trailing characters and overflow all fail, and out is then
// left untouched.
bool wholeIn(const std::string& s, int lo, int hi, int& out) {
  int n = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || n < lo || n > hi) {
    return false;
  }
  out = n;
  return true;
}

bool yesNo(const std::string& s, bool& out) {
  if (s != "yes" && s != "no") return false;
  out = s == "yes";
  return true;
}

// One "key = value" line into the settings; "" when it parsed.
std::string applyLine(const std::string& key, const std::string& value, DisplaySettings& s) {
  WindowPlace& w = s.window;
  if (key == "window-size") {
    const std::size_t x = value.find('x');
    int width = 0;
    int height = 0;
    // Both halves go into locals first, so a bad height cannot leave a new width behind. The
    // halves are not trimmed: "800x600" can pass, but "800 x 600" fails on the blank after 800.
    if (x == std::string::npos ||
        !wholeIn(value.substr(0, x), kSmallestWindow, kLargestWindow, width) ||
        !wholeIn(value.substr(x + 1), kSmallestWindow, kLargestWindow, height)) {
      return "window-size is WxH, each from " + std::to_string(kSmallestWindow) + " to " +
             std::to_string(kLargestWindow);
    }
    w.width = width;
    w.height = height;
    return "";
  }
  if (key == "window-position") {
    const std::size_t comma = value.find(',');
    int x = 0;
    int y = 0;
    // Unlike the size, each half is trimmed, so "10, 20" reads as 10 and 20. Negative coordinates
    // are allowed.
    if (comma == std::string::npos ||
        !wholeIn(trimmed(value.substr(0, comma)), -kFarthestPosition, kFarthestPosition, x) ||
        !wholeIn(trimmed(value.substr(comma + 1)), -kFarthestPosition, kFarthestPosition, y)) {
      return "window-position is X,Y";
    }
    w.hasPosition = true;
    w.x = x;
    w.y = y;
    return "";
  }
  if (key == "fullscreen") return yesNo(value, s.fullscreen) ? "" : "fullscreen is yes or no";
  if (key == "reduce-flashes") {
    return yesNo(value, s.reduceFlashes) ? "" : "reduce-flashes is yes or no";
  }
  if (key == "scale-mode") {
    if (value != "fit" && value != "integer") return "scale-mode is fit or integer";
    s.integerScale = value == "integer";
    return "";
  }
  return "unknown setting '" + key + "'";
}

}  // namespace

// Starts from the defaults and never fails as a whole. When a setting is repeated, the last valid
// line wins.
DisplaySettings parseDisplaySettings(const std::string& text, std::vector<std::string>& problems) {
  DisplaySettings settings;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // line in the file.
    ++number;
    line = trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    const std::size_t eq = line.find('=');
    const std::string problem =
        eq == std::string::npos
            ? "expected 'setting = value'"
            : applyLine(trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)), settings);
    if (!problem.empty()) problems.push_back("line " + std::to_string(number) + ": " + problem);
  }
  return settings;
}

std::string displaySettingsText(const DisplaySettings& s) {
  std::string text =
      "# Vantor's display settings, written when the game ends. Options given on the\n"
      "# command line win for their run and are not written here.\n";
  // A size with a zero or negative side means none is known, so no line is written for it.
  if (s.window.width > 0 && s.window.height > 0) {
    text += "window-size = " + std::to_string(s.window.width) + "x" +
            std::to_string(s.window.height) + "\n";
  }
  // The flag decides, not the coordinates, because 0,0 is a valid position.
  if (s.window.hasPosition) {
    text +=
        "window-position = " + std::to_string(s.window.x) + "," + std::to_string(s.window.y) + "\n";
  }
  text += std::string("fullscreen = ") + (s.fullscreen ? "yes" : "no") + "\n";
  text += std::string("scale-mode = ") + (s.integerScale ? "integer" : "fit") + "\n";
  text += std::string("reduce-flashes = ") + (s.reduceFlashes ? "yes" : "no") + "\n";
  return text;
}

// A true fullscreen or reduceFlashes option stays, while false lets the file decide. The scale
// mode has its own "set" flag, so either mode given as an option overrides the file.
void applyDisplaySettings(const DisplaySettings& settings, Options& options) {
  if (!options.fullscreen) options.fullscreen = settings.fullscreen;
  if (!options.scaleModeSet) options.integerScale = settings.integerScale;
  if (!options.reduceFlashes) options.reduceFlashes = settings.reduceFlashes;
}

// Values the run was given as options are kept out of the result: with fullscreen or a scale
// given, the fullscreen state or window read from the file stays.
DisplaySettings settingsAfterRun(const DisplaySettings& read, const Options& given,
                                 const WindowPlace& left, bool leftFullscreen) {
  DisplaySettings after = read;
  if (!given.fullscreen) after.fullscreen = leftFullscreen;
  // A fullscreen window's size says nothing of the window the player will come back to.
  if (given.scale == 0 && left.width > 0 && left.height > 0) after.window = left;
  return after;
}

// An empty path or a missing file gives the defaults silently; a file that exists but cannot be
// read gives them with a message.
DisplaySettings loadDisplaySettings(const std::string& path) {
  if (path.empty()) return {};
  const engine::FileRead read = engine::FileUtils::readFileWithin(path, engine::kPlayerTextLimit);
  if (!read.bytes) {
    if (!read.missing) {
      std::fprintf(stderr,
                   "vantor: %s: cannot be read (%s); the default display settings are used and "
                   "it is not written\n",
                   engine::printable(path).c_str(), read.problem.c_str());
    }
    return {};
  }
  std::vector<std::string> problems;
  DisplaySettings settings =
      parseDisplaySettings(std::string(read.bytes->begin(), read.bytes->end()), problems);
  for (std::string& p : problems) p = path + ": " + p + "; skipped";
  engine::ProblemReport::print(problems, path);
  return settings;
}

// Returns false, with error set, only when the write itself fails; having nothing to write counts
// as success.
bool saveDisplaySettings(const std::string& path, const DisplaySettings& before,
                         const DisplaySettings& after, std::string& error) {
  if (path.empty() || after == before) return true;
  // What the player wrote in the file besides the settings stays; a file that cannot be
  // read is never written over (reading it at the start said so).
  const engine::FileRead read = engine::FileUtils::readFileWithin(path, engine::kPlayerTextLimit);
  if (!read.bytes && !read.missing) return true;
  engine::FileUtils::createDirectories(std::filesystem::path(path).parent_path().string());
  const std::string old = read.bytes ? std::string(read.bytes->begin(), read.bytes->end()) : "";
  const std::string text = mergeSettingLines(old, displaySettingsText(after), kSettingNames);
  if (!engine::FileUtils::writeFileAtomically(
          path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) {
    error = "cannot write " + engine::printable(path);
    return false;
  }
  return true;
}

}  // namespace app
