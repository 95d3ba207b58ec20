/*
 * Pulls numbers out of a state dump by searching its text for quoted keys rather than parsing
 * JSON, and runs the game to produce such dumps. verifiedDumps gives verifyWithDumps a temporary
 * folder and hands back the dump texts, which a test can pass to the lookup functions. The
 * searches rely on there being no space between a key's colon and its value.
 */
#include "support/dump_fields.h"

#include <gtest/gtest.h>

#include <regex>

#include "support/temp_dir.h"

namespace testing_support {

int dumpInt(const std::string& json, const std::string& key) {
  std::smatch m;
  const std::regex pattern("\"" + key + "\":(-?[0-9]+)");
  return std::regex_search(json, m, pattern) ? std::stoi(m[1]) : -12345;
}

int dumpItem(const std::string& json, const std::string& key, int index) {
  const std::size_t open = json.find("\"" + key + "\":[");
  if (open == std::string::npos || index < 0) return -12345;
  std::size_t at = json.find('[', open) + 1;
  // Each pass steps over one comma: in "hp":[3,7,9] index 1 stops at the 7, while index 3 meets
  // the bracket first and gives -12345.
  for (int k = 0; k < index; ++k) {
    at = json.find_first_of(",]", at);
    if (at == std::string::npos || json[at] == ']') return -12345;
    ++at;
  }
  if (at >= json.size() || json[at] == ']') return -12345;
  return std::stoi(json.substr(at));
}

int objectsWith(const std::string& json, const std::string& field, int value) {
  // The closing comma keeps a value of 3 from matching 30; it also means the field has to be
  // followed by another.
  const std::string key = "\"" + field + "\":" + std::to_string(value) + ",";
  int n = 0;
  for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at + 1)) ++n;
  return n;
}

VerifiedReplay verifyWithDumps(const std::string& script, const std::vector<int>& frames,
                               const std::string& dir, const std::vector<std::string>& extra) {
  std::vector<std::string> args = {gamePath(), "--headless", "--save-dir", dir + "/save",
                                   "--input",  script,       "--verify"};
  for (int frame : frames) {
    args.push_back("--dump-state");
    args.push_back(dir + "/" + std::to_string(frame) + ".json@" + std::to_string(frame));
  }
  args.insert(args.end(), extra.begin(), extra.end());
  VerifiedReplay result;
  result.run = runProgram(args);
  // A dump that was not written reads as an empty string, so there is still one entry per frame.
  for (int frame : frames)
    result.dumps.push_back(readText(dir + "/" + std::to_string(frame) + ".json"));
  return result;
}

std::vector<std::string> verifiedDumps(const std::string& script, const std::vector<int>& frames) {
  TempDir t;
  VerifiedReplay r = verifyWithDumps(script, frames, t.path());
  if (r.run.status == 0) return std::move(r.dumps);
  ADD_FAILURE() << script << ": " << r.run.err;
  return {};
}

std::string replaySaveLine(const std::string& script) {
  const std::string text = readText(script);
  const std::size_t at = text.find("#setting save ");
  if (at == std::string::npos) return {};
  // Without a newline the length is huge, and substr stops at the end of the text.
  return text.substr(at, text.find('\n', at) - at);
}

}  // namespace testing_support
