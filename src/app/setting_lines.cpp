/*
 * Merges two settings texts in memory: both are split into lines, the fresh lines are indexed by
 * key, and the old text is then walked once, deciding line by line what to copy, replace or drop.
 */
#include "app/setting_lines.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace app {

namespace {

std::string trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// The key of a "key = value" line, "" for a comment, a blank line or no '='.
std::string keyOf(const std::string& line) {
  const std::string body = trimmed(line);
  if (body.empty() || body[0] == '#') return "";
  const std::size_t eq = body.find('=');
  // Only the first '=' splits, so "a = b=c" has the key "a"; "= 5" gives "" and counts as having
  // no key.
  return eq == std::string::npos ? "" : trimmed(body.substr(0, eq));
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace

std::string mergeSettingLines(const std::string& old, const std::string& fresh,
                              const std::vector<std::string>& known) {
  if (old.empty()) return fresh;
  std::map<std::string, std::string> freshLines;
  std::vector<std::string> freshOrder;
  for (const std::string& line : linesOf(fresh)) {
    const std::string key = keyOf(line);
    if (key.empty() || freshLines.count(key) != 0) continue;
    freshLines[key] = line;
    freshOrder.push_back(key);
  }
  std::set<std::string> written;
  std::string out;
  for (const std::string& line : linesOf(old)) {
    const std::string key = keyOf(line);
    // These lines are copied untrimmed, though a last line without a newline gains one.
    if (key.empty() || std::find(known.begin(), known.end(), key) == known.end()) {
      out += line + "\n";
      continue;
    }
    const auto it = freshLines.find(key);
    // insert reports false for a key already written, which drops its repeats.
    if (it == freshLines.end() || !written.insert(key).second) continue;
    out += it->second + "\n";
  }
  // freshOrder keeps the order of `fresh`; walking the map would sort the keys.
  for (const std::string& key : freshOrder) {
    if (written.count(key) == 0) out += freshLines[key] + "\n";
  }
  return out;
}

}  // namespace app
