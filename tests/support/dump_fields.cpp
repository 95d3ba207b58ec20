#include "support/dump_fields.h"

#include <regex>

#include "support/temp_dir.h"

namespace testing_support {

int dumpInt(const std::string& json, const std::string& key) {
  std::smatch m;
  const std::regex pattern("\"" + key + "\":(-?[0-9]+)");
  return std::regex_search(json, m, pattern) ? std::stoi(m[1]) : -12345;
}

VerifiedReplay verifyWithDumps(const std::string& script, const std::vector<int>& frames,
                               const std::string& dir) {
  std::vector<std::string> args = {gamePath(), "--headless", "--save-dir", dir + "/save",
                                   "--input",  script,       "--verify"};
  for (int frame : frames) {
    args.push_back("--dump-state");
    args.push_back(dir + "/" + std::to_string(frame) + ".json@" + std::to_string(frame));
  }
  VerifiedReplay result;
  result.run = runProgram(args);
  for (int frame : frames)
    result.dumps.push_back(readText(dir + "/" + std::to_string(frame) + ".json"));
  return result;
}

}  // namespace testing_support
