/*
 * Converts damage rows between a text source, a vector of 26-byte rows and the binary table.
 * compileDamage() reads the text line by line, records a message for a mistake and goes on, so one
 * run can report many; its rows are complete only when it returns true.
 */
#include "formats/damage.h"

#include <map>
#include <sstream>

namespace formats {

Bytes writeDamageTable(const std::vector<DamageRow>& rows) {
  // Header: n = 0, then n + 3 bytes the game skips.
  Bytes out = {0, 0, 0, 0};
  for (const DamageRow& r : rows)
    for (int8_t b : r) out.push_back(uint8_t(b));
  return out;
}

bool readDamageTable(const Bytes& bytes, std::vector<DamageRow>& rows, std::string& error) {
  rows.clear();
  if (bytes.empty()) {
    error = "empty damage table";
    return false;
  }
  size_t header = size_t(bytes[0]) + 4;
  if (bytes.size() < header) {
    error = "damage table shorter than its " + std::to_string(header) + "-byte header";
    return false;
  }
  // A tail shorter than 26 bytes is ignored: with a first byte of 0, both 56 and 60 bytes hold two
  // rows.
  for (size_t at = header; at + 26 <= bytes.size(); at += 26) {
    DamageRow r{};
    for (size_t b = 0; b < 26; ++b) r[b] = int8_t(bytes[at + b]);
    rows.push_back(r);
  }
  return true;
}

namespace {

// Byte, range and name of each field of a row.
struct Field {
  const char* name;
  int byte;
  int lo, hi;
};

const Field kFields[] = {
    {"energy", 0, -128, 127}, {"contact", 1, -128, 127}, {"score", 2, 0, 255},
    {"half", 19, -128, 127},  {"full", 20, -128, 127},   {"half8", 21, -128, 127},
    {"full8", 22, -128, 127},
};

bool parseInt(const std::string& s, long& v) {
  try {
    size_t used = 0;
    // Base 0 lets the prefix choose: "0x10" is 16 and "010" is 8. Comparing `used` turns down
    // "12x"; an empty or overflowing string throws and ends as false.
    v = std::stol(s, &used, 0);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

bool compileDamage(const SourceFile& source, std::vector<DamageRow>& rows,
                   std::vector<std::string>& errors) {
  rows.clear();
  std::istringstream in(source.text);
  std::string raw;
  int lineNo = 0;
  // `errors` may already hold messages from other sources, so success is judged by whether it
  // grows from here.
  size_t before = errors.size();
  auto fail = [&](const std::string& what) {
    errors.push_back(source.name + ":" + std::to_string(lineNo) + ": " + what);
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    size_t hash = raw.find('#');
    if (hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    if (w[0] == "rows" && w.size() == 2) {
      long n = 0;
      if (!parseInt(w[1], n) || n < 1 || n > 255) {
        fail("rows needs a count of 1..255");
        continue;
      }
      // Class lines are checked against this size, so 'rows' has to come before them. New rows
      // start as zeros.
      rows.resize(size_t(n), DamageRow{});
      continue;
    }
    if (w[0] != "class" || w.size() < 2) {
      fail("expected 'rows N' or 'class N[-M] field=value ...'");
      continue;
    }
    size_t dash = w[1].find('-');
    long lo = 0, hi = 0;
    if (!parseInt(w[1].substr(0, dash), lo) ||
        (dash != std::string::npos && !parseInt(w[1].substr(dash + 1), hi))) {
      fail("class '" + w[1] + "' is not a number or a range");
      continue;
    }
    if (dash == std::string::npos) hi = lo;
    if (lo < 0 || hi < lo || hi >= long(rows.size())) {
      fail("class " + w[1] + " is outside the " + std::to_string(rows.size()) +
           " rows declared with 'rows'");
      continue;
    }
    // Values are gathered by byte first and then written to each class of the range; a byte named
    // twice on a line keeps the last value.
    std::map<int, int> values;
    for (size_t i = 2; i < w.size(); ++i) {
      size_t eq = w[i].find('=');
      if (eq == std::string::npos) {
        fail("'" + w[i] + "' needs =value");
        continue;
      }
      std::string name = w[i].substr(0, eq), value = w[i].substr(eq + 1);
      if (name == "weapons") {
        std::istringstream list(value);
        int weapon = 0;
        for (std::string item; std::getline(list, item, ','); ++weapon) {
          long v = 0;
          if (weapon > 13 || !parseInt(item, v) || v < -128 || v > 127) {
            fail("weapons takes up to 14 values of -128..127");
            break;
          }
          // The list fills bytes 3..16 from the front: `weapons=5,6` sets bytes 3 and 4 and leaves
          // the other twelve alone.
          values[3 + weapon] = int(v);
        }
        continue;
      }
      int byte = -1, min = -128, max = 127;
      for (const Field& f : kFields)
        if (name == f.name) {
          byte = f.byte;
          min = f.lo;
          max = f.hi;
        }
      long n = 0;
      // Names outside the table: w0..w13 reach the bytes of the weapons list one at a time, and
      // b0..b25 reach a byte by its position. The b form takes -128..255, so a byte can be written
      // signed or unsigned.
      if (byte < 0 && name.size() > 1 && (name[0] == 'w' || name[0] == 'b') &&
          parseInt(name.substr(1), n)) {
        if (name[0] == 'w' && n >= 0 && n <= 13) byte = int(3 + n);
        if (name[0] == 'b' && n >= 0 && n <= 25) {
          byte = int(n);
          max = 255;
        }
      }
      if (byte < 0) {
        fail("unknown damage field '" + name + "'");
        continue;
      }
      long v = 0;
      if (!parseInt(value, v) || v < min || v > max) {
        fail("'" + name + "' = " + value + " is outside " + std::to_string(min) + ".." +
             std::to_string(max));
        continue;
      }
      values[byte] = int(v);
    }
    // The cast keeps the low eight bits: score=200 is held as -56, and writeDamageTable() puts it
    // out as 200 again.
    for (long c = lo; c <= hi; ++c)
      for (const auto& [byte, v] : values) rows[size_t(c)][size_t(byte)] = int8_t(v);
  }
  // An empty source makes no mistake on any line, so it needs a check of its own.
  if (rows.empty() && errors.size() == before) errors.push_back(source.name + ": no 'rows N' line");
  return errors.size() == before;
}

}  // namespace formats
