// Maps: content/tiles/*.tiles and content/maps/*.map -> map/map.pac, bin/all.mhd and
// bin/haichi.d.
#include "formats/game_numbers.h"
#include "formats/map_source.h"
#include "formats/source_files.h"
#include "pack/pack_step.h"

namespace {

// Gathers the tilesets and maps, compiles them together and writes the three map files. Compile
// errors are all recorded before the step gives up.
void buildMaps(pack::Context& context) {
  std::vector<formats::SourceFile> tilesets, maps;
  std::string error;
  if (!formats::gatherSources({(context.content / "tiles").string()}, ".tiles", tilesets, error) ||
      !formats::gatherSources({(context.content / "maps").string()}, ".map", maps, error)) {
    context.error(error);
    return;
  }
  formats::MapBuildOptions options;
  options.requiredTop = formats::kHighestMap;
  formats::MapBuild build;
  std::vector<std::string> errors;
  if (!formats::compileMaps(tilesets, maps, options, build, errors)) {
    for (const std::string& e : errors) context.error(e);
    return;
  }
  // All three files come from the same build and are written only after it succeeds, so a failed
  // compile cannot leave new maps beside old attributes or placements.
  context.writeFile("map/map.pac", formats::writeMapPack(build.maps));
  context.writeFile("bin/all.mhd", build.attributes);
  context.writeFile("bin/haichi.d", formats::writePlacements(build.placements));
}

}  // namespace

VANTOR_PACK_STEP("maps", 20, buildMaps);
