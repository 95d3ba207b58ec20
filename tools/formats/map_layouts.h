#pragma once
// Rooms that share a layout: the grid of tile attributes (solid, ladder, spikes, gates...)
// that play reads, whatever the tiles look like. The boss stages' maps and the fortress's
// are each meant to be rooms of their own, boss rooms aside.
#include <string>
#include <vector>

#include "formats/map_pack.h"

namespace formats {

struct MapRange {
  int first = 0;
  int last = 0;
};

// Maps 1..93 (the eight boss stages) and 94..182 (the fortress).
const std::vector<MapRange>& layoutRanges();

struct SharedLayout {
  std::vector<int> maps;  // two or more, in order
  int width = 0;
  int height = 0;
  bool sameTiles = false;  // the cells match too, not only their attributes
};

// The groups of non-boss maps of `range` with one attribute grid, by their first map.
// `attributes` is bin/all.mhd; a tile past its map's block reads as attribute 0.
std::vector<SharedLayout> sharedLayouts(const std::vector<MapRecord>& maps, const Bytes& attributes,
                                        MapRange range);

// "maps 2, 7 and 11 share one layout (200 x 20), tiles and all".
std::string describe(const SharedLayout& shared);

// Every shared layout of the ranges in `dataDir`, described; false (and `error`) when its
// map pack cannot be read.
bool findSharedLayouts(const std::string& dataDir, std::vector<std::string>& findings,
                       std::string& error);

}  // namespace formats
