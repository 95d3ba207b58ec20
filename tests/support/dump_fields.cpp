#include "support/dump_fields.h"

#include <regex>

namespace testing_support {

int dumpInt(const std::string& json, const std::string& key) {
  std::smatch m;
  const std::regex pattern("\"" + key + "\":(-?[0-9]+)");
  return std::regex_search(json, m, pattern) ? std::stoi(m[1]) : -12345;
}

}  // namespace testing_support
