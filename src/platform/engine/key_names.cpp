/*
 * Translates key names to key codes and back through one table, built on first use and searched
 * from the front in both directions. Names match in any letter case, so "escape" and "AC Back"
 * both give key::Back, while keyName() answers "Escape" for it.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/engine/events.h"

namespace engine {

namespace {

struct KeyNameEntry {
  std::string name;
  KeyCode code;
};

// The first name given for a code is the one keyName answers.
const std::vector<KeyNameEntry>& keyNameTable() {
  static const std::vector<KeyNameEntry> table = [] {
    std::vector<KeyNameEntry> t = {
        {"Escape", key::Back}, {"AC Back", key::Back}, {"Backspace", key::Backspace},
        {"Tab", key::Tab},     {"Return", key::Enter}, {"Space", key::Space},
        {"Left", key::Left},   {"Right", key::Right},  {"Up", key::Up},
        {"Down", key::Down},
    };
    for (int n = 0; n < 10; ++n) t.push_back({std::string(1, char('0' + n)), key::Digit0 + n});
    for (int n = 0; n < 26; ++n) t.push_back({std::string(1, char('A' + n)), key::A + n});
    // F12 gets 80 + 12 - 1 = 91. The letters above end at 50 + 25 = 75, so the two ranges do not
    // meet.
    for (int n = 1; n <= 12; ++n) t.push_back({"F" + std::to_string(n), key::F1 + n - 1});
    return t;
  }();
  return table;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower() is undefined for negative values, which a plain char holding a non-ASCII
           // byte can have.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

KeyCode keyCodeFromName(const std::string& name) {
  for (const KeyNameEntry& entry : keyNameTable()) {
    if (sameIgnoringCase(entry.name, name)) return entry.code;
  }
  return key::None;
}

std::string keyName(KeyCode code) {
  for (const KeyNameEntry& entry : keyNameTable()) {
    if (entry.code == code) return entry.name;
  }
  // Reached for key::None too, as it has no table entry.
  return "";
}

}  // namespace engine
