#pragma once
// Runs a program of the build to its end and keeps what it printed, for end-to-end tests.
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct RunResult {
  int status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// `args[0]` is the program's path. `env` entries are set ("NAME=value") or removed
// ("NAME") on top of the test's own environment.
RunResult runProgram(const std::vector<std::string>& args,
                     const std::vector<std::string>& env = {});

// The path of a program built beside the tests.
std::string binPath(const std::string& name);
// The game itself.
inline std::string gamePath() { return binPath("vantor"); }

}  // namespace testing_support
