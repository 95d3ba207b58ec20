// txt/t.txt through the line reader.
#include <cstddef>
#include <cstdint>

#include "world/record/data_files.h"

// One static record takes every input's lines, so its state carries over between calls.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static world::GameRecord record;
  world::readTextLines(record, world::Bytes(data, data + size));
  return 0;
}
