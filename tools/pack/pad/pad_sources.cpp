/*
 * Reads the pad's three text sources (letters, buttons and layouts) line by line into the
 * structures the drawing code takes. Each parser stops at the first bad line, returns false and
 * names the line in error, except that a letter cut off by the end of the text is named by its
 * character. Entries read before the failure stay in out, so callers should use it only after
 * true.
 */
#include <sstream>

#include "pack/pad/pad_art.h"

namespace pad_art {

namespace {

bool isComment(const std::string& line) {
  const std::size_t a = line.find_first_not_of(" \t\r");
  return a == std::string::npos || line[a] == '#';
}

}  // namespace

bool parseGlyphs(const std::string& text, Glyphs& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  char current = 0;
  int row = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Comments and blank lines are skipped only between letters; once a letter has started, its
    // seven rows must follow directly, and a blank line among them is an error.
    if (current == 0 && isComment(line)) continue;
    if (current == 0) {
      if (line.size() != 3 || line.rfind("= ", 0) != 0) {
        error = "line " + std::to_string(number) + ": expected '= C' to start a letter";
        return false;
      }
      current = line[2];
      row = 0;
      continue;
    }
    if (line.size() != 5 || line.find_first_not_of("X.") != std::string::npos) {
      error = "line " + std::to_string(number) + ": a letter row is five of X and .";
      return false;
    }
    // A letter defined again overwrites the earlier rows one by one.
    out[current][std::size_t(row)] = line;
    if (++row == 7) current = 0;
  }
  if (current != 0) {
    error = "the letter '" + std::string(1, current) + "' has fewer than 7 rows";
    return false;
  }
  return true;
}

bool parseButtons(const std::string& text, std::vector<ButtonSource>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (isComment(line)) continue;
    std::istringstream words(line);
    ButtonSource b;
    std::string colour;
    if (!(words >> b.pack >> b.animation >> b.icon >> b.label >> colour) || colour.size() != 7 ||
        colour[0] != '#') {
      error = "line " + std::to_string(number) + ": expected 'pack animation icon label #rrggbb'";
      return false;
    }
    std::string size;
    if (words >> size) {
      if (size != "small") {
        error = "line " + std::to_string(number) + ": the sixth word can only be 'small'";
        return false;
      }
      b.small = true;
    }
    // Words are split at spaces, so an empty label cannot be written as such and '-' stands for
    // it.
    if (b.label == "-") b.label.clear();
    b.colour = hex(colour);
    out.push_back(b);
  }
  return true;
}

bool parseLayouts(const std::string& text, Layouts& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (isComment(line)) continue;
    std::istringstream words(line);
    std::array<int, 4> row{};
    if (!(words >> row[0] >> row[1] >> row[2] >> row[3])) {
      error = "line " + std::to_string(number) + ": expected four numbers";
      return false;
    }
    out.push_back(row);
  }
  return true;
}

}  // namespace pad_art
