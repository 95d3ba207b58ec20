#pragma once
// The map compiler: tile-set sources (a legend of characters with tile numbers and
// attributes) and map sources (header, exits, start, a character grid and placements) become
// the map pack, the attribute file and the placement list. Layouts are in docs/formats.md.
#include <string>
#include <vector>

#include "formats/map_pack.h"
#include "formats/motion_source.h"

namespace formats {

struct MapBuild {
  std::vector<MapRecord> maps;  // by map number, from 0
  Bytes attributes;             // bin/all.mhd
  std::vector<Placement> placements;
};

struct MapBuildOptions {
  int requiredTop = -1;                 // every map 0..requiredTop must be defined
  int placementCount = kMaxPlacements;  // the list is padded to this many records
};

// Tile attribute names used in tile-set sources; returns -1 for an unknown name.
int attributeByName(const std::string& name);

bool compileMaps(const std::vector<SourceFile>& tilesets, const std::vector<SourceFile>& maps,
                 const MapBuildOptions& options, MapBuild& build, std::vector<std::string>& errors);

}  // namespace formats
