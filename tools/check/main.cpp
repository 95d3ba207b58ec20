// vantor-check: validates a whole data folder, the default pack or a player's own.
#include <cstdio>
#include <string>
#include <vector>

#include "flags/flags.h"
#include "formats/map_layouts.h"
#include "formats/validate.h"

namespace {

// Warn leaves the exit status alone, while Fail turns each shared layout into a problem and so
// into exit status 1.
enum class Layouts { Unchecked, Warn, Fail };

}  // namespace

int main(int argc, char** argv) {
  Layouts layouts = Layouts::Unchecked;
  const flags::Command command{
      "vantor-check",
      "DATA_DIR",
      "  Checks that every file the game reads is present and decodes, that every picture,\n"
      "  text line, map, motion and sound the game can ask for exists, and that every\n"
      "  reference inside the pack resolves. Prints one line per problem and exits 1 if\n"
      "  there is any; otherwise one line with the number of files checked.\n",
      {{"--layouts", "", "warn|error",
        "also look for non-boss maps of 1..93 or of 94..182 that share a layout (their "
        "grid of tile attributes): 'warn' lists them after the result, 'error' counts each "
        "as a problem",
        [&](const std::string& v) {
          // The comma operator stores the choice through the captured reference and then yields
          // true; any other word yields false and leaves `layouts` as it was.
          if (v == "warn") return layouts = Layouts::Warn, true;
          if (v == "error") return layouts = Layouts::Fail, true;
          return false;
        }}},
      1,
      1};
  std::vector<std::string> operands;
  if (auto status = flags::parse(command, argc, argv, operands)) return *status;
  const std::string dir = operands[0];
  std::vector<std::string> problems;
  std::size_t checked = 0;
  formats::validatePack(dir, problems, &checked);
  std::vector<std::string> shared;
  std::string error;
  // The search runs even when the pack already has problems, so `shared` can still be filled; its
  // own error is added only if nothing else was reported.
  if (layouts != Layouts::Unchecked && !formats::findSharedLayouts(dir, shared, error) &&
      problems.empty())
    problems.push_back(error);
  // This has to come before the result is printed, because from here on `problems` alone decides
  // both the success line and the exit status.
  if (layouts == Layouts::Fail)
    for (const std::string& s : shared) problems.push_back("map/map.pac: " + s);
  if (problems.empty()) std::printf("%s: %zu files checked, no problems\n", dir.c_str(), checked);
  for (const std::string& p : problems) std::printf("%s\n", p.c_str());
  // These lines never enter `problems`, so a pack with 2 shared layouts and no other fault still
  // exits 0. An empty list prints "0 shared layouts" without the colon.
  if (layouts == Layouts::Warn) {
    std::printf("%zu shared layout%s (maps 1..93 and 94..182, boss rooms aside)%s\n", shared.size(),
                shared.size() == 1 ? "" : "s", shared.empty() ? "" : ":");
    for (const std::string& s : shared) std::printf("  warning: %s\n", s.c_str());
  }
  if (problems.empty()) return 0;
  // The problems themselves go to stdout and this count to stderr, so redirecting the list keeps
  // the summary apart.
  std::fprintf(stderr, "vantor-check: %zu problem%s in %s\n", problems.size(),
               problems.size() == 1 ? "" : "s", dir.c_str());
  return 1;
}
