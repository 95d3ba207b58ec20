// The pad's animation data file through the decoder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/anim/anim_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  anim::AnimData out;
  std::string error;
  anim::decode(data, size, out, error);
  return 0;
}
