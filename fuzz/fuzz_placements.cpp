// bin/haichi.d through the placement reader, then every map's spawn so that each placement
// the reader kept is used as the game uses it.
#include <cstddef>
#include <cstdint>

#include "world/record/data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static world::GameRecord record;
  if (!world::readPlacements(record, world::Bytes(data, data + size))) return 0;
  for (int m = 0; m < 4; ++m) {
    record.mapNo = m;
    record.Load_Game();
  }
  return 0;
}
