#include <cstdlib>

#include "world/record/game_record.h"

namespace world {

// A linear congruential step in 32-bit unsigned arithmetic, so the same seed gives the same
// numbers on every machine.
int GameRecord::Rand(int n) {
  randState = randState * 214013u + 2531011u;
  const int high = static_cast<int>(randState >> 16);
  // No range holds nothing: the original divided by zero here.
  if (n == 0) return 0;
  return std::abs(high - 32767) % n;
}

}  // namespace world
