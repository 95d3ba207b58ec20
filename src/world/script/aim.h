#pragma once
// The aim command's choice of one of 16 directions, clockwise from 0 = up (4 right, 8 down,
// 12 left), for an offset (dx, dy) with right and down positive.
namespace world {

int aimDirection(long long dx, long long dy);

}  // namespace world
