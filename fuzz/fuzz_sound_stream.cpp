// A music stream (sound/N.cks) through the header test and the stream reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio/sound_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!audio::isStreamFile(data, size)) return 0;
  audio::Clip clip;
  std::string error;
  audio::readStream(data, size, clip, error);
  return 0;
}
