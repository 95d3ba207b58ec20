// vantor-pack: writes the data folder from the content sources.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "flags/flags.h"
#include "formats/validate.h"
#include "pack/pack_step.h"

namespace pack {

// Runs the registered pack steps in a fixed order over one shared Context, then checks the
// finished folder and turns the recorded errors into the exit code. Steps register during static
// initialisation, before main, so the list is a local static that exists from the first call,
// whichever source file registers first. Steps report through Context::error and write through
// Context::writeFile; main prints what has gathered once everything has run.
std::vector<Step>& steps() {
  static std::vector<Step> all;
  return all;
}

bool Context::writeFile(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path path = out / relative;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  {
    std::ifstream old(path, std::ios::binary);
    if (old) {
      std::vector<std::uint8_t> current((std::istreambuf_iterator<char>(old)),
                                        std::istreambuf_iterator<char>());
      if (current == bytes) return true;
    }
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open leaves the stream bad as well, so a folder that could not be created above is
  // also reported here.
  if (!file) {
    error("cannot write " + path.string());
    return false;
  }
  return true;
}

// Appends to `lines` without clearing it. An empty file succeeds and adds nothing.
bool readTextLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

bool Context::writeText(const std::string& relative, const std::string& text) {
  return writeFile(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace pack

namespace {

// Sorted because the registration order across source files is not fixed, and the help text should
// not change with it.
std::string stepNames() {
  std::vector<std::string> sorted;
  for (const pack::Step& step : pack::steps()) sorted.push_back(step.name);
  std::sort(sorted.begin(), sorted.end());
  std::string names;
  for (const std::string& name : sorted) names += (names.empty() ? "" : ", ") + name;
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  pack::Context context;
  std::vector<std::string> only;
  // The first two handlers use the comma operator to assign and then return true, so they take any
  // text; missing or wrong folders are caught after parsing.
  const flags::Command command{
      "vantor-pack",
      "",
      "  Builds the game's data folder in --out from the sources in --content.\n",
      {{"--content", "", "DIR", "the content sources",
        [&](const std::string& v) { return context.content = v, true; }},
       {"--out", "", "DIR", "the data folder to write",
        [&](const std::string& v) { return context.out = v, true; }},
       {"--only", "", "STEP,...",
        "run only these steps (" + stepNames() +
            "), a quicker rebuild after editing one kind of source; the whole-folder check "
            "then does not run, so run vantor-check before shipping the folder",
        [&](const std::string& v) {
          // "font,maps" gives two names. An unknown name returns false, and so does an empty one,
          // as in "font,,maps", or an empty list.
          std::istringstream list(v);
          for (std::string name; std::getline(list, name, ',');) {
            if (std::none_of(pack::steps().begin(), pack::steps().end(),
                             [&](const pack::Step& s) { return name == s.name; }))
              return false;
            only.push_back(name);
          }
          return !only.empty();
        }}},
      0,
      0};
  std::vector<std::string> operands;
  if (auto status = flags::parse(command, argc, argv, operands)) return *status;
  if (context.content.empty() || context.out.empty())
    return flags::usageError(command, "needs --content DIR and --out DIR");
  if (!std::filesystem::is_directory(context.content)) {
    std::fprintf(stderr, "vantor-pack: no content folder at %s\n", context.content.c_str());
    return 2;
  }
  // Sorts a copy by order and then name, so runs are repeatable: damage, maps and motions (20)
  // come before font and logo (30). The names are C strings, so strcmp is needed to compare text
  // and not addresses.
  std::vector<pack::Step> ordered = pack::steps();
  std::sort(ordered.begin(), ordered.end(), [](const pack::Step& a, const pack::Step& b) {
    return a.order != b.order ? a.order < b.order : std::strcmp(a.name, b.name) < 0;
  });
  // A failed step does not stop the later ones, so one run reports the problems of every chosen
  // step.
  for (const pack::Step& step : ordered)
    if (only.empty() || std::find(only.begin(), only.end(), step.name) != only.end())
      step.run(context);
  // A pack the game cannot read must fail the build, so the whole folder is checked once
  // every step has written its files.
  if (context.errors.empty() && only.empty()) {
    std::vector<std::string> problems;
    formats::validatePack(context.out.string(), problems);
    for (const std::string& p : problems) context.error("check: " + p);
  }
  for (const std::string& e : context.errors) std::fprintf(stderr, "vantor-pack: %s\n", e.c_str());
  return context.errors.empty() ? 0 : 1;
}
