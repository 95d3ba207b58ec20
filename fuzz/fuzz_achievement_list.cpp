// The pack's cfg/achievements.txt through the list reader the game and the pack check
// share: a list it accepts has the twenty entries with distinct plain identifiers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/host/achievement_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<host::Achievement> list;
  std::string error;
  if (!host::parseAchievementList(text, list, error)) return 0;
  std::set<std::string> ids;
  for (const host::Achievement& a : list) {
    if (a.id.empty() || a.id.size() > 64 || !ids.insert(a.id).second) std::abort();
  }
  if (list.size() != std::size_t(host::kAchievementCount)) std::abort();
  return 0;
}
