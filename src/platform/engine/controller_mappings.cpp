/*
 * Feeds controller mapping lines to SDL and counts what it took and refused.
 * `loadControllerMappings` passes the file's text and then the environment's through
 * `addControllerMappings`, and reports each source separately. Lines for other platforms are
 * dropped before SDL sees them, so they count as neither added nor skipped.
 */
#include "platform/engine/controller_mappings.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/engine/files.h"

namespace engine {

namespace {

// A line for another system (its "platform:" field names one) is not an error.
bool forThisPlatform(const std::string& line) {
  const std::string field = "platform:";
  const std::size_t at = line.find(field);
  if (at == std::string::npos) return true;
  const std::size_t start = at + field.size();
  // When no comma follows, the length is still huge and `substr` stops at the end of the line.
  const std::string platform = line.substr(start, line.find(',', start) - start);
  return platform == SDL_GetPlatform();
}

void reportSkipped(const MappingResult& result, const std::string& source) {
  if (result.skipped == 0) return;
  std::fprintf(stderr,
               "vantor: %s: %d controller mapping line%s not understood and skipped "
               "(the first at line %d)\n",
               source.c_str(), result.skipped, result.skipped == 1 ? "" : "s",
               result.firstSkippedLine);
}

}  // namespace

std::string controllerMappingsPath() { return FileUtils::configPath("gamecontrollerdb.txt"); }

MappingResult addControllerMappings(const std::string& text) {
  MappingResult result;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counts comments and blank lines too, so the reported number matches what a text editor
    // shows.
    ++number;
    // Files with Windows line endings leave a carriage return that `getline` keeps.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    if (!forThisPlatform(line)) continue;
    // SDL returns 1 for a new mapping and 0 for an updated one; both count as added.
    if (SDL_GameControllerAddMapping(line.c_str() + first) < 0) {
      if (result.skipped++ == 0) result.firstSkippedLine = number;
    } else {
      ++result.added;
    }
  }
  return result;
}

void loadControllerMappings(const std::string& path) {
  if (!path.empty()) {
    // A file that can't be read is passed over silently, as having one is optional.
    if (auto bytes = FileUtils::readFile(path)) {
      reportSkipped(addControllerMappings(std::string(bytes->begin(), bytes->end())), path);
    }
  }
  if (const char* env = std::getenv("SDL_GAMECONTROLLERCONFIG"); env != nullptr && *env != '\0') {
    reportSkipped(addControllerMappings(env), "SDL_GAMECONTROLLERCONFIG");
  }
}

}  // namespace engine
