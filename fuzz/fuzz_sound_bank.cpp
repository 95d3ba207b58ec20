// sound/se.ckb through the bank reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/sound_file.h"

// Hands the raw input to the bank reader; entries and error start empty each call and are
// discarded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<audio::BankEntry> entries;
  std::string error;
  audio::readBank(data, size, entries, error);
  return 0;
}
