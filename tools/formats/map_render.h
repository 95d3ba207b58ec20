#pragma once
// A whole map as one picture, for authors and for the stage pages: the part of the grid play
// can show (columns 1 on, rows 4 to 18), each object at its placement in the first frame
// its motion draws (a marker with its motion number when it draws none), the player's
// first frame at the start point, and the exits' target maps at the edges they lead from.
#include <map>
#include <string>
#include <vector>

#include "formats/map_pack.h"
#include "formats/motion_pack.h"

namespace formats {

struct RgbaPicture {
  int width = 0;
  int height = 0;
  Bytes rgba;  // width * height * 4, row by row

  RgbaPicture() = default;
  RgbaPicture(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  const uint8_t* at(int x, int y) const {
    return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
  }
};

// A data folder's maps, placements and motions, and its pictures as they are first needed.
class MapRenderer {
 public:
  // False (and `error`) when a map, placement or motion file is missing or does not decode.
  bool load(const std::string& dataDir, std::string& error);

  int mapCount() const { return int(maps_.size()); }
  bool render(int map, RgbaPicture& out, std::string& error);

 private:
  const RgbaPicture* picture(int number);
  // The picture image slot `slot` holds while map `map` is played.
  int pictureInSlot(int slot, int map) const;

  std::string dir_;
  std::vector<MapRecord> maps_;
  std::vector<Placement> placements_;
  MotionPack motions_;
  std::map<int, RgbaPicture> pictures_;  // by number; an empty one when it cannot be read
};

// The map run of stage `stage` (0..15): its first map up to the next stage's first, the last
// stage up to map 182. Empty for another number.
std::vector<int> stageMapRun(int stage);

}  // namespace formats
