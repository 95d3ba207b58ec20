#include <algorithm>

#include "world/game_record.h"

namespace world {

void GameRecord::setBossRushStageListMake() {
  constexpr int kBosses = 8;
  constexpr int kDraws = 10000;
  std::int32_t* order = bossRushOrder.data();
  std::fill(order, order + kBosses, -1);
  int n = 0;
  for (int draw = 0; draw < kDraws && n < kBosses; ++draw) {
    const int r = Rand(kBosses);
    if (std::find(order, order + n, r) == order + n) order[n++] = r;
  }
  // An unlucky run of the generator still leaves every boss in the list once.
  for (int boss = 0; boss < kBosses && n < kBosses; ++boss)
    if (std::find(order, order + n, boss) == order + n) order[n++] = boss;
}

}  // namespace world
