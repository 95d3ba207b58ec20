// vantor-map: compiles tile-set and map sources into the map pack, the tile attributes and
// the placement list.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/map_source.h"
#include "formats/source_files.h"

static int usage(FILE* to) {
  std::fprintf(to,
               "usage: vantor-map [--out DIR] [--maps-up-to N] TILESETS MAPS\n"
               "  Compiles tile sets (a .tiles file or a folder of them) and maps (a .map\n"
               "  file or a folder of them) into DIR/map/map.pac, DIR/bin/all.mhd and\n"
               "  DIR/bin/haichi.d (DIR defaults to the current folder).\n"
               "  --maps-up-to N   fail unless every map 0..N is defined\n");
  return to == stderr ? 2 : 0;
}

int main(int argc, char** argv) {
  std::string out = ".";
  std::vector<std::string> inputs;
  formats::MapBuildOptions options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
      return usage(stdout);
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "--maps-up-to") == 0 && i + 1 < argc) {
      options.requiredTop = std::atoi(argv[++i]);
    } else if (argv[i][0] == '-') {
      std::fprintf(stderr, "vantor-map: unknown option '%s'\n", argv[i]);
      return usage(stderr);
    } else {
      inputs.push_back(argv[i]);
    }
  }
  if (inputs.size() != 2) return usage(stderr);
  std::vector<formats::SourceFile> tilesets, maps;
  std::string error;
  if (!formats::gatherSources({inputs[0]}, ".tiles", tilesets, error) ||
      !formats::gatherSources({inputs[1]}, ".map", maps, error)) {
    std::fprintf(stderr, "vantor-map: %s\n", error.c_str());
    return 1;
  }
  formats::MapBuild build;
  std::vector<std::string> errors;
  if (!formats::compileMaps(tilesets, maps, options, build, errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    std::fprintf(stderr, "vantor-map: %zu error%s; nothing written\n", errors.size(),
                 errors.size() == 1 ? "" : "s");
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(out) / "map", ec);
  std::filesystem::create_directories(std::filesystem::path(out) / "bin", ec);
  const std::pair<std::string, formats::Bytes> files[] = {
      {out + "/map/map.pac", formats::writeMapPack(build.maps)},
      {out + "/bin/all.mhd", build.attributes},
      {out + "/bin/haichi.d", formats::writePlacements(build.placements)}};
  for (const auto& [path, bytes] : files)
    if (!formats::writeFile(path, bytes)) {
      std::fprintf(stderr, "vantor-map: cannot write %s\n", path.c_str());
      return 1;
    }
  return 0;
}
