/*
 * Reads pixel art from text in a single pass over its lines. The parser is in one of two states:
 * directive lines are stripped of comments and split into words, while lines between 'at' and
 * 'end' are taken character by character through the legend. The checks that need the whole text,
 * such as whether reserved entries exist, wait until the last line has been read.
 */
#include "formats/pixel_art.h"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

namespace formats {

namespace {

bool parseHexColour(const std::string& s, Rgba& out) {
  if (s.size() != 6 && s.size() != 8) return false;
  // Checking each digit first matters because stoul would also accept a sign or a 0x prefix. With
  // at most 8 hex digits, the conversion cannot overflow.
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  unsigned long v = std::stoul(s, nullptr, 16);
  // Six digits get full opacity appended, so 202020 becomes 202020FF.
  if (s.size() == 6) v = (v << 8) | 0xFF;
  out = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
  return true;
}

// Accepts a number only if it fills the whole string and lies in lo..hi: "12px" stops after 2
// characters and is refused. stol throws when there are no digits or the value overflows, and
// `out` is then left alone.
bool parseInt(const std::string& s, int lo, int hi, int& out) {
  if (s.empty()) return false;
  size_t used = 0;
  long v = 0;
  try {
    v = std::stol(s, &used, 10);
  } catch (...) {
    return false;
  }
  if (used != s.size() || v < lo || v > hi) return false;
  out = int(v);
  return true;
}

std::string stripComment(const std::string& line) {
  // A comment starts at a '#' in the first column or after a space, so the '#' in "a#b" is kept.
  // It follows that '#' cannot be defined as a legend character, since the space before it would
  // start a comment.
  size_t hash = line.find(" #");
  std::string s = line.rfind('#', 0) == 0 ? std::string() : line.substr(0, hash);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
  size_t start = s.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : s.substr(start);
}

}  // namespace

bool parsePixelArt(const std::string& text, const std::string& name, IndexedPicture& picture,
                   std::string& error) {
  picture = IndexedPicture();
  // Maps each character to its palette index. Two characters may share an index, and the later
  // colour then wins.
  std::map<char, int> legend;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  bool sized = false;
  bool inRows = false;
  int rowX = 0, rowY = 0;
  auto fail = [&](const std::string& what) {
    error = name + ":" + std::to_string(lineNo) + ": " + what;
    return false;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (inRows) {
      // Rows skip stripComment, because '#' and leading spaces here are positions in the picture
      // and must be looked up like other characters. Only trailing blanks are dropped.
      std::string row = raw;
      while (!row.empty() && (row.back() == ' ' || row.back() == '\t')) row.pop_back();
      if (row == "end") {
        inRows = false;
        continue;
      }
      for (size_t i = 0; i < row.size(); ++i) {
        auto it = legend.find(row[i]);
        if (it == legend.end())
          return fail(std::string("character '") + row[i] + "' is not in the legend");
        int x = rowX + int(i);
        // set() would ignore a pixel outside without a word, so the test is made here to report
        // it. After "at 4 2", the third character of the second row is pixel 6,3.
        if (!picture.inside(x, rowY))
          return fail("pixel " + std::to_string(x) + "," + std::to_string(rowY) +
                      " lies outside the " + std::to_string(picture.width) + "x" +
                      std::to_string(picture.height) + " picture");
        picture.set(x, rowY, uint8_t(it->second));
      }
      // An empty row also counts, moving down one line without drawing.
      ++rowY;
      continue;
    }
    std::string line = stripComment(raw);
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    std::vector<std::string> args;
    for (std::string a; words >> a;) args.push_back(a);
    if (word == "size") {
      int w = 0, h = 0;
      if (sized) return fail("size given twice");
      if (args.size() != 2 || !parseInt(args[0], 1, 4096, w) || !parseInt(args[1], 1, 4096, h))
        return fail("size needs a width and a height of 1..4096");
      // The new picture starts empty, so colours and reserved entries given before 'size' are
      // carried over.
      std::vector<Rgba> palette = picture.palette;
      std::vector<int> reserved = picture.reserved;
      picture = IndexedPicture(w, h);
      picture.palette = palette;
      picture.reserved = reserved;
      sized = true;
    } else if (word == "colour") {
      int index = 0;
      Rgba colour{};
      if (args.size() != 3 || args[0].size() != 1)
        return fail("colour needs a character, an index and RRGGBB or RRGGBBAA");
      if (!parseInt(args[1], 0, kMaxPaletteEntries - 1, index))
        return fail("palette index must be 0.." + std::to_string(kMaxPaletteEntries - 1));
      if (!parseHexColour(args[2], colour))
        return fail("colour '" + args[2] + "' is not RRGGBB or RRGGBBAA");
      if (legend.count(args[0][0])) return fail("character '" + args[0] + "' defined twice");
      legend[args[0][0]] = index;
      picture.setColour(index, colour);
    } else if (word == "reserve") {
      if (args.empty()) return fail("reserve needs palette indexes");
      for (const std::string& a : args) {
        int index = 0;
        if (!parseInt(a, 0, kMaxPaletteEntries - 1, index))
          return fail("palette index must be 0.." + std::to_string(kMaxPaletteEntries - 1));
        // The colour may still follow, so whether the entry exists is checked only at the end.
        picture.reserved.push_back(index);
      }
    } else if (word == "at") {
      if (!sized) return fail("'at' before 'size'");
      if (args.size() != 2 || !parseInt(args[0], 0, 4095, rowX) ||
          !parseInt(args[1], 0, 4095, rowY))
        return fail("at needs an x and a y");
      inRows = true;
    } else {
      return fail("unknown directive '" + word + "'");
    }
  }
  if (inRows) return fail("rows not closed with 'end'");
  if (!sized) return fail("no size given");
  if (picture.palette.empty()) return fail("no colours given");
  // Entries below the highest colour index exist even without a line of their own: with colours 0
  // and 3, entries 1 and 2 are black and pass, while 5 fails.
  for (int r : picture.reserved)
    if (size_t(r) >= picture.palette.size())
      return fail("reserved entry " + std::to_string(r) + " has no colour");
  return true;
}

bool loadPixelArt(const std::string& path, IndexedPicture& picture, std::string& error) {
  // Binary mode leaves line endings as stored, and the parser removes the carriage returns itself.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = path + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return parsePixelArt(text.str(), path, picture, error);
}

}  // namespace formats
