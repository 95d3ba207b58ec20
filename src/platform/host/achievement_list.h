#pragma once
// The game's twenty achievements as the data pack lists them ("cfg/achievements.txt"):
// one line each, in index order, an identifier and a display name. The layout is in
// docs/formats.md.
#include <string>
#include <vector>

namespace host {

inline constexpr int kAchievementCount = 20;
inline constexpr const char* kAchievementListFile = "cfg/achievements.txt";

struct Achievement {
  std::string id;
  std::string name;
};

// False, with the line number and reason in `error`, unless the text holds exactly twenty
// entries with distinct identifiers.
bool parseAchievementList(const std::string& text, std::vector<Achievement>& out,
                          std::string& error);

}  // namespace host
