// vantor-map: compiles tile-set and map sources into the map pack, the tile attributes and
// the placement list.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "flags/flags.h"
#include "formats/map_source.h"
#include "formats/source_files.h"

// Gathers both source sets, compiles them in memory and writes the three files only if compilation
// succeeded. Failures after flag parsing return 1.
int main(int argc, char** argv) {
  std::string out = ".";
  formats::MapBuildOptions options;
  const flags::Command command{
      "vantor-map",
      "TILESETS MAPS",
      "  Compiles tile sets (a .tiles file or a folder of them) and maps (a .map\n"
      "  file or a folder of them) into DIR/map/map.pac, DIR/bin/all.mhd and\n"
      "  DIR/bin/haichi.d (DIR defaults to the current folder).\n",
      {{"--out", "", "DIR", "where to write the files",
        [&](const std::string& v) { return out = v, true; }},
       {"--maps-up-to", "", "N", "fail unless every map 0..N is defined",
        [&](const std::string& v) {
          long n = 0;
          // The comma expression stores the number and yields true; a value that parseNumber
          // rejects leaves the options unchanged.
          return flags::parseNumber(v, 0, 4095, n) ? (options.requiredTop = int(n), true) : false;
        }}},
      2,
      2};
  std::vector<std::string> inputs;
  // A status ends the program here, for whatever reason parse gives. Without one, two inputs must
  // be present, as both are indexed below.
  if (auto status = flags::parse(command, argc, argv, inputs)) return *status;
  std::vector<formats::SourceFile> tilesets, maps;
  std::string error;
  // The maps are not read when the tile sets fail, so `error` holds the first failure.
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
  // Folder errors are not tested here; a folder that could not be made shows up as a failed write
  // below.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(out) / "map", ec);
  std::filesystem::create_directories(std::filesystem::path(out) / "bin", ec);
  // All three files are built in memory before the first is written.
  const std::pair<std::string, formats::Bytes> files[] = {
      {out + "/map/map.pac", formats::writeMapPack(build.maps)},
      {out + "/bin/all.mhd", build.attributes},
      {out + "/bin/haichi.d", formats::writePlacements(build.placements)}};
  // Stops at the first failed write; files written before it stay.
  for (const auto& [path, bytes] : files)
    if (!formats::writeFile(path, bytes)) {
      std::fprintf(stderr, "vantor-map: cannot write %s\n", path.c_str());
      return 1;
    }
  return 0;
}
