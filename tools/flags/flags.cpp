/*
 * Turns a table of flags into a usage line, a help page and a parser for argv. The parser walks
 * the arguments once, from left to right, and calls a flag's `apply` as soon as it meets the flag,
 * so flags before a mistake have already taken effect when the status comes back. Operands are
 * collected on the way and counted at the end.
 */
#include "flags/flags.h"

#include <charconv>
#include <cstdio>
#include <sstream>

namespace flags {

namespace {

constexpr size_t kHelpColumn = 26;
constexpr size_t kWidth = 80;

std::string usageLine(const Command& command) {
  std::string line = "usage: " + command.program;
  for (const Flag& f : command.flags)
    line += " [" + f.name + (f.value.empty() ? "" : " " + f.value) + "]";
  if (!command.operands.empty()) line += " " + command.operands;
  return line + "\n";
}

// Compares the whole spelling, so a shortened name is not found. The pointer leads into
// `command.flags` and lasts only while that vector is left unchanged.
const Flag* find(const Command& command, const std::string& name) {
  for (const Flag& f : command.flags)
    if (name == f.name || (!f.alias.empty() && name == f.alias)) return &f;
  return nullptr;
}

}  // namespace

std::string helpText(const Command& command) {
  std::string text = usageLine(command) + command.about;
  if (!text.empty() && text.back() != '\n') text += "\n";
  std::vector<Flag> listed = command.flags;
  // parse() answers help before it looks at the table, so this row is just for the listing and its
  // null `apply` is never called.
  listed.push_back({"--help", "-h", "", "show this help and exit", nullptr});
  for (const Flag& f : listed) {
    std::string line = "  " + (f.alias.empty() ? "" : f.alias + ", ") + f.name +
                       (f.value.empty() ? "" : " " + f.value);
    // The help starts in one column and wraps at 80 columns under itself.
    if (line.size() >= kHelpColumn) text += line + "\n", line.clear();
    // "  -o, --out DIR" is 15 characters and gets 11 spaces; a label of 26 or more is already on a
    // line of its own.
    line.resize(kHelpColumn, ' ');
    std::istringstream words(f.help);
    for (std::string word; words >> word;) {
      // The first word after the margin is exempt, so a word too long for the column is printed
      // whole and no blank row comes before it.
      if (line.size() > kHelpColumn && line.size() + 1 + word.size() > kWidth)
        text += line + "\n", line.assign(kHelpColumn, ' ');
      line += (line.size() > kHelpColumn ? " " : "") + word;
    }
    text += line + "\n";
  }
  return text;
}

int usageError(const Command& command, const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n%s", command.program.c_str(), reason.c_str(),
               usageLine(command).c_str());
  return 2;
}

std::optional<int> parse(const Command& command, int argc, const char* const* argv,
                         std::vector<std::string>& operands) {
  operands.clear();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(helpText(command).c_str(), stdout);
      return 0;
    }
    if (arg.size() < 2 || arg[0] != '-') {
      operands.push_back(arg);
      continue;
    }
    std::string name = arg, value;
    bool inlineValue = false;
    // Only the first '=' splits: `--set=a=b` gives the value "a=b", and `--set=` counts as an
    // inline empty value. `-o=x` is looked up whole.
    if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      inlineValue = true;
    }
    const Flag* flag = find(command, name);
    if (!flag) return usageError(command, "unknown option '" + arg + "' (see --help)");
    if (flag->value.empty() && inlineValue)
      return usageError(command, flag->name + " takes no value");
    if (!flag->value.empty() && !inlineValue) {
      if (i + 1 >= argc) return usageError(command, flag->name + " needs a value: " + flag->value);
      value = argv[++i];
    }
    if (!flag->apply(value))
      return usageError(command, "bad value '" + value + "' for " + flag->name + " (expected " +
                                     flag->value + ")");
  }
  int count = int(operands.size());
  if (count < command.minOperands || (command.maxOperands >= 0 && count > command.maxOperands)) {
    std::string wanted = command.operands.empty() ? "no operands" : command.operands;
    return usageError(command, "expects " + wanted + ", got " + std::to_string(count) + " operand" +
                                   (count == 1 ? "" : "s"));
  }
  return std::nullopt;
}

bool parseNumber(const std::string& text, long lo, long hi, long& out) {
  long v = 0;
  // from_chars takes no leading space or '+' and stops at the first character that doesn't fit, so
  // "12x" fails on `end`. On failure `out` keeps its old value.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
    return false;
  out = v;
  return true;
}

bool parseNumberList(const std::string& text, long lo, long hi, std::vector<long>& out) {
  std::vector<long> values;
  std::istringstream list(text);
  for (std::string item; std::getline(list, item, ',');) {
    long v = 0;
    if (!parseNumber(item, lo, hi, v)) return false;
    values.push_back(v);
  }
  if (values.empty()) return false;
  // Appended once every item has passed, so a bad list leaves `out` alone and a second call adds
  // to the first.
  out.insert(out.end(), values.begin(), values.end());
  return true;
}

}  // namespace flags
