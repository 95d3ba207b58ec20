/*
 * Checks how text is made fit for a terminal or log: control bytes are spelled out as hex, and a
 * long list of problems is cut to a few lines and a count. The report escapes its lines in the
 * same way, which the last check shows.
 */
#include "platform/engine/printable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Printable, ControlBytesAreWrittenOutAndTheRestStays) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain words", "plain words"},
      {std::string("a\x1b[2Jb", 6), "a\\x1b[2Jb"},
      {std::string("cut\0here", 8), "cut\\x00here"},
      {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
      {"del\x7f", "del\\x7f"},
      {"back\\slash", "back\\x5cslash"},
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
      {"", ""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(engine::printable(in), out) << out;
}

std::vector<std::string> problems(std::size_t n) {
  std::vector<std::string> out;
  for (std::size_t i = 1; i <= n; ++i) out.push_back("f:" + std::to_string(i) + ": bad");
  return out;
}

TEST(ProblemReport, TheFirstFewLinesThenACount) {
  const std::size_t shown = engine::ProblemReport::kShown;
  struct Row {
    std::size_t problems;
    std::size_t lines;
    const char* last;
  };
  // Exactly the limit adds no count line. Beyond it one line counts the rest: 200000 - 5 = 199995,
  // with the singular for one.
  const std::vector<Row> rows = {{0, 0, ""},
                                 {shown, shown, "vantor: f:5: bad"},
                                 {shown + 1, shown + 1, "vantor: f: 1 more problem like these"},
                                 {200000, shown + 1, "vantor: f: 199995 more problems like these"}};
  for (const Row& row : rows) {
    const auto lines = engine::ProblemReport::lines(problems(row.problems), "f");
    ASSERT_EQ(lines.size(), row.lines) << row.problems;
    if (!lines.empty()) {
      EXPECT_EQ(lines.back(), row.last);
    }
  }
  EXPECT_EQ(engine::ProblemReport::lines({"f:1: \x1b[31mred"}, "f").front(),
            "vantor: f:1: \\x1b[31mred");
}

}  // namespace
