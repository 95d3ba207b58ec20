#pragma once
// The command line of every content tool: each tool describes its flags and operands once,
// in a table, and the parser prints --help from it and reports mistakes the same way for
// every tool ("vantor-map: unknown option '--x'", then the usage line, status 2).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace flags {

struct Flag {
  std::string name;   // "--out"
  std::string alias;  // a short spelling ("-o"), or empty
  std::string value;  // what the value is called ("DIR"); empty for a switch
  std::string help;
  // Takes the value (empty for a switch); false when the value is not acceptable.
  std::function<bool(const std::string&)> apply;
};

struct Command {
  std::string program;   // "vantor-map"
  std::string operands;  // as the usage line names them: "TILESETS MAPS"
  std::string about;     // what the tool does, lines of at most 80 columns
  std::vector<Flag> flags;
  int minOperands = 0;
  int maxOperands = -1;  // -1: no limit
};

// Parses argv[1..]. Empty to go on with `operands` filled; otherwise the status main()
// returns: 0 after --help or -h (help on stdout), 2 after a mistake (reason and usage on
// stderr). `--name=value` is taken as well as `--name value`.
std::optional<int> parse(const Command& command, int argc, const char* const* argv,
                         std::vector<std::string>& operands);

std::string helpText(const Command& command);

// Reports a mistake found after parsing (a missing flag, two flags that exclude each other)
// the way parse() does, and returns 2.
int usageError(const Command& command, const std::string& reason);

// Value parsers for the common cases: a whole number in lo..hi, and a comma list of them.
bool parseNumber(const std::string& text, long lo, long hi, long& out);
bool parseNumberList(const std::string& text, long lo, long hi, std::vector<long>& out);

}  // namespace flags
