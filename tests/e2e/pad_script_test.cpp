/*
 * Runs the game headless with a small input script and reads state dumps around the press and the
 * release, so each change is pinned to its exact frame. One run writes the dumps, and heldIn then
 * picks the held bits of the pad and of the keys out of them.
 */
#include <gtest/gtest.h>

#include <regex>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

// The first "held" inside the named object of a state dump.
long long heldIn(const std::string& dump, const std::string& section) {
  std::smatch m;
  // [^}] keeps the match inside the section, so a held value from a later object is not taken. A
  // missing field gives -1, which matches no expected value.
  std::regex pattern("\"" + section + "\":\\{[^}]*?\"held\":(-?[0-9]+)");
  return std::regex_search(dump, m, pattern) ? std::stoll(m[1]) : -1;
}

TEST(PadScript, ScriptedPadButtonsReachThePadAndTheKeysFrameByFrame) {
  // Left on the pad is bit 0x1000; as a handset key (code 14) it is bit 0x2000.
  TempDir t;
  std::string script = t.write("pad.txt", "100 pad left down\n102 pad left up\n");
  std::vector<std::string> args = {testing_support::gamePath(),
                                   "--headless",
                                   "--frames",
                                   "103",
                                   "--seed",
                                   "1",
                                   "--save-dir",
                                   t.file("save"),
                                   "--input",
                                   script};
  for (int f = 99; f <= 103; ++f) {
    args.push_back("--dump-state");
    args.push_back(t.file(std::to_string(f) + ".json") + "@" + std::to_string(f));
  }
  auto r = runProgram(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const struct {
    int frame;
    long long pad, keys;
  } expected[] = {{99, 0, 0}, {100, 0x1000, 0x2000}, {101, 0x1000, 0x2000}, {102, 0, 0}};
  // A dump shows its own frame's input: the bit is set at 100, still set at 101 without a new
  // event, and gone at 102.
  for (const auto& e : expected) {
    const std::string dump = readText(t.file(std::to_string(e.frame) + ".json"));
    EXPECT_EQ(heldIn(dump, "pad"), e.pad) << "frame " << e.frame;
    EXPECT_EQ(heldIn(dump, "keys"), e.keys) << "frame " << e.frame;
  }
}

}  // namespace
