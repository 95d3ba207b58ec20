// An input script or recording through the parser. The events are only parsed, never run:
// running them needs the live program.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/harness/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  app::InputScript script;
  std::string error;
  app::parseInputScript(text, script, error);
  return 0;
}
