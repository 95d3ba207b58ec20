// The save file ("scratchpad") through the start-up rule, then the fields the game reads
// from the block at once.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/record/game_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static world::GameRecord record;
  record.acceptSave(std::vector<std::uint8_t>(data, data + size));
  record.takePendingScores();
  record.loadRecordsTable();
  return 0;
}
