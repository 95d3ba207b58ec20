/*
 * Covers the text that goes into and comes out of the test harness: command line flags with their
 * help and manual page, input scripts, and the JSON writer. The flag tests go through one parse
 * helper that hands back the options and, on request, the reason for a failure. The script tests
 * check both the events that were read and the line number an error names. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "app/harness/input_script.h"
#include "app/harness/options.h"
#include "app/json_writer.h"

namespace {

// Returns the options whether or not parsing succeeded, so a caller that expects a failure must
// pass error. On success error is set to an empty string, which is how the tests below tell the
// two apart.
app::Options parse(std::vector<std::string> args, std::string* error = nullptr) {
  app::Options o;
  std::string e;
  bool ok = app::parseOptions(args, o, e);
  if (error != nullptr) *error = ok ? "" : e;
  return o;
}

// Values may follow a flag as the next argument or after an equals sign. A screenshot's "@12" is
// split off as its frame, and without it the frame is -1.
TEST(Options, FramedTargetsAndValues) {
  app::Options o = parse({"--headless", "--frames", "30", "--screenshot", "a.png@12",
                          "--screenshot=b.png", "--device-screen", "2400x1080", "--warp", "3:7"});
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 30);
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[0].file, "a.png");
  EXPECT_EQ(o.screenshots[0].frame, 12);
  EXPECT_EQ(o.screenshots[1].frame, -1);
  EXPECT_FLOAT_EQ(o.deviceScreen.width, 2400);
  EXPECT_EQ(o.warpStage, 3);
  EXPECT_EQ(o.warpMap, 7);
}

TEST(Options, DesktopWindowChoices) {
  const app::Options defaults = parse({});
  EXPECT_FALSE(defaults.integerScale);
  EXPECT_TRUE(defaults.pauseOnFocusLoss);
  const app::Options chosen = parse({"--scale-mode", "integer", "--no-pause-on-focus-loss"});
  EXPECT_TRUE(chosen.integerScale);
  EXPECT_FALSE(chosen.pauseOnFocusLoss);
  // A repeated flag takes its last value, so fit undoes the integer before it.
  EXPECT_FALSE(parse({"--scale-mode=integer", "--scale-mode=fit"}).integerScale);
}

// The manual page comes from the flag table, with the hyphens roff would otherwise break.
TEST(Options, TheManualPageListsEveryFlagOfTheHelp) {
  const std::string help = app::helpText();
  const std::string page = app::manualPage();
  EXPECT_EQ(page.rfind(".TH VANTOR 6", 0), 0u);
  std::size_t at = 0;
  int flagsSeen = 0;
  // A flag's row in the help starts with a line break, two spaces and "--". Adding 3 skips the
  // break and the spaces, so start lands on the first dash, and the name runs to the next space or
  // line end.
  while ((at = help.find("\n  --", at)) != std::string::npos) {
    const std::size_t start = at + 3;
    const std::size_t end = help.find_first_of(" \n", start);
    std::string escaped;
    // Each hyphen gets a backslash, so --pad is looked up in the page as \-\-pad between the bold
    // and roman font marks.
    for (char c : help.substr(start, end - start)) escaped += c == '-' ? "\\-" : std::string(1, c);
    EXPECT_NE(page.find("\\fB" + escaped + "\\fR"), std::string::npos) << escaped;
    ++flagsSeen;
    at = end;
  }
  // Without a minimum count the test would pass if the loop matched no row at all.
  EXPECT_GT(flagsSeen, 20);
}

TEST(Options, BadFlagsGiveOneClearReason) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},      {"--frames"},      {"--frames", "-3"},
      {"--scale", "0"}, {"--pad", "left"}, {"--device-screen", "12"},
      {"--verify"},     {"--help=yes"},    {"--screenshot", "x.png@0"}};
  for (const auto& args : bad) {
    std::string error;
    parse(args, &error);
    EXPECT_FALSE(error.empty()) << args[0];
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(Options, ABadValueNamesTheValuesTheFlagTakes) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--scale", "9"}, "bad value '9' for --scale (expected a whole number from 1 to 8)"},
      {{"--scale=0"}, "bad value '0' for --scale (expected a whole number from 1 to 8)"},
      {{"--pad", "maybe"}, "bad value 'maybe' for --pad (expected show, hide or auto)"},
      {{"--scale-mode", "sharp"}, "bad value 'sharp' for --scale-mode (expected fit or integer)"},
      {{"--no-pause-on-focus-loss=1"}, "--no-pause-on-focus-loss takes no value"},
      {{"--warp", "3:x"},
       "bad value '3:x' for --warp (expected STAGE from 0 to 255, or STAGE:MAP with MAP from 0 "
       "to 4095)"},
      {{"--data", "a", "--frames", "-1"},
       "bad value '-1' for --frames (expected a whole number of frames, 0 or more)"},
  };
  for (const Case& c : cases) {
    std::string error;
    parse(c.args, &error);
    EXPECT_EQ(error, c.message);
  }
  std::string error;
  parse({"--scale", "8"}, &error);
  EXPECT_EQ(error, "");
}

// The flags are listed by hand here. The manual page test takes its flags from the help itself, so
// it would not notice one that had dropped out of both.
TEST(Options, HelpListsEveryFlag) {
  std::string help = app::helpText();
  for (const char* flag :
       {"--data",       "--save-dir",    "--scale",      "--fullscreen",
        "--pad",        "--headless",    "--frames",     "--frame-times",
        "--seed",       "--input",       "--verify",     "--record",
        "--screenshot", "--screen-shot", "--dump-state", "--device-screen",
        "--print-fit",  "--print-keys",  "--warp",       "--validate-data",
        "--help",       "--version",     "--scale-mode", "--no-pause-on-focus-loss",
        "--print-man"}) {
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
  }
}

TEST(InputScript, ReadsEventsHeadersAndComments) {
  app::InputScript s;
  std::string error;
  ASSERT_TRUE(
      app::parseInputScript("#vantor-input 1\n#seed 9\n# a comment\n"
                            "300 touch 0 down 141 68   # finger\r\n"
                            "200 key Escape down\n201 key Escape up\n400 back\n"
                            "#hash 480 00000000deadbeef\n",
                            s, error))
      << error;
  EXPECT_TRUE(s.hasSeed);
  EXPECT_EQ(s.seed, 9u);
  ASSERT_EQ(s.events.size(), 4u);
  EXPECT_EQ(s.events[0].frame, 200);  // sorted by frame
  EXPECT_EQ(s.events[2].text, "touch 0 down 141 68");
  EXPECT_EQ(s.events[2].line, 4);
  EXPECT_EQ(s.hashes.at(480), "00000000deadbeef");
  // A hash counts towards the last frame too: the last event is at 400, but the hash at 480 is
  // later.
  EXPECT_EQ(s.lastFrame, 480);
}

TEST(InputScript, ALineThatDoesNotParseNamesItsNumber) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"10 back\nxx key A down\n", "2:"},
      {"10 key NoSuchKey down\n", "1:"},
      {"\n\n5 touch 0 sideways 1 2\n", "3:"},
      {"0 back\n", "1:"},
      {"7\n", "1:"},
      {"7 dance\n", "1:"},
      {"#seed lots\n", "1:"}};
  for (const auto& [text, prefix] : cases) {
    app::InputScript s;
    std::string error;
    EXPECT_FALSE(app::parseInputScript(text, s, error)) << text;
    EXPECT_EQ(error.rfind(prefix, 0), 0u) << text << " -> " << error;
  }
}

TEST(JsonWriter, NestsAndEscapes) {
  app::JsonWriter j;
  j.beginObject();
  j.value("n", 5);
  j.value("s", std::string("a\"b\n"));
  std::int32_t v[] = {1, -2};
  j.intArray("v", v, 2);
  std::uint8_t bytes[] = {0x00, 0x40, 0xff};
  // Two lowercase digits are written per byte, zeros included, so 0x00, 0x40, 0xff give 0040ff.
  j.hex("h", bytes, 3);
  j.beginObject("o");
  j.value("t", true);
  j.endObject();
  j.endObject();
  EXPECT_EQ(j.text(), R"({"n":5,"s":"a\"b\n","v":[1,-2],"h":"0040ff","o":{"t":true}})");
}

}  // namespace
