// vantor-pack: writes the data folder from the content sources.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "formats/validate.h"
#include "pack/pack_step.h"

namespace pack {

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
  if (!file) {
    error("cannot write " + path.string());
    return false;
  }
  return true;
}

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

static int usage(FILE* to) {
  std::fprintf(to,
               "usage: vantor-pack --content DIR --out DIR [--only STEP,...]\n"
               "  Builds the game's data folder in --out from the sources in --content.\n"
               "  --only   run only the named steps (a quicker rebuild after editing one kind\n"
               "           of source); the whole-folder check then does not run, so run\n"
               "           vantor-check on the folder before shipping it\n"
               "  steps:");
  for (const pack::Step& step : pack::steps()) std::fprintf(to, " %s", step.name);
  std::fprintf(to, "\n");
  return to == stderr ? 2 : 0;
}

int main(int argc, char** argv) {
  pack::Context context;
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) return usage(stdout);
    if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
      context.content = argv[++i];
    } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      context.out = argv[++i];
    } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      std::istringstream list(argv[++i]);
      for (std::string name; std::getline(list, name, ',');) {
        if (std::none_of(pack::steps().begin(), pack::steps().end(),
                         [&](const pack::Step& s) { return name == s.name; })) {
          std::fprintf(stderr, "vantor-pack: --only: no step named '%s'\n", name.c_str());
          return usage(stderr);
        }
        only.push_back(name);
      }
    } else {
      std::fprintf(stderr, "vantor-pack: unknown argument '%s'\n", argv[i]);
      return usage(stderr);
    }
  }
  if (context.content.empty() || context.out.empty()) return usage(stderr);
  if (!std::filesystem::is_directory(context.content)) {
    std::fprintf(stderr, "vantor-pack: no content folder at %s\n", context.content.c_str());
    return 2;
  }
  std::vector<pack::Step> ordered = pack::steps();
  std::sort(ordered.begin(), ordered.end(), [](const pack::Step& a, const pack::Step& b) {
    return a.order != b.order ? a.order < b.order : std::strcmp(a.name, b.name) < 0;
  });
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
