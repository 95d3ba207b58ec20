#include "world/play/play_numbers.h"

#include <iterator>

namespace world::play {

namespace {

constexpr int kFirstMaps[] = {1, 17, 35, 44, 53, 63, 74, 85, 94, 103, 114, 119, 134, 145, 158, 178};
constexpr int kProgressBits[] = {10, 1, 3, 8, 2, 4, 6, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23};

// The eight bosses' colours, by boss stage; the later stages' rooms take them by map.
constexpr std::uint32_t kBossColours[] = {0xFFFF00, 0x00FF00, 0xA03C00, 0x0000FF,
                                          0x808080, 0x00FFFF, 0xFF6400, 0xFF00FF};
constexpr std::uint32_t kOtherBossColour = 0xFF0000;
constexpr int kRedBossMap = 56;
constexpr int kLaterBossRooms = 58;  // 58..65 hold the eight bosses again, as do 168..175
constexpr int kBossStages = 8;

}  // namespace

int firstMap(int stage) {
  return stage >= 0 && stage < int(std::size(kFirstMaps)) ? kFirstMaps[stage] : -1;
}

int progressBit(int stage) {
  return stage >= 0 && stage < int(std::size(kProgressBits)) ? kProgressBits[stage] : -1;
}

std::uint32_t bossBarColour(int stage, int map) {
  if (stage == 3 && map == kRedBossMap) return kOtherBossColour;
  if (stage >= 0 && stage < kBossStages) return kBossColours[stage];
  if (map >= kLaterBossRooms && map < kLaterBossRooms + kBossStages)
    return kBossColours[map - kLaterBossRooms];
  if (map >= kRefightFirst && map <= kRefightLast) return kBossColours[map - kRefightFirst];
  return kOtherBossColour;
}

}  // namespace world::play
