// The tools' shared command-line parser: flags by name, alias and name=value, operand counts
// at their bounds, and the same report for every mistake.
#include "flags/flags.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// What one parse left behind. An empty status means the tool can carry on; a number is the exit
// status to stop with. The starting count of -1 lies outside the 0..9 the flag accepts, so it
// cannot be mistaken for a parsed value.
struct Parsed {
  std::optional<int> status;
  std::vector<std::string> operands;
  std::string out;
  long count = -1;
  bool quiet = false;
  std::string err;
};

Parsed run(std::vector<std::string> args) {
  Parsed p;
  // The handlers capture `p` by reference and store straight into it; their result tells the
  // parser whether the value was good. The last two numbers allow one or two operands.
  const flags::Command command{
      "vantor-test",
      "A [B]",
      "  Tests the parser.\n",
      {{"--out", "-o", "DIR", "where to write",
        [&](const std::string& v) { return p.out = v, true; }},
       {"--count", "", "N", "how many, 0..9",
        [&](const std::string& v) { return flags::parseNumber(v, 0, 9, p.count); }},
       {"--quiet", "", "", "say nothing", [&](const std::string&) { return p.quiet = true; }}},
      1,
      2};
  args.insert(args.begin(), "vantor-test");
  // Filled after the insert, since moving the strings could invalidate their c_str pointers.
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  p.status = flags::parse(command, int(argv.size()), argv.data(), p.operands);
  // Ends the capture and discards the text; only stderr is kept.
  testing::internal::GetCapturedStdout();
  p.err = testing::internal::GetCapturedStderr();
  return p;
}

TEST(ToolFlags, ParsesOrReportsEachCommandLine) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> status;
    const char* err;  // expected in stderr, with the usage line after it
  };
  // 9 is the top of the range and passes, 10 does not. -h wins over the unknown option after it,
  // and an empty value is still a value, so it is rejected as a bad one and not as missing.
  const Case cases[] = {
      {{"a"}, std::nullopt, ""},
      {{"a", "b"}, std::nullopt, ""},
      {{}, 2, "vantor-test: expects A [B], got 0 operands"},
      {{"a", "b", "c"}, 2, "vantor-test: expects A [B], got 3 operands"},
      {{"--help"}, 0, ""},
      {{"-h", "--bogus"}, 0, ""},
      {{"--bogus", "a"}, 2, "vantor-test: unknown option '--bogus' (see --help)"},
      {{"a", "--out"}, 2, "vantor-test: --out needs a value: DIR"},
      {{"--quiet=yes", "a"}, 2, "vantor-test: --quiet takes no value"},
      {{"--count", "9", "a"}, std::nullopt, ""},
      {{"--count", "10", "a"}, 2, "vantor-test: bad value '10' for --count (expected N)"},
      {{"--count=-1", "a"}, 2, "vantor-test: bad value '-1' for --count (expected N)"},
      {{"--count", "", "a"}, 2, "bad value '' for --count"},
  };
  for (const Case& c : cases) {
    Parsed p = run(c.args);
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    EXPECT_EQ(p.status, c.status) << line;
    // An empty `err` is found in every string, so a success is really checked by the comparison
    // with "" below.
    EXPECT_NE(p.err.find(c.err), std::string::npos) << line << "\n" << p.err;
    if (c.status == 2) {
      EXPECT_NE(p.err.find("\nusage: vantor-test [--out DIR]"), std::string::npos) << line;
    }
    if (!c.status) {
      EXPECT_EQ(p.err, "") << line;
    }
  }
}

// A lone "-" is an operand, and only the first '=' splits name from value, so --out=y=z gives y=z.
TEST(ToolFlags, ValuesReachTheirFlagsAndOperandsKeepTheirOrder) {
  Parsed p = run({"-o", "x", "first", "--count=4", "--quiet", "-"});
  ASSERT_EQ(p.status, std::nullopt) << p.err;
  EXPECT_EQ(p.out, "x");
  EXPECT_EQ(p.count, 4);
  EXPECT_TRUE(p.quiet);
  EXPECT_EQ(p.operands, (std::vector<std::string>{"first", "-"}));
  EXPECT_EQ(run({"--out=y=z", "a"}).out, "y=z");
}

TEST(ToolFlags, HelpListsEveryFlagWithinEightyColumns) {
  // Only the help text is built, so the flags need no handler.
  flags::Command command{"vantor-test", "FILE", "  About.\n", {}, 1, 1};
  std::string help(120, 'x');
  for (int i = 0; i < 30; ++i) help += " word";
  command.flags.push_back({"--a-rather-long-flag-name", "", "VALUE", help, nullptr});
  command.flags.push_back({"--out", "-o", "DIR", "where", nullptr});
  const std::string text = flags::helpText(command);
  EXPECT_EQ(
      text.rfind(
          "usage: vantor-test [--a-rather-long-flag-name VALUE] [--out DIR] FILE\n  About.\n", 0),
      0u)
      << text;
  EXPECT_NE(text.find("\n  -o, --out DIR           where\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  -h, --help              show this help and exit\n"), std::string::npos);
  std::istringstream lines(text);
  int words = 0;
  for (std::string l; std::getline(lines, l);) {
    // A 120-letter word cannot fit in 80 columns and is left whole, so its line is exempt.
    if (l.find(std::string(120, 'x')) == std::string::npos) {
      EXPECT_LE(l.size(), 80u) << l;
    }
    // Counting across the wrapped lines shows that no word was lost or repeated.
    for (size_t at = l.find("word"); at != std::string::npos; at = l.find("word", at + 1)) ++words;
  }
  EXPECT_EQ(words, 30);
}

TEST(ToolFlags, NumberListsTakeEveryItemOrNone) {
  const struct {
    const char* text;
    bool ok;
  } cases[] = {{"0", true}, {"254", true},   {"255", false}, {"1,2,3", true},
               {"", false}, {"1,,2", false}, {"1,x", false}, {"-1", false}};
  for (const auto& c : cases) {
    // The 7 was there before: a list that fails must leave it alone, even when its first items
    // were valid, as in 1,x.
    std::vector<long> values{7};
    EXPECT_EQ(flags::parseNumberList(c.text, 0, 254, values), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_EQ(values, std::vector<long>{7}) << c.text;
    }
  }
}

}  // namespace
