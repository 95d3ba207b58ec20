/*
 * Turns motion source text into a MotionPack in several passes over one shared list of lines.
 * Constants and motion names are gathered first, then motions with their labels and pending
 * records, and only then are the records encoded, so an operand can refer to a constant, motion or
 * label that comes later in the sources. Operand names, ranges and byte positions come from the
 * command table, not from code here. An error is noted and the work goes on, so one run can report
 * many; success means the error list ends up empty.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <sstream>

#include "formats/motion_commands.h"
#include "formats/motion_source.h"
#include "formats/source_files.h"

namespace formats {

namespace {

using Line = SourceLine;

// A record kept as text until all labels are known. The motion number travels with it because a
// target such as ":loop" leaves its motion out and means the one the record stands in.
struct PendingRecord {
  Line line;
  int motion;
};

// The file and line are those of the 'motion' line and serve the message about a second definition
// of the same number.
struct Motion {
  const SourceFile* file = nullptr;
  int line = 0;
  std::vector<PendingRecord> records;
  // Label to record index within this motion, counted from 0.
  std::map<std::string, int> labels;
};

// A name can't begin with a digit or a sign, so it can't be mistaken for a literal, which number()
// tries first.
bool isName(const std::string& s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

// Accepts an optional sign, then decimal or 0x digits, and the whole string must be used up:
// "-0x10" gives -16, while "12a", "-" and "" give nothing.
std::optional<long long> parseLiteral(const std::string& s) {
  if (s.empty()) return std::nullopt;
  size_t i = 0;
  bool negative = false;
  if (s[0] == '-' || s[0] == '+') {
    negative = s[0] == '-';
    i = 1;
  }
  int base = 10;
  // At least one character must follow the prefix. A bare "0x" stays decimal and then fails on the
  // 'x'.
  if (s.size() > i + 2 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Twelve digits at most keeps the sum below inside a long long: even twelve hex digits need only
  // 48 bits. The tighter range check comes later, in parseComponent.
  if (i >= s.size() || s.size() - i > 12) return std::nullopt;
  long long v = 0;
  for (; i < s.size(); ++i) {
    int d = std::isdigit(static_cast<unsigned char>(s[i])) ? s[i] - '0'
            : (base == 16 && std::isxdigit(static_cast<unsigned char>(s[i])))
                ? std::tolower(static_cast<unsigned char>(s[i])) - 'a' + 10
                : -1;
    if (d < 0) return std::nullopt;
    v = v * base + d;
  }
  return negative ? -v : v;
}

class Assembler {
 public:
  Assembler(const std::vector<SourceFile>& files, std::vector<std::string>& errors)
      : files_(files), errors_(errors), first_(errors.size()) {}

  // The order of steps matters: collectMotions looks up constants in motion numbers, and encode
  // looks up labels in all motions.
  bool run(MotionPack& pack) {
    for (const SourceFile& f : files_) split(f);
    collectConstants();
    collectMotions();
    pack = MotionPack();
    for (int m = 0; m < kMotionCount; ++m) {
      // Each entry is the position of the motion's first record, so motion m owns records index[m]
      // up to, not including, index[m + 1]. A motion that is not defined gets the same value as
      // the next entry, an empty range. With 3 records in motion 0, none in 1 and 2 in 2, the
      // index starts 0, 3, 3, 5.
      pack.index[size_t(m)] = uint32_t(pack.records.size());
      auto it = motions_.find(m);
      if (it == motions_.end()) continue;
      for (const PendingRecord& p : it->second.records) pack.records.push_back(encode(p));
    }
    // The closing entry gives the last motion its end.
    pack.index[kMotionCount] = uint32_t(pack.records.size());
    sortErrors();
    return errors_.empty();
  }

 private:
  void error(const Line& line, const std::string& what) {
    errors_.push_back(line.file->name + ":" + std::to_string(line.number) + ": " + what);
    // Must stay in step with errors_: where_[i] describes errors_[first_ + i]. The subtraction
    // needs line.file to point into files_.
    where_.push_back({size_t(line.file - files_.data()), line.number});
  }

  // Errors are found in several passes; report them in the order of the sources.
  void sortErrors() {
    // Sorts positions rather than the messages, since the keys live in where_. The stable sort
    // keeps several errors on one line in the order they were found.
    std::vector<size_t> order(where_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return where_[a] < where_[b]; });
    std::vector<std::string> sorted;
    for (size_t i : order) sorted.push_back(errors_[first_ + i]);
    std::copy(sorted.begin(), sorted.end(), errors_.begin() + long(first_));
  }

  void split(const SourceFile& f) {
    std::vector<Line> lines = splitSourceLines(f, true);
    // Later passes read words[0] at once, so they count on each line here having at least one
    // word.
    lines_.insert(lines_.end(), lines.begin(), lines.end());
  }

  // Two passes: const lines first, then the names given on 'motion NUMBER NAME' lines, which
  // become constants holding the motion number. After "motion 12 walk", "walk:0" means the same as
  // "12:0".
  void collectConstants() {
    for (const Line& line : lines_) {
      if (line.words[0] != "const") continue;
      const std::vector<std::string>& w = line.words;
      bool withEquals = w.size() == 4 && w[2] == "=";
      if (!(withEquals || w.size() == 3)) {
        error(line, "a constant is written 'const NAME = VALUE'");
        continue;
      }
      std::optional<long long> v = parseLiteral(w.back());
      if (!isName(w[1])) {
        error(line, "'" + w[1] + "' is not a name");
      } else if (!v) {
        error(line, "constant value '" + w.back() + "' is not a number");
      } else if (!define(line, w[1], *v)) {
        continue;
      }
    }
    for (const Line& line : lines_) {
      if (line.words[0] != "motion" || line.words.size() != 3) continue;
      // Only a literal number gives the name a value here; a number written as a constant is
      // resolved later, in collectMotions.
      std::optional<long long> v = parseLiteral(line.words[1]);
      if (v && isName(line.words[2])) define(line, line.words[2], *v);
    }
  }

  bool define(const Line& line, const std::string& name, long long v) {
    if (commandByName(name) || name == "raw" || name == "const" || name == "motion") {
      error(line, "'" + name + "' is a command name and cannot be a constant");
      return false;
    }
    // Repeating a definition with the same value is allowed, so several sources can state the same
    // constant.
    auto it = constants_.find(name);
    if (it != constants_.end() && it->second != v) {
      error(line, "constant '" + name + "' defined again with another value");
      return false;
    }
    constants_[name] = v;
    return true;
  }

  std::optional<long long> number(const std::string& s) {
    if (std::optional<long long> v = parseLiteral(s)) return v;
    auto it = constants_.find(s);
    if (it != constants_.end()) return it->second;
    return std::nullopt;
  }

  // Sorts the remaining lines into motions without looking at operands. Here current is the motion
  // that labels and records go to, or null when there is none.
  void collectMotions() {
    Motion* current = nullptr;
    int currentNumber = -1;
    for (const Line& line : lines_) {
      const std::string& head = line.words[0];
      if (head == "const") continue;
      if (head == "motion") {
        // Cleared before the checks, so that records under a rejected header are reported and
        // don't land in the motion before it.
        current = nullptr;
        if (line.words.size() < 2 || line.words.size() > 3) {
          error(line, "a motion starts with 'motion NUMBER' or 'motion NUMBER NAME'");
          continue;
        }
        std::optional<long long> m = number(line.words[1]);
        if (!m) {
          error(line, "motion number '" + line.words[1] + "' is neither a number nor a constant");
          continue;
        }
        if (*m < 0 || *m >= kMotionCount) {
          error(line, "motion number " + std::to_string(*m) + " is outside 0.." +
                          std::to_string(kMotionCount - 1));
          continue;
        }
        // try_emplace leaves an existing motion untouched, so the first definition stays and the
        // second is reported.
        auto [it, fresh] = motions_.try_emplace(int(*m));
        if (!fresh) {
          error(line, "motion " + std::to_string(*m) + " already defined at " +
                          it->second.file->name + ":" + std::to_string(it->second.line));
          continue;
        }
        it->second.file = line.file;
        it->second.line = line.number;
        // The pointer stays good while more motions are added, because std::map doesn't move its
        // elements.
        current = &it->second;
        currentNumber = int(*m);
        continue;
      }
      if (line.words.size() == 1 && head.size() > 1 && head.back() == ':') {
        std::string label = head.substr(0, head.size() - 1);
        if (!current) {
          error(line, "label '" + label + "' outside a motion");
        } else if (!isName(label)) {
          error(line, "'" + label + "' is not a name");
        } else if (!current->labels.emplace(label, int(current->records.size())).second) {
          // A label names the record that follows it: after two records, records.size() is 2, the
          // index of the third. A label takes up no record itself.
          error(line, "label '" + label + "' defined twice in this motion");
        }
        continue;
      }
      if (!current) {
        error(line, "record before the first 'motion' line");
        continue;
      }
      current->records.push_back({line, currentNumber});
    }
  }

  // Parses "NUMBER" or a constant into a component's range.
  bool parseComponent(const Line& line, const std::string& operand, const std::string& text,
                      const Component& c, int& out) {
    // The range depends on the component's bias as well as its type: a U8 with bias 1 takes
    // -1..254. On failure out is left as it was.
    std::optional<long long> v = number(text);
    if (!v) {
      error(line, "operand '" + operand + "': '" + text + "' is neither a number nor a constant");
      return false;
    }
    if (*v < componentMin(c) || *v > componentMax(c)) {
      error(line, "operand '" + operand + "' = " + std::to_string(*v) + " is outside " +
                      std::to_string(componentMin(c)) + ".." + std::to_string(componentMax(c)));
      return false;
    }
    out = int(*v);
    return true;
  }

  // Reads MOTION:STEP. The step is tried as a literal, then as a label of the target motion, then
  // as a constant, so a label wins over a constant of the same name.
  bool parseTarget(const Line& line, const OperandForm& op, const std::string& text, int ownMotion,
                   int& motion, int& step) {
    size_t colon = text.find(':');
    if (colon == std::string::npos) {
      error(line, std::string("operand '") + op.name + "' needs MOTION:STEP");
      return false;
    }
    std::string m = text.substr(0, colon), s = text.substr(colon + 1);
    if (m.empty()) {
      motion = ownMotion;
    } else if (!parseComponent(line, op.name, m, op.parts[0], motion)) {
      return false;
    }
    if (parseLiteral(s)) return parseComponent(line, op.name, s, op.parts[1], step);
    // The label is looked up in the motion being aimed at, not in the one holding the record. This
    // is why encoding waits until collectMotions has seen each source.
    auto it = motions_.find(motion);
    if (it != motions_.end()) {
      auto label = it->second.labels.find(s);
      if (label != it->second.labels.end()) {
        step = label->second;
        return true;
      }
    }
    if (constants_.count(s)) return parseComponent(line, op.name, s, op.parts[1], step);
    error(line, "operand '" + std::string(op.name) + "': motion " + std::to_string(motion) +
                    " has no label '" + s + "'");
    return false;
  }

  void parseOperand(const Line& line, const OperandForm& op, const std::string& text, bool bare,
                    int ownMotion, MotionRecord& record) {
    // A flag can stand alone, as in "fliph", which stores 1. Written with a value, as in
    // "fliph=0", it goes through the number path below.
    if (op.kind == OperandKind::Flag && bare) {
      writeComponent(record, op.parts[0], 1);
      return;
    }
    if (bare) {
      error(line, std::string("operand '") + op.name + "' needs a value");
      return;
    }
    if (op.kind == OperandKind::Target) {
      int motion = 0, step = 0;
      if (!parseTarget(line, op, text, ownMotion, motion, step)) return;
      writeComponent(record, op.parts[0], motion);
      writeComponent(record, op.parts[1], step);
      return;
    }
    if (op.kind == OperandKind::Enum) {
      // A text that matches no name falls through to the number path, so values without a name can
      // still be written as numbers.
      for (const EnumName& e : op.names)
        if (text == e.name) {
          writeComponent(record, op.parts[0], e.value);
          return;
        }
    }
    // Splits at commas and keeps empty pieces, so "3,,4" counts as three values. The values pair
    // up with op.parts in written order: "src=3,4" stores 3 at byte 7 and 4 at byte 6.
    std::vector<std::string> parts;
    std::string rest = text;
    for (size_t comma; (comma = rest.find(',')) != std::string::npos; rest.erase(0, comma + 1))
      parts.push_back(rest.substr(0, comma));
    parts.push_back(rest);
    if (parts.size() != op.parts.size()) {
      error(line, std::string("operand '") + op.name + "' takes " +
                      std::to_string(op.parts.size()) + " value" +
                      (op.parts.size() == 1 ? "" : "s separated by commas"));
      return;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
      int v = 0;
      if (!parseComponent(line, op.name, parts[i], op.parts[i], v)) return;
      writeComponent(record, op.parts[i], v);
    }
  }

  // Starts from an all-zero record, so bytes of operands left out stay 0. After an error a record
  // is still returned, and the error list makes the run fail.
  MotionRecord encode(const PendingRecord& p) {
    const Line& line = p.line;
    MotionRecord record{};
    const std::string& mnemonic = line.words[0];
    const CommandForm* form = commandByName(mnemonic);
    bool raw = mnemonic == "raw";
    if (!form && !raw) {
      error(line, "unknown command '" + mnemonic + "'");
      return record;
    }
    if (form) record[kCommandByte] = uint8_t(form->code);
    // For 'raw' there is no form, so only the command byte counts as covered and the others can be
    // set with bN.
    std::array<bool, kMotionRecordSize> covered = coveredBytes(form);
    std::vector<std::string> seen;
    for (size_t w = 1; w < line.words.size(); ++w) {
      const std::string& word = line.words[w];
      // Splits at the first '='. Without one the word is bare, which differs from "name=" with an
      // empty value: only a bare word can switch on a flag.
      size_t eq = word.find('=');
      std::string name = word.substr(0, eq);
      std::string text = eq == std::string::npos ? std::string() : word.substr(eq + 1);
      bool bare = eq == std::string::npos;
      for (const std::string& s : seen)
        if (s == name) error(line, "operand '" + name + "' given twice");
      seen.push_back(name);
      // 'raw' gets its command byte through 'cmd', as in "raw cmd=5 b0=1".
      if (raw && name == "cmd") {
        int v = 0;
        if (!bare && parseComponent(line, name, text, {FieldType::U8, kCommandByte}, v))
          record[kCommandByte] = uint8_t(v);
        else if (bare)
          error(line, "operand 'cmd' needs a value");
        continue;
      }
      const OperandForm* op = nullptr;
      if (form)
        for (const OperandForm& o : form->operands)
          if (name == o.name) op = &o;
      if (op) {
        parseOperand(line, *op, text, bare, p.motion, record);
        continue;
      }
      // What is no named operand may be a byte by number: "b7=255" sets byte 7. The sign and 'x'
      // test refuses spellings such as "b+7", which parseLiteral alone would take.
      std::optional<long long> b =
          name.size() > 1 && name[0] == 'b' ? parseLiteral(name.substr(1)) : std::nullopt;
      if (b && *b >= 0 && *b < long(kMotionRecordSize) &&
          name.find_first_of("+-x", 1) == std::string::npos) {
        // Bytes of named operands, and the command byte, can't be set this way, so one byte can't
        // get two values under two spellings.
        if (covered[size_t(*b)]) {
          error(line, "byte " + name + " belongs to a named operand of '" + mnemonic + "'");
          continue;
        }
        int v = 0;
        if (bare) {
          error(line, "operand '" + name + "' needs a value");
        } else if (parseComponent(line, name, text, {FieldType::U8, int(*b)}, v)) {
          record[size_t(*b)] = uint8_t(v);
        }
        continue;
      }
      error(line, "'" + mnemonic + "' has no operand '" + name + "'");
    }
    return record;
  }

  const std::vector<SourceFile>& files_;
  std::vector<std::string>& errors_;
  size_t first_;                               // errors before this run are not ours
  std::vector<std::pair<size_t, int>> where_;  // file index and line of each error
  std::vector<Line> lines_;
  std::map<std::string, long long> constants_;
  // Keyed by number, so the order in the sources doesn't decide the order in the pack.
  std::map<int, Motion> motions_;
};

}  // namespace

// Each call starts with no constants or motions, so sources that refer to each other must be
// passed together.
bool assembleMotions(const std::vector<SourceFile>& files, MotionPack& pack,
                     std::vector<std::string>& errors) {
  return Assembler(files, errors).run(pack);
}

}  // namespace formats
