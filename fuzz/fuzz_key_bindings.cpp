// keys.cfg through the settings reader, and the recording's one-word form of the bindings
// written back and read again, which must give the same bindings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "input/key_bindings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  input::KeyBindings bindings = input::KeyBindings::defaults();
  std::vector<std::string> problems;
  bindings.apply(text, "keys.cfg", problems);
  const std::string word = input::bindingsSetting(bindings);
  input::KeyBindings again = input::KeyBindings::defaults();
  std::string error;
  if (!input::applyBindingsSetting(word, again, error) || input::bindingsSetting(again) != word) {
    std::abort();
  }
  std::string other = input::KeyBindings::defaults().describe();
  input::applyBindingsSetting(text, again, error);
  other += again.settingsFile();
  return 0;
}
