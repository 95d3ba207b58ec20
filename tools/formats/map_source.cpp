/*
 * Compiles tile-set and map sources into map records, attribute blocks and a numbered placement
 * list. Tile sets are read before the maps, because a grid turns into tile numbers through a
 * legend as soon as it is read. Maps are first gathered as pending entries, since one entry can
 * stand for several map numbers; the finishing step then makes one record per number, resolves
 * exits and numbers the placements. Problems go into one shared error list, and each stage runs
 * only if that list is still empty, so later steps can rely on what earlier ones checked.
 */
#include "formats/map_source.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <sstream>

#include "formats/source_files.h"

namespace formats {

namespace {

using Line = SourceLine;

// Base 0 lets the text choose its radix: "16", "0x10" and "020" all give 16. A leading + or - is
// accepted, which relative exits depend on. Text left over after the digits, as in "12a", and
// values too large for a long both give nullopt.
std::optional<long> parseNumber(const std::string& s) {
  if (s.empty()) return std::nullopt;
  size_t used = 0;
  long v = 0;
  try {
    v = std::stol(s, &used, 0);
  } catch (...) {
    return std::nullopt;
  }
  if (used != s.size()) return std::nullopt;
  return v;
}

bool isComment(const Line& line) { return line.words.empty() || line.words[0][0] == '#'; }

// key=value operands after the first `skip` words.
std::map<std::string, std::string> keyValues(const Line& line, size_t skip,
                                             std::vector<std::string>& bare) {
  // The split is at the first '=', so "right=+1" becomes right and +1. A key given twice on a line
  // keeps its last value, and a word starting with '#' ends the operands. Words without '=' go to
  // `bare`, for the caller to report.
  std::map<std::string, std::string> out;
  for (size_t i = skip; i < line.words.size(); ++i) {
    const std::string& w = line.words[i];
    if (w[0] == '#') break;
    size_t eq = w.find('=');
    if (eq == std::string::npos)
      bare.push_back(w);
    else
      out[w.substr(0, eq)] = w.substr(eq + 1);
  }
  return out;
}

struct TileSet {
  std::string name;
  int block = -1;
  int picture = -1;
  std::map<char, uint8_t> legend;
  // Zero-filled, so a tile that no line mentions keeps attribute 0, the one named "empty".
  std::array<uint8_t, kAttrBlockSize> attrs{};
  std::vector<int> maps;  // the maps that "tileset auto" gives this set
};

struct GridObject {
  // Zero marks an operand that was not given: the accepted range for motion starts at 1, so 0
  // cannot come from a valid source.
  int motion = 0;
  char under = 0;
  int flags = 0;
  int slot = 1;
  int dx = 0;
  int dy = 0;
};

// The placement numbers a map file keeps for itself, so that what its maps hold never moves
// the numbers of another file's (and with them every replay of another stage).
struct NumberBlock {
  std::string file;
  Line line;
  std::vector<std::pair<int, int>> ranges;  // first..last, in the order given
};

struct PendingPlacement {
  Placement placement;
  int index = -1;  // pinned list index, -1 = next free
  Line line;
  const NumberBlock* block = nullptr;  // the file's block; none = after every block
};

struct PendingMap {
  std::vector<int> numbers;
  Line line;
  // Points into the compiler's list of tile sets, which no longer changes once map reading starts.
  const TileSet* tileset = nullptr;
  bool autoTiles = false;  // each map number takes the set that lists it
  MapRecord record;
  // Kept as text because +N and -N count from the map's own number, which differs for each number
  // the entry covers.
  std::array<std::string, kExitCount> exits{};
  bool bossRoom = false;
  std::vector<PendingPlacement> placements;  // positions for the layout, map filled in later
  const NumberBlock* block = nullptr;
};

// The order is the storage order: a name's position here is its index in the pending exits and in
// the record's exits.
const char* kExitNames[kExitCount] = {"upleft", "downleft", "left", "right", "up", "down"};

class Compiler {
 public:
  Compiler(std::vector<std::string>& errors) : errors_(errors) {}

  void error(const Line& line, const std::string& what) {
    errors_.push_back(line.file->name + ":" + std::to_string(line.number) + ": " + what);
  }

  // Writes `out` only on success. Callers use this to keep a default, such as block -1 or slot 1,
  // when the text is bad; the error has been recorded by then.
  bool number(const Line& line, const std::string& what, const std::string& text, long lo, long hi,
              int& out) {
    std::optional<long> v = parseNumber(text);
    if (!v) {
      error(line, what + " '" + text + "' is not a number");
      return false;
    }
    if (*v < lo || *v > hi) {
      error(line, what + " " + std::to_string(*v) + " is outside " + std::to_string(lo) + ".." +
                      std::to_string(hi));
      return false;
    }
    out = int(*v);
    return true;
  }

  // Variants wait until the whole file is read, because they take the legend and attributes of the
  // main set and those lines may follow the variant line. A variant has its own name, block,
  // picture and map list.
  void readTileSet(const SourceFile& f) {
    TileSet set;
    Line first{&f, 0, {}};
    std::vector<std::pair<Line, TileSet>> variants;
    for (const Line& line : splitSourceLines(f, false)) {
      if (isComment(line)) continue;
      const std::vector<std::string>& w = line.words;
      // Line number 0 means no real line has been seen yet; the first one found is where errors
      // about the set as a whole are reported.
      if (first.number == 0) first = line;
      if (w[0] == "tileset" && w.size() == 2) {
        set.name = w[1];
      } else if (w[0] == "block" && w.size() == 2) {
        number(line, "attribute block", w[1], 0, 255, set.block);
      } else if (w[0] == "picture" && w.size() == 2) {
        number(line, "tile picture", w[1], 0, 255, set.picture);
      } else if (w[0] == "maps" && w.size() >= 2) {
        readMapNumbers(line, set.maps);
      } else if (w[0] == "variant" && w.size() >= 4) {
        TileSet v;
        v.name = w[1];
        if (number(line, "attribute block", w[2], 0, 255, v.block) &&
            number(line, "tile picture", w[3], 0, 255, v.picture)) {
          // Map numbers start at word 4, after "variant", the name, the block and the picture.
          readMapNumbers(line, v.maps, 4);
          variants.push_back({line, v});
        }
      } else if (w[0] == "tile" && w.size() >= 4 && w[1].size() == 1) {
        int tile = 0;
        if (!number(line, "tile number", w[2], 0, 255, tile)) continue;
        int attr = attribute(line, w[3]);
        if (attr < 0) continue;
        if (set.legend.count(w[1][0])) error(line, "character '" + w[1] + "' defined twice");
        set.legend[w[1][0]] = uint8_t(tile);
        // Attributes belong to the tile number, not to the character. Two characters may share one
        // tile, and then the later "tile" or "attr" line decides its attribute.
        set.attrs[size_t(tile)] = uint8_t(attr);
      } else if (w[0] == "attr" && w.size() >= 3) {
        size_t dash = w[1].find('-');
        int lo = 0, hi = 0;
        // Without a dash, substr takes the whole word and the range is that one tile. With
        // "16-31", lo is 16 and the second number must lie in 16..255, so a reversed range is
        // reported instead of silently doing nothing.
        if (!number(line, "tile number", w[1].substr(0, dash), 0, 255, lo)) continue;
        hi = lo;
        if (dash != std::string::npos &&
            !number(line, "tile number", w[1].substr(dash + 1), lo, 255, hi))
          continue;
        int attr = attribute(line, w[2]);
        if (attr < 0) continue;
        for (int t = lo; t <= hi; ++t) set.attrs[size_t(t)] = uint8_t(attr);
      } else {
        error(line, "unknown tile-set line '" + w[0] + "'");
      }
    }
    if (set.name.empty() || set.block < 0 || set.picture < 0) {
      errors_.push_back(f.name + ": a tile set needs 'tileset NAME', 'block N' and 'picture N'");
      return;
    }
    add(first, set);
    for (auto& [line, v] : variants) {
      v.legend = set.legend;
      v.attrs = set.attrs;
      add(line, v);
    }
  }

  // Blocks must be unique because the block number decides where a set's attributes land in the
  // output; two sets with the same block would overwrite each other there.
  void add(const Line& line, const TileSet& set) {
    for (const TileSet& other : tilesets_) {
      if (other.name == set.name) error(line, "tile set '" + set.name + "' defined twice");
      if (other.block == set.block)
        error(line, "attribute block " + std::to_string(set.block) + " is also tile set '" +
                        other.name + "'");
    }
    tilesets_.push_back(set);
  }

  // Names are tried before numbers. The two checks after that split the errors: a number out of
  // range is reported by number(), anything else here, so bad text gives one message. -1 tells the
  // caller to skip the line.
  int attribute(const Line& line, const std::string& text) {
    int a = attributeByName(text);
    if (a >= 0) return a;
    int v = 0;
    if (parseNumber(text) && number(line, "attribute", text, 0, 255, v)) return v;
    if (!parseNumber(text)) error(line, "unknown attribute '" + text + "'");
    return -1;
  }

  // Lines are handled strictly in order, and `current` is the map they apply to. A grid uses the
  // tile set and objects known when it is reached, so those lines must stand before it. Object
  // definitions end with their map; the number block holds for the whole file.
  void readMaps(const SourceFile& f) {
    std::vector<Line> lines = splitSourceLines(f, false);
    PendingMap* current = nullptr;
    const NumberBlock* block = nullptr;
    std::map<char, GridObject> objects;
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& line = lines[i];
      if (isComment(line)) continue;
      const std::vector<std::string>& w = line.words;
      if (w[0] == "placements") {
        if (current || block)
          error(line, "'placements' comes once in a file, before its first 'map' line");
        else
          block = readBlock(line);
        continue;
      }
      if (w[0] == "map") {
        // The block pointer is copied into each map here, which is why "placements" has to come
        // before the first "map". Appending to the deque does not move earlier entries, so
        // `current` stays valid.
        pending_.push_back(PendingMap{{}, line, nullptr, false, {}, {}, false, {}, block});
        current = &pending_.back();
        objects.clear();
        readMapNumbers(line, current->numbers);
        continue;
      }
      if (!current) {
        error(line, "'" + w[0] + "' before the first 'map' line");
        continue;
      }
      MapRecord& r = current->record;
      std::vector<std::string> bare;
      if (w[0] == "tileset" && w.size() == 2 && w[1] == "auto") {
        // The grid is read with the legend of the first map's set; finish() checks that
        // every other number's set shares it.
        current->tileset = current->numbers.empty() ? nullptr : tileSetFor(current->numbers[0]);
        current->autoTiles = true;
        if (!current->tileset) error(line, "no tile set lists the map for 'tileset auto'");
      } else if (w[0] == "tileset" && w.size() == 2) {
        for (const TileSet& t : tilesets_)
          if (t.name == w[1]) current->tileset = &t;
        if (!current->tileset) error(line, "no tile set named '" + w[1] + "'");
      } else if (w[0] == "header0" && w.size() == 2) {
        int v = 0;
        if (number(line, "header byte", w[1], 0, 255, v)) r.header0 = uint8_t(v);
      } else if (w[0] == "bossroom" && w.size() == 1) {
        current->bossRoom = true;
      } else if (w[0] == "start" && w.size() == 3) {
        int x = 0, y = 0;
        if (number(line, "start x", w[1], 0, 65535, x) &&
            number(line, "start y", w[2], 0, 65535, y)) {
          r.startX = uint16_t(x);
          r.startY = uint16_t(y);
        }
      } else if (w[0] == "exits") {
        auto kv = keyValues(line, 1, bare);
        for (const std::string& b : bare) error(line, "exit '" + b + "' needs =MAP");
        for (const auto& [name, value] : kv) {
          auto it = std::find(std::begin(kExitNames), std::end(kExitNames), name);
          if (it == std::end(kExitNames)) {
            error(line, "unknown exit '" + name + "' (upleft downleft left right up down)");
            continue;
          }
          current->exits[size_t(it - std::begin(kExitNames))] = value;
        }
      } else if (w[0] == "object" && w.size() >= 3 && w[1].size() == 1) {
        auto kv = keyValues(line, 2, bare);
        // The legend is not consulted yet: whether the `under` character names a tile is found out
        // only when the object appears in a grid.
        GridObject o;
        for (const std::string& b : bare) error(line, "object operand '" + b + "' needs a value");
        for (const auto& [key, value] : kv) {
          if (key == "motion") {
            number(line, "motion", value, 1, 3057, o.motion);
          } else if (key == "under" && value.size() == 1) {
            o.under = value[0];
          } else if (key == "flags") {
            number(line, "flags", value, 0, 255, o.flags);
          } else if (key == "slot") {
            number(line, "first slot", value, 0, 255, o.slot);
          } else if (key == "dx") {
            number(line, "dx", value, -255, 255, o.dx);
          } else if (key == "dy") {
            number(line, "dy", value, -255, 255, o.dy);
          } else {
            error(line, "unknown object operand '" + key + "'");
          }
        }
        if (o.motion == 0) error(line, "object '" + w[1] + "' needs motion=N");
        if (o.under == 0) error(line, "object '" + w[1] + "' needs under=C, the tile beneath it");
        objects[w[1][0]] = o;
      } else if (w[0] == "place") {
        auto kv = keyValues(line, 1, bare);
        for (const std::string& b : bare) error(line, "place operand '" + b + "' needs a value");
        PendingPlacement p{{}, -1, line};
        bool haveMotion = false, haveAt = false;
        for (const auto& [key, value] : kv) {
          int v = 0;
          // When number() fails for motion, flags or slot, the chain runs on to the last branch.
          // That branch excludes these three keys so that a bad value is not also reported as an
          // unknown operand.
          if (key == "motion" && number(line, "motion", value, 1, 3057, v)) {
            p.placement.type = uint16_t(v);
            haveMotion = true;
          } else if (key == "at") {
            size_t comma = value.find(',');
            int x = 0, y = 0;
            if (comma == std::string::npos) {
              error(line, "at needs X,Y");
            } else if (number(line, "x", value.substr(0, comma), -32768, 32767, x) &&
                       number(line, "y", value.substr(comma + 1), -32768, 32767, y)) {
              p.placement.x = int16_t(x);
              p.placement.y = int16_t(y);
              haveAt = true;
            }
          } else if (key == "flags" && number(line, "flags", value, 0, 255, v)) {
            p.placement.flags = uint8_t(v);
          } else if (key == "slot" && number(line, "first slot", value, 0, 255, v)) {
            p.placement.firstSlot = uint8_t(v);
          } else if (key == "index") {
            number(line, "placement index", value, 1, kMaxPlacements - 1, p.index);
          } else if (key != "motion" && key != "flags" && key != "slot") {
            error(line, "unknown place operand '" + key + "'");
          }
        }
        if (!haveMotion || !haveAt) error(line, "place needs motion=N and at=X,Y");
        // Gives "place" the same default slot as a grid object. The test is on the key, so an
        // explicit slot=0 is kept.
        if (!kv.count("slot")) p.placement.firstSlot = 1;
        current->placements.push_back(p);
      } else if (w[0] == "grid" && w.size() == 1) {
        // readGrid returns the index of the "end" line, and the loop's own increment steps past
        // it. An unclosed grid returns the line count, which ends the loop.
        i = readGrid(lines, i + 1, *current, objects);
      } else {
        error(line, "unknown map line '" + w[0] + "'");
      }
    }
  }

  // Ranges are checked against the blocks of files read before this one. Two ranges overlap when
  // each starts no later than the other ends: 40-50 meets 1-44 because 40 <= 44 and 1 <= 50. The
  // returned pointer stays valid as more blocks are appended, and placements are later matched to
  // their block by that address.
  const NumberBlock* readBlock(const Line& line) {
    NumberBlock b{line.file->name, line, {}};
    if (line.words.size() < 2) error(line, "placements needs its numbers, e.g. 'placements 1-44'");
    for (size_t i = 1; i < line.words.size() && line.words[i][0] != '#'; ++i) {
      const std::string& w = line.words[i];
      size_t dash = w.find('-');
      int lo = 0, hi = 0;
      if (!number(line, "placement number", w.substr(0, dash), 1, kMaxPlacements - 1, lo)) continue;
      hi = lo;
      if (dash != std::string::npos &&
          !number(line, "placement number", w.substr(dash + 1), lo, kMaxPlacements - 1, hi))
        continue;
      for (const NumberBlock& other : blocks_)
        for (const auto& [otherLo, otherHi] : other.ranges)
          if (lo <= otherHi && otherLo <= hi)
            error(line, "placements " + w + " overlap " + std::to_string(otherLo) + "-" +
                            std::to_string(otherHi) + " of " + other.file);
      b.ranges.push_back({lo, hi});
    }
    blocks_.push_back(b);
    return &blocks_.back();
  }

  // Expands words such as "1-3 7" into 1, 2, 3, 7, starting at word `from`. Repeats are not
  // removed; for maps, finish() reports them as defined twice.
  void readMapNumbers(const Line& line, std::vector<int>& numbers, size_t from = 1) {
    if (line.words.size() < 2) error(line, "map needs its numbers, e.g. 'map 3' or 'map 1-15'");
    for (size_t i = from; i < line.words.size() && line.words[i][0] != '#'; ++i) {
      const std::string& w = line.words[i];
      // The search starts at the second character so that "-5" is read as a negative number and
      // reported as out of range, not split at its sign.
      size_t dash = w.find('-', 1);
      int lo = 0, hi = 0;
      if (!number(line, "map number", w.substr(0, dash), 0, 255, lo)) continue;
      hi = lo;
      if (dash != std::string::npos && !number(line, "map number", w.substr(dash + 1), lo, 255, hi))
        continue;
      for (int m = lo; m <= hi; ++m) numbers.push_back(m);
    }
  }

  // Reads from line `i` to a line holding only "end" and appends the placements of object
  // characters to the map. Empty lines are skipped, but a line starting with '#' counts as a row
  // here, since '#' may be a tile character. The first row sets the width for the rest.
  size_t readGrid(const std::vector<Line>& lines, size_t i, PendingMap& map,
                  const std::map<char, GridObject>& objects) {
    std::vector<const Line*> rows;
    for (; i < lines.size(); ++i) {
      if (lines[i].words.size() == 1 && lines[i].words[0] == "end") break;
      if (!lines[i].words.empty()) rows.push_back(&lines[i]);
    }
    if (i == lines.size()) error(map.line, "grid not closed with 'end'");
    if (!map.tileset) {
      error(map.line, "the grid needs a 'tileset' line before it");
      return i;
    }
    MapRecord& r = map.record;
    r.height = int(rows.size());
    r.width = rows.empty() ? 0 : int(rows[0]->words[0].size());
    r.cells.assign(size_t(r.width) * size_t(r.height), 0);
    for (size_t y = 0; y < rows.size(); ++y) {
      const Line& row = *rows[y];
      if (row.words.size() != 1 || int(row.words[0].size()) != r.width) {
        error(row, "grid row is not " + std::to_string(r.width) + " characters without spaces");
        continue;
      }
      for (int x = 0; x < r.width; ++x) {
        char c = row.words[0][size_t(x)];
        // Objects are looked up before the legend, so within a map an object character hides a
        // tile with the same character.
        auto object = objects.find(c);
        if (object != objects.end()) {
          PendingPlacement p{{}, -1, row};
          p.placement.type = uint16_t(object->second.motion);
          // A cell is 16 units wide and high, and x 0, y 0 is the top left corner of column 1, row
          // 4. The placement sits at the middle of the cell's bottom edge: column 3, row 6 gives x
          // = 2 * 16 + 8 = 40 and y = 2 * 16 + 16 = 48, before dx and dy are added.
          p.placement.x = int16_t((x - 1) * 16 + 8 + object->second.dx);
          p.placement.y = int16_t((int(y) - 4) * 16 + 16 + object->second.dy);
          p.placement.flags = uint8_t(object->second.flags);
          p.placement.firstSlot = uint8_t(object->second.slot);
          map.placements.push_back(p);
          // From here on the cell is treated as the tile beneath the object, so it is that tile
          // which is stored.
          c = object->second.under;
        }
        auto tile = map.tileset->legend.find(c);
        if (tile == map.tileset->legend.end()) {
          error(row, std::string("character '") + c + "' is in neither the legend of tile set '" +
                         map.tileset->name + "' nor the objects");
          continue;
        }
        r.cells[size_t(int(y) * r.width + x)] = tile->second;
      }
    }
    return i;
  }

  // Works in two passes. The first checks each pending map and that the numbers run from 0 without
  // gaps or duplicates; the second builds the records and starts only if the first found nothing.
  // A map's position in build.maps equals its number because byNumber is sorted and complete.
  bool finish(const MapBuildOptions& options, MapBuild& build) {
    std::map<int, const PendingMap*> byNumber;
    for (const PendingMap& p : pending_) {
      checkLayout(p);
      for (int m : p.numbers) {
        auto [it, fresh] = byNumber.emplace(m, &p);
        if (!fresh)
          error(p.line, "map " + std::to_string(m) + " already defined at " +
                            it->second->line.file->name + ":" +
                            std::to_string(it->second->line.number));
      }
    }
    int top = byNumber.empty() ? -1 : byNumber.rbegin()->first;
    // The larger of the highest defined map and the required one counts. With maps 0..5 defined
    // and requiredTop 10, maps 6..10 are reported; the default of -1 asks for nothing extra.
    top = std::max(top, options.requiredTop);
    for (int m = 0; m <= top; ++m)
      if (!byNumber.count(m))
        errors_.push_back("map " + std::to_string(m) +
                          " is not defined (the pack needs every map 0.." + std::to_string(top) +
                          ")");
    if (!errors_.empty()) return false;

    std::vector<PendingPlacement> placed;
    for (const auto& [m, p] : byNumber) {
      // A copy, because several map numbers can share one pending map and each needs its own
      // picture, attribute block and exits.
      MapRecord r = p->record;
      const TileSet* set = p->autoTiles ? tileSetFor(m) : p->tileset;
      if (!set) {
        error(p->line, "no tile set lists map " + std::to_string(m) + " for 'tileset auto'");
        continue;
      }
      // The cells already hold tile numbers taken from the legend the grid was read with. Under
      // another legend the same characters could mean other tiles, so the sets may differ in
      // picture, block and attributes but not in legend.
      if (set->legend != p->tileset->legend) {
        error(p->line, "tile set '" + set->name + "' for map " + std::to_string(m) +
                           " has another legend than the grid was read with");
        continue;
      }
      r.tilePicture = uint8_t(set->picture);
      r.attrBlock = uint8_t(set->block);
      // Replaces whatever tile the grid gave for column 0, row 0, a cell outside the part that
      // play shows.
      if (p->bossRoom && !r.cells.empty()) r.cells[0] = 0xF0;
      for (size_t e = 0; e < size_t(kExitCount); ++e) {
        int target = 0;
        if (!exitTarget(*p, m, p->exits[e], target)) continue;
        if (target >= 0 && !byNumber.count(target))
          error(p->line, std::string("exit ") + kExitNames[e] + " of map " + std::to_string(m) +
                             " names map " + std::to_string(target) + ", which is not defined");
        // Stored one higher than the map number, so 0 means no exit. On map 7, "right=+1" gives
        // target 8 and stores 9. The highest target, 254, becomes 255 and still fits the byte.
        r.exits[e] = uint8_t(target + 1);
      }
      build.maps.push_back(r);
      // Each map number gets its own copy of the placements, so one object in the grid of "map
      // 1-15" uses fifteen list numbers. A placement with a pinned index therefore only works on a
      // map with a single number; the second copy would be reported as taken twice.
      for (PendingPlacement pl : p->placements) {
        pl.placement.map = int16_t(m);
        pl.block = p->block;
        placed.push_back(pl);
      }
    }
    placePlacements(placed, options, build);
    build.attributes.clear();
    for (const TileSet& t : tilesets_) {
      // A set's attributes start at block * kAttrBlockSize, so block 3 needs room for four blocks.
      // The buffer only grows, which lets sets come in any order, and blocks that no set uses stay
      // zero.
      size_t need = size_t(t.block + 1) * kAttrBlockSize;
      if (build.attributes.size() < need) build.attributes.resize(need, 0);
      std::copy(t.attrs.begin(), t.attrs.end(),
                build.attributes.begin() + long(size_t(t.block) * kAttrBlockSize));
    }
    return errors_.empty();
  }

  // When several sets list the same map, the first one read wins.
  const TileSet* tileSetFor(int m) const {
    for (const TileSet& t : tilesets_)
      if (std::find(t.maps.begin(), t.maps.end(), m) != t.maps.end()) return &t;
    return nullptr;
  }

  // Returns true with target -1 when there is no exit, and false only after reporting an error. A
  // sign makes the number relative to map `m`: on map 7, "-2" is map 5 and "5" is map 5 too, while
  // "-1" on map 0 is rejected.
  bool exitTarget(const PendingMap& p, int m, const std::string& text, int& target) {
    target = -1;
    if (text.empty() || text == "none") return true;
    std::optional<long> v = parseNumber(text);
    if (!v) {
      error(p.line, "exit '" + text + "' is not a map number, +N, -N or none");
      return false;
    }
    long t = (text[0] == '+' || text[0] == '-') ? m + *v : *v;
    if (t < 0 || t > 254) {
      error(p.line, "exit of map " + std::to_string(m) + " to map " + std::to_string(t) +
                        " is outside 0..254");
      return false;
    }
    target = int(t);
    return true;
  }

  // Runs once per pending map, whatever number of maps it stands for. It stops at an empty grid,
  // since the size and position checks would only add follow-up errors.
  void checkLayout(const PendingMap& p) {
    const MapRecord& r = p.record;
    if (!p.tileset) error(p.line, "map has no 'tileset' line");
    if (r.cells.empty()) {
      error(p.line, "map has no grid");
      return;
    }
    if (r.width * r.height > kMaxMapCells)
      error(p.line, "map is " + std::to_string(r.width) + " x " + std::to_string(r.height) + " = " +
                        std::to_string(r.width * r.height) + " cells; at most " +
                        std::to_string(kMaxMapCells));
    if (r.width < 18 || r.width > 255)
      error(p.line, "map is " + std::to_string(r.width) +
                        " columns wide; the screen needs 18..255 (a border column and 17 shown)");
    if (r.height < 20 || r.height > 255)
      error(p.line, "map is " + std::to_string(r.height) +
                        " rows high; the screen needs 20..255 (4 above it, 15 shown, 1 below)");
    for (const PendingPlacement& pl : p.placements) {
      // For a map of 18 by 20 cells the limits are x 0..272 and y -64..256. An object in the last
      // row lands exactly on y 256. One in column 0 gets x = -8 and is rejected unless its dx
      // moves it right by at least 8.
      int maxX = (r.width - 1) * 16, maxY = (r.height - 4) * 16;
      if (pl.placement.x < 0 || pl.placement.x > maxX || pl.placement.y < -64 ||
          pl.placement.y > maxY)
        error(pl.line, "placement at " + std::to_string(pl.placement.x) + "," +
                           std::to_string(pl.placement.y) + " lies outside its map (x 0.." +
                           std::to_string(maxX) + ", y -64.." + std::to_string(maxY) + ")");
    }
  }

  // Pinned placements first, then each file's in map order inside its own block, then the
  // placements of files without a block in the numbers no block holds.
  void placePlacements(const std::vector<PendingPlacement>& placed, const MapBuildOptions& options,
                       MapBuild& build) {
    int count = std::max(options.placementCount, 1);
    // Sized for kMaxPlacements even when the list is shorter, because pinned indexes and block
    // ranges are checked only against that limit when read. They can then be looked up here before
    // being compared with `count`.
    std::vector<bool> taken(size_t(std::max(count, kMaxPlacements)), false);
    std::vector<const NumberBlock*> owner(taken.size(), nullptr);
    // Number 0 is never given out; its record stays an unused one.
    taken[0] = true;
    for (const NumberBlock& b : blocks_)
      for (const auto& [lo, hi] : b.ranges) {
        if (hi >= count)
          error(b.line, "placements " + std::to_string(lo) + "-" + std::to_string(hi) +
                            " run beyond the list of " + std::to_string(count));
        for (int n = lo; n <= hi; ++n) owner[size_t(n)] = &b;
      }
    Placement none;
    // Map -1 marks a record that no placement fills.
    none.map = -1;
    build.placements.assign(size_t(count), none);
    // Pinned placements have to go first so that the automatic numbering below sees their numbers
    // as taken. A pin may use its own file's block or a number no block holds, but not another
    // file's block.
    for (const PendingPlacement& p : placed) {
      if (p.index < 0) continue;
      const NumberBlock* held = owner[size_t(p.index)];
      if (p.index >= count) {
        error(p.line, "placement index " + std::to_string(p.index) + " is beyond the list of " +
                          std::to_string(count));
      } else if (taken[size_t(p.index)]) {
        error(p.line, "placement index " + std::to_string(p.index) + " is taken twice");
      } else if (held && held != p.block) {
        error(p.line, "placement index " + std::to_string(p.index) + " lies in the placements of " +
                          held->file);
      } else {
        taken[size_t(p.index)] = true;
        build.placements[size_t(p.index)] = p.placement;
      }
    }
    for (const NumberBlock& b : blocks_) {
      // Free numbers are listed in the order the ranges were given. With block 1-3 and a pin on 2
      // they are 1 and 3.
      std::vector<int> free;
      for (const auto& [lo, hi] : b.ranges)
        for (int n = lo; n <= hi && n < count; ++n)
          if (!taken[size_t(n)]) free.push_back(n);
      size_t want = 0;
      for (const PendingPlacement& p : placed) {
        if (p.index >= 0 || p.block != &b) continue;
        if (want < free.size()) {
          taken[size_t(free[want])] = true;
          build.placements[size_t(free[want])] = p.placement;
        }
        // Counts on after the free numbers run out, so the error can state the file's full demand.
        ++want;
      }
      if (want > free.size())
        error(b.line, b.file + " has " + std::to_string(want) + " placements; its numbers hold " +
                          std::to_string(free.size()) + " (give it more on its 'placements' line)");
    }
    // `next` only moves forward, which is enough because numbers are never released. The first
    // placement that finds no room ends the search, as the ones after it would fail in the same
    // way.
    size_t next = 1;
    for (const PendingPlacement& p : placed) {
      if (p.index >= 0 || p.block) continue;
      while (next < size_t(count) && (taken[next] || owner[next])) ++next;
      if (next >= size_t(count)) {
        error(p.line, "more than " + std::to_string(count - 1) + " placements in all");
        return;
      }
      taken[next] = true;
      build.placements[next] = p.placement;
    }
  }

 private:
  std::vector<std::string>& errors_;
  // Deques, not vectors, because appending to a deque leaves pointers to its elements valid.
  std::deque<TileSet> tilesets_;    // maps point into it
  std::deque<PendingMap> pending_;  // stable addresses while reading
  std::deque<NumberBlock> blocks_;  // placements point into it
};

}  // namespace

int attributeByName(const std::string& name) {
  static const std::pair<const char*, int> names[] = {
      {"empty", 0},  {"solid", 1},  {"laddertop", 2}, {"ladder", 3}, {"spikes", 4}, {"block", 5},
      {"block2", 6}, {"gate1", 11}, {"gate2", 12},    {"gate3", 13}, {"gate4", 14}};
  for (const auto& [n, v] : names)
    if (name == n) return v;
  return -1;
}

// `errors` must be empty on entry, because each stage decides whether to go on by looking at the
// whole list. After a failure in the last stage `build` may be partly filled, so use it only when
// the result is true.
bool compileMaps(const std::vector<SourceFile>& tilesets, const std::vector<SourceFile>& maps,
                 const MapBuildOptions& options, MapBuild& build,
                 std::vector<std::string>& errors) {
  build = MapBuild();
  Compiler compiler(errors);
  for (const SourceFile& f : tilesets) compiler.readTileSet(f);
  if (!errors.empty()) return false;
  for (const SourceFile& f : maps) compiler.readMaps(f);
  if (!errors.empty()) return false;
  return compiler.finish(options, build);
}

}  // namespace formats
