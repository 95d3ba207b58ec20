// bin/allscript.d through the pack reader, then every record the index names.
#include <cstddef>
#include <cstdint>

#include "world/record/data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static world::GameRecord record;
  world::readMotionPack(record, world::Bytes(data, data + size));
  volatile std::size_t sink = world::motionRecordCount(record);
  (void)sink;
  return 0;
}
