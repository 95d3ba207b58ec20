#pragma once
// The pack builder runs a list of steps, each writing its own files into the data folder.
// A step lives in a file of its own under tools/pack/ and registers itself with
// VANTOR_PACK_STEP, so adding a kind of data needs no edit anywhere else.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pack {

struct Context {
  std::filesystem::path content;  // the content/ folder
  std::filesystem::path out;      // the data folder being written
  std::vector<std::string> errors;

  // Writes `bytes` to `relative` under `out` (creating folders). The file is rewritten only
  // when its bytes change, so a rebuild leaves unchanged files alone.
  bool writeFile(const std::string& relative, const std::vector<std::uint8_t>& bytes);
  bool writeText(const std::string& relative, const std::string& text);
  // Records a problem; the builder fails after running every step.
  void error(const std::string& message) { errors.push_back(message); }
};

// The lines of a text source without their line ends (a CR before LF is dropped too).
// False when the file cannot be read.
bool readTextLines(const std::filesystem::path& path, std::vector<std::string>& lines);

using StepFunction = void (*)(Context&);

struct Step {
  const char* name;
  int order;  // steps run in ascending order; equal orders by name
  StepFunction run;
};

std::vector<Step>& steps();

struct RegisterStep {
  RegisterStep(const char* name, int order, StepFunction run) {
    steps().push_back({name, order, run});
  }
};

}  // namespace pack

#define VANTOR_PACK_STEP(name, order, fn) \
  static const ::pack::RegisterStep vantorPackStep_##fn(name, order, fn)
