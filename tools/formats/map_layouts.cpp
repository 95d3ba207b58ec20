/*
 * Groups maps whose attribute grids match, so that rooms differing only in their tile graphics are
 * still found. The path runs from the two files read in findSharedLayouts, through sharedLayouts
 * once per range, to one sentence per group from describe. Maps in different ranges are not
 * compared with each other.
 */
#include "formats/map_layouts.h"

#include <algorithm>
#include <map>
#include <utility>

namespace formats {

namespace {

bool isBossRoom(const MapRecord& r) { return !r.cells.empty() && r.cells[0] == 0xF0; }

std::vector<uint8_t> attributeGrid(const MapRecord& r, const Bytes& attributes) {
  std::vector<uint8_t> grid(r.cells.size());
  const size_t block = size_t(r.attrBlock) * kAttrBlockSize;
  for (size_t i = 0; i < r.cells.size(); ++i) {
    // A cell is one byte, so the index stays within the map's own 256-byte block: block 2, tile 5
    // reads byte 517.
    const size_t at = block + r.cells[i];
    grid[i] = at < attributes.size() ? attributes[at] : 0;
  }
  return grid;
}

}  // namespace

const std::vector<MapRange>& layoutRanges() {
  static const std::vector<MapRange> ranges = {{1, 93}, {94, 182}};
  return ranges;
}

std::vector<SharedLayout> sharedLayouts(const std::vector<MapRecord>& maps, const Bytes& attributes,
                                        MapRange range) {
  using Key = std::pair<std::pair<int, int>, std::vector<uint8_t>>;
  std::map<Key, std::vector<int>> byLayout;
  // The map sorts by key content, so this list keeps the order in which layouts were first met.
  std::vector<Key> order;
  for (int m = std::max(range.first, 0); m <= range.last && m < int(maps.size()); ++m) {
    const MapRecord& r = maps[size_t(m)];
    if (isBossRoom(r)) continue;
    // The size belongs in the key because a 4 x 6 and a 6 x 4 room can flatten to the same bytes.
    Key key{{r.width, r.height}, attributeGrid(r, attributes)};
    std::vector<int>& group = byLayout[key];
    if (group.empty()) order.push_back(key);
    group.push_back(m);
  }
  std::vector<SharedLayout> out;
  for (const Key& key : order) {
    const std::vector<int>& group = byLayout[key];
    if (group.size() < 2) continue;
    SharedLayout s{group, key.first.first, key.first.second, true};
    for (int m : group)
      s.sameTiles = s.sameTiles && maps[size_t(m)].cells == maps[size_t(group[0])].cells;
    out.push_back(s);
  }
  return out;
}

std::string describe(const SharedLayout& shared) {
  std::string list;
  for (size_t i = 0; i < shared.maps.size(); ++i) {
    // The last number gets " and ", the ones between get a comma: "2, 7 and 11", or "2 and 7" for
    // a pair.
    if (i > 0) list += i + 1 == shared.maps.size() ? " and " : ", ";
    list += std::to_string(shared.maps[i]);
  }
  return "maps " + list + " share one layout (" + std::to_string(shared.width) + " x " +
         std::to_string(shared.height) + ")" + (shared.sameTiles ? ", tiles and all" : "");
}

// Findings are appended, so whatever the caller already holds in the list stays.
bool findSharedLayouts(const std::string& dataDir, std::vector<std::string>& findings,
                       std::string& error) {
  Bytes pack, attributes;
  std::vector<MapRecord> maps;
  if (!readFile(dataDir + "/map/map.pac", pack)) {
    error = "map/map.pac: missing";
    return false;
  }
  if (!readMapPack(pack, maps, error)) {
    error = "map/map.pac: " + error;
    return false;
  }
  if (!readFile(dataDir + "/bin/all.mhd", attributes)) {
    error = "bin/all.mhd: missing";
    return false;
  }
  for (const MapRange& range : layoutRanges())
    for (const SharedLayout& s : sharedLayouts(maps, attributes, range))
      findings.push_back(describe(s));
  return true;
}

}  // namespace formats
