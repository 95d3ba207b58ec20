#pragma once
// Text from a file or the command line on its way into a message on the terminal: a control
// byte from a garbage file must never reach it raw (an escape sequence would change the
// terminal itself), and a NUL must not end the message early.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// `text` with every control byte (below 0x20, and 0x7F) and every backslash written as \xNN;
// other bytes, UTF-8 included, stay as they are.
std::string printable(std::string_view text);

// Reports a reader's problems without flooding: the first few lines as they are, then one
// line with the count of the rest. Each line is printed through printable().
class ProblemReport {
 public:
  static constexpr std::size_t kShown = 5;

  // Every line goes to stderr as "vantor: LINE"; past kShown, one closing line
  // "vantor: SOURCE: N more problems like these" stands for the rest.
  static void print(const std::vector<std::string>& problems, std::string_view source);
  // The lines print() writes, for the tests.
  static std::vector<std::string> lines(const std::vector<std::string>& problems,
                                        std::string_view source);
};

}  // namespace engine
