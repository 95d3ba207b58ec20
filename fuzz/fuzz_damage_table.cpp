// bin/damage.bin through the table reader.
#include <cstddef>
#include <cstdint>

#include "world/record/data_files.h"

// The static record outlives the call, so each input is read over the last.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static world::GameRecord record;
  world::readDamageTable(record, world::Bytes(data, data + size));
  return 0;
}
