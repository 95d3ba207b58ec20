/*
 * Escapes text for the terminal, and builds from it a capped list of problem lines that print()
 * writes to stderr.
 */
#include "platform/engine/printable.h"

#include <cstdio>

namespace engine {

std::string printable(std::string_view text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Where char is signed, a UTF-8 byte would be negative and pass for a control byte below.
    const auto c = static_cast<unsigned char>(ch);
    // Escaping the backslash keeps a literal \x1b in the text distinct from an escaped control
    // byte.
    if (c < 0x20 || c == 0x7F || c == '\\') {
      out += "\\x";
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    } else {
      out += ch;
    }
  }
  return out;
}

std::vector<std::string> ProblemReport::lines(const std::vector<std::string>& problems,
                                              std::string_view source) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < problems.size() && i < kShown; ++i) {
    out.push_back("vantor: " + printable(problems[i]));
  }
  if (problems.size() > kShown) {
    // Seven problems give five lines and a rest of 2; the test above keeps this unsigned
    // subtraction from wrapping.
    const std::size_t rest = problems.size() - kShown;
    out.push_back("vantor: " + printable(source) + ": " + std::to_string(rest) + " more problem" +
                  (rest == 1 ? "" : "s") + " like these");
  }
  return out;
}

void ProblemReport::print(const std::vector<std::string>& problems, std::string_view source) {
  for (const std::string& line : lines(problems, source))
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace engine
