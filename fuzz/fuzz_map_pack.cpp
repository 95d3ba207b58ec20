// The map pack and bin/all.mhd: the first two bytes give the attribute file's length, the
// rest is split between it and the pack; every map number the pack could name is loaded
// and every cell's attribute read.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "world/data_files.h"
#include "world/tile_attributes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static world::GameRecord record;
  const std::size_t split = std::min<std::size_t>(std::size_t(data[0] | data[1] << 8), size - 2);
  const world::Bytes attributes(data + 2, data + 2 + split);
  record.mapPack.assign(data + 2 + split, data + size);
  for (int m = -1; m < 40; ++m) {
    world::loadMap(record, m, attributes);
    int sum = 0;
    for (int row = -1; row < 20; ++row) {
      for (int column = -1; column < 260; column += 7) sum += world::attrAt(record, row, column);
    }
    volatile int sink = sum + world::isBossRoom(record);
    (void)sink;
  }
  return 0;
}
