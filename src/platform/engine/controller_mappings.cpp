/*
 * Keeps controller mapping lines in one table keyed by GUID and hands them to SDL one at a time,
 * on request. Text from a file, the environment or a caller goes through keepMappings, which drops
 * lines for other platforms, counts misshapen ones and stores the rest. applyControllerMapping
 * later looks a GUID up and passes its line on once. The table is shared by the functions here and
 * has no lock, so loading and applying must not overlap on different threads.
 */
#include "platform/engine/controller_mappings.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "platform/engine/files.h"
#include "platform/engine/printable.h"

namespace engine {

namespace {

// `tried` is set when the line goes to SDL, whatever the answer, so a caller asking again does not
// repeat the work or the message.
struct KeptMapping {
  std::string line;
  std::string source;  // for the message when SDL refuses it
  bool tried = false;
};

std::unordered_map<std::string, KeptMapping>& kept() {
  static std::unordered_map<std::string, KeptMapping> mappings;
  return mappings;
}

// A line for another system (its "platform:" field names one) is not an error.
bool forThisPlatform(std::string_view line) {
  const std::string_view field = "platform:";
  const std::size_t at = line.find(field);
  if (at == std::string_view::npos) return true;
  const std::size_t start = at + field.size();
  // When the field ends the line with no comma, find gives npos; the count is then far too large,
  // and substr stops at the line's end.
  const std::string_view platform = line.substr(start, line.find(',', start) - start);
  return platform == SDL_GetPlatform();
}

bool isHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// SDL's shape: 32 hex digits, a name, then the fields; the GUID in lower case, or "".
std::string guidOf(std::string_view line) {
  const std::size_t comma = line.find(',');
  // The first comma must sit at index 32, right after the GUID, and a second must close the name.
  if (comma != 32 || line.find(',', comma + 1) == std::string_view::npos) return "";
  std::string guid;
  for (std::size_t i = 0; i < 32; ++i) {
    if (!isHex(line[i])) return "";
    guid += char(line[i] >= 'A' && line[i] <= 'F' ? line[i] - 'A' + 'a' : line[i]);
  }
  return guid;
}

MappingResult keepMappings(std::string_view text, const std::string& source) {
  MappingResult result;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline; the text left is then empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    line.remove_prefix(first);
    if (!forThisPlatform(line)) continue;
    const std::string guid = guidOf(line);
    if (guid.empty()) {
      // The old count is compared, so only the first refused line sets the number; comments and
      // blank lines count towards it.
      if (result.skipped++ == 0) result.firstSkippedLine = number;
      continue;
    }
    // Replacing an entry also resets `tried`, so a newer line for a GUID can still reach SDL.
    kept()[guid] = KeptMapping{std::string(line), source, false};
    ++result.added;
  }
  return result;
}

void reportSkipped(const MappingResult& result, const std::string& source) {
  if (result.skipped == 0) return;
  std::fprintf(stderr,
               "vantor: %s: %d controller mapping line%s not understood and skipped "
               "(the first at line %d)\n",
               printable(source).c_str(), result.skipped, result.skipped == 1 ? "" : "s",
               result.firstSkippedLine);
}

}  // namespace

std::string controllerMappingsPath() { return FileUtils::configPath("gamecontrollerdb.txt"); }

MappingResult addControllerMappings(const std::string& text) {
  return keepMappings(text, "controller mappings");
}

void loadControllerMappings(const std::string& path) {
  if (!path.empty()) {
    const FileRead read = FileUtils::readFileWithin(path, kPlayerTextLimit);
    if (read.bytes) {
      const std::string_view text(reinterpret_cast<const char*>(read.bytes->data()),
                                  read.bytes->size());
      reportSkipped(keepMappings(text, path), path);
    } else if (!read.missing) {
      std::fprintf(stderr, "vantor: %s: cannot be read (%s); controllers use SDL's own mappings\n",
                   printable(path).c_str(), read.problem.c_str());
    }
  }
  if (const char* env = std::getenv("SDL_GAMECONTROLLERCONFIG"); env != nullptr && *env != '\0') {
    reportSkipped(keepMappings(env, "SDL_GAMECONTROLLERCONFIG"), "SDL_GAMECONTROLLERCONFIG");
  }
}

bool applyControllerMapping(const std::string& guid) {
  const auto it = kept().find(guid);
  // False also covers a line SDL accepted earlier: true is given only by the call that adds it.
  if (it == kept().end() || it->second.tried) return false;
  it->second.tried = true;
  if (SDL_GameControllerAddMapping(it->second.line.c_str()) >= 0) return true;
  std::fprintf(stderr, "vantor: %s: the mapping for controller %s is refused (%s); skipped\n",
               printable(it->second.source).c_str(), guid.c_str(),
               printable(SDL_GetError()).c_str());
  return false;
}

void clearControllerMappings() { kept().clear(); }

}  // namespace engine
