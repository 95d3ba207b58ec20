/*
 * Turns the text of the achievement list into id and name pairs, reading it line by line in a
 * single pass. Each entry is checked as it is read, and the first problem ends the parse with its
 * line number in the error. The total can only be judged once the text has run out, so that check
 * comes last.
 */
#include "platform/host/achievement_list.h"

#include <set>
#include <sstream>

#include "platform/engine/printable.h"

namespace host {

namespace {

std::string trimmed(const std::string& s) {
  std::size_t begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  std::size_t end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

bool validId(const std::string& id) {
  for (char c : id) {
    // Spelled-out ranges keep the test independent of the locale and turn away bytes outside
    // ASCII.
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return !id.empty() && id.size() <= 64;
}

}  // namespace

bool parseAchievementList(const std::string& text, std::vector<Achievement>& out,
                          std::string& error) {
  out.clear();
  std::istringstream in(text);
  std::string line;
  std::set<std::string> seen;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string body = trimmed(line);
    // Skipped lines still advance the counter, so errors give the line as an editor shows it.
    if (body.empty() || body[0] == '#') continue;
    std::size_t gap = body.find_first_of(" \t");
    Achievement entry;
    entry.id = body.substr(0, gap);
    // "win_1  First win" gives "win_1" and "First win". The body is already trimmed, so the name
    // is empty only when there is no gap.
    entry.name = gap == std::string::npos ? std::string() : trimmed(body.substr(gap));
    std::string where = "line " + std::to_string(number) + ": ";
    if (!validId(entry.id)) {
      error = where + "bad identifier '" + engine::printable(entry.id) + "'";
      return false;
    }
    if (entry.name.empty()) {
      error = where + "no display name after '" + engine::printable(entry.id) + "'";
      return false;
    }
    if (!seen.insert(entry.id).second) {
      error = where + "identifier '" + engine::printable(entry.id) + "' listed twice";
      return false;
    }
    if (int(out.size()) == kAchievementCount) {
      error = where + "more than " + std::to_string(kAchievementCount) + " achievements";
      return false;
    }
    out.push_back(std::move(entry));
  }
  if (int(out.size()) != kAchievementCount) {
    error = "found " + std::to_string(out.size()) + " achievements, expected " +
            std::to_string(kAchievementCount);
    return false;
  }
  return true;
}

}  // namespace host
