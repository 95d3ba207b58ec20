#pragma once
// The weapon button's order: the even weapons up to 12, then the odd ones up to 13, then
// back to the buster, skipping what the player does not own.
#include <cstdint>

namespace world {

// Whether the progress bits give the player weapon w (the buster always, 14 and 15 never).
bool ownsWeapon(std::uint32_t progressBits, int w);
// The weapon after `current`.
int nextWeapon(int current, std::uint32_t progressBits);

}  // namespace world
