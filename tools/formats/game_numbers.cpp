#include "formats/game_numbers.h"

namespace formats {

const std::vector<int>& requiredMotions() {
  static const std::vector<int> motions = {
      2,    20,   21,   22,   23,   24,   25,   28,   32,   33,   36,   37,  40,  41,
      44,   45,   48,   51,   52,   71,   72,   73,   78,   79,   96,   97,  114, 115,
      160,  165,  201,  202,  203,  204,  205,  206,  209,  210,  211,  212, 214, 622,
      1204, 1212, 1219, 1255, 1612, 1658, 1802, 1842, 1912, 1942, 2109, 3021};
  return motions;
}

const std::vector<int>& stageFirstMaps() {
  static const std::vector<int> maps = {1,  17,  35,  44,  53,  63,  74,  85,
                                        94, 103, 114, 119, 134, 145, 158, 178};
  return maps;
}

std::vector<int> recolouredEntries(int picture) {
  if (picture == 1) return {2};                         // the font's text colour
  if (picture == 2) return {1, 2};                      // the player's colours by weapon
  if (picture == 4) return {7, 16, 17};                 // the boss portraits
  if (picture == 40) return {1, 2, 3};                  // the large figure of the weapon-get screen
  if (picture >= 6 && picture <= 21) return {4, 5, 6};  // tile sets loaded into slot 6
  return {};
}

}  // namespace formats
