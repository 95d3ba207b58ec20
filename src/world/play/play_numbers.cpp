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

// The stage select's fortress maps: every boss beaten opens the first, its four stages
// cleared open the second; on each, the path reaches one stage further for each stage
// cleared, as far as the highest progress bit shows.
constexpr std::uint32_t kFirstFortressOpen = 0x57FF;
constexpr std::uint32_t kSecondFortressOpen = 0x7D7FF;
constexpr int kFirstFortressStage = 8;
constexpr int kSecondFortressStage = 12;
constexpr int kFortressStages = 4;
constexpr int kFirstReachOffset = 14;
constexpr int kSecondReachOffset = 18;

bool complete(std::uint32_t progress, std::uint32_t mask) { return (progress & mask) == mask; }

int highestBit(std::uint32_t progress) {
  for (int bit = 24; bit >= 1; --bit)
    if ((progress >> bit & 1u) != 0) return bit;
  return 0;
}

}  // namespace

bool stageOpen(int stage, std::uint32_t progress, std::string& why) {
  if (stage < kFirstFortressStage || stage >= kSecondFortressStage + kFortressStages) return true;
  const bool second = stage >= kSecondFortressStage;
  const std::string name = "stage " + std::to_string(stage);
  if (!complete(progress, kFirstFortressOpen)) {
    why = name + " opens once the eight bosses are beaten";
    return false;
  }
  if (second && !complete(progress, kSecondFortressOpen)) {
    why = name + " opens once stages 8 to 11 are cleared";
    return false;
  }
  const int onMap = stage - (second ? kSecondFortressStage : kFirstFortressStage);
  if (onMap > highestBit(progress) - (second ? kSecondReachOffset : kFirstReachOffset)) {
    why = name + " opens once stage " + std::to_string(stage - 1) + " is cleared";
    return false;
  }
  return true;
}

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
