/*
 * Runs the built game headless with scripted input, then judges it by the text of its state dump
 * and by screenshots. The scripted run leaves the demo for the top menu, and the exit dialog test
 * adds its own keys to that same script. Another run changes the motion count in a copy of the
 * data pack, so that the menu has to appear without input. The picture checks look only at the
 * area that the title picture covers when centred on the shot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "platform/engine/files.h"
#include "platform/engine/png.h"
#include "support/picture_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

// The boot ends in the attract demo, about 70 frames in: OK leaves it for the title menu,
// and down then moves the menu's cursor.
constexpr const char* kScript =
    "100 pad ok down\n"
    "102 pad ok up\n"
    "110 pad down down\n"
    "112 pad down up\n";

// How many pixels inside the title picture's area (the picture being centred on the design
// area) pass `test`.
template <typename Test>
int countUnderTitle(const engine::Bitmap& shot, const engine::Bitmap& title, Test test) {
  // Half the spare space lies on each side: a shot 720 wide with a title 600 wide gives left = 60.
  // A title larger than the shot gives a negative offset.
  const int left = (shot.width - title.width) / 2;
  const int top = (shot.height - title.height) / 2;
  int count = 0;
  // Both ends are clamped to the shot, so a title that overhangs it never leads to a pixel outside
  // the bitmap.
  for (int y = std::max(top, 0); y < std::min(top + title.height, shot.height); ++y)
    for (int x = std::max(left, 0); x < std::min(left + title.width, shot.width); ++x)
      if (test(x, y)) ++count;
  return count;
}

// The shift drops the low eight bits of the pixel, so one with nothing set above them counts as
// dark.
int litPixelsUnderTitle(const engine::Bitmap& shot, const engine::Bitmap& title) {
  return countUnderTitle(shot, title, [&](int x, int y) { return (shot.pixel(x, y) >> 8) != 0; });
}

// Pixels inside the title picture's area where two shots agree.
int samePixelsUnderTitle(const engine::Bitmap& a, const engine::Bitmap& b,
                         const engine::Bitmap& title) {
  // The area is worked out from the first shot alone and the second is read at the same
  // coordinates, so it must be at least as large.
  return countUnderTitle(a, title, [&](int x, int y) { return a.pixel(x, y) == b.pixel(x, y); });
}

// Returns the key together with its braces, or an empty string when the key is absent, which makes
// the later searches fail with a message. The match ends at the first closing brace, so it suits
// only objects with no object inside them. The key goes into the pattern as it is, so it must hold
// no regex characters.
std::string section(const std::string& json, const std::string& key) {
  std::smatch m;
  const std::regex pattern("\"" + key + "\":\\{[^}]*\\}");
  return std::regex_search(json, m, pattern) ? m[0].str() : std::string();
}

// One run supplies both pictures: the demo is shot at frame 90, ahead of the first OK at frame
// 100, and the menu is shot after the input.
TEST(Title, OkLeavesTheDemoForTheMenuWithItsMusicAndDownPlaysTheMenuSound) {
  TempDir t;
  const std::string demoShot = t.file("demo.png");
  const std::string titleShot = t.file("title.png");
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "130", "--seed", "1",
                       "--save-dir", t.file("save"), "--input", t.write("in.txt", kScript),
                       "--screenshot", demoShot + "@90", "--screenshot", titleShot, "--dump-state",
                       t.file("state.json")});
  ASSERT_EQ(r.status, 0) << r.err;

  const std::string state = readText(t.file("state.json"));
  // The closing comma is part of the search, so that a state of 50 does not pass for 5.
  EXPECT_NE(state.find("\"gameState\":5,"), std::string::npos) << state.substr(0, 300);
  EXPECT_NE(state.find("\"subState\":10,"), std::string::npos) << "the top menu";
  const std::string sound = section(state, "sound");
  EXPECT_NE(sound.find("\"music\":\"sound/3.cks\""), std::string::npos) << sound;
  EXPECT_NE(sound.find("\"musicPlaying\":true"), std::string::npos) << sound;
  // Game sound 27 is the bank's first effect.
  EXPECT_NE(sound.find("\"lastStarted\":[\"sound/3.cks\",\"sound/se.ckb#0\"]"), std::string::npos)
      << sound;
  // Searching inside the pad's own section keeps a "mode" key elsewhere in the dump from matching.
  const std::string pad = section(state, "pad");
  EXPECT_NE(pad.find("\"mode\":1"), std::string::npos) << "the canvas's own pad: " << pad;

  const engine::Bitmap title =
      testing_support::readPicture(testing_support::binPath("../data/title.png"));
  ASSERT_GT(title.width, 0);
  const engine::Bitmap demo = testing_support::readPicture(demoShot);
  const engine::Bitmap menu = testing_support::readPicture(titleShot);
  // An empty demo shot would have no pixels to agree with the menu, and the comparison below would
  // pass without proving anything.
  ASSERT_GT(demo.width, 0);
  ASSERT_GT(menu.width, 0);
  // The demo draws its map where the title picture was.
  EXPECT_LT(samePixelsUnderTitle(demo, menu, title), title.width * title.height / 10)
      << "the demo hides the title picture";
  EXPECT_GT(litPixelsUnderTitle(menu, title), 0) << "the menu shows it";
}

// A pack whose motion pack ends before the demo's lead motion: the boot, with no input at
// all, comes to the title menu by itself.
TEST(Title, WithoutTheDemosMotionTheMenuComesUpByItself) {
  // The pack is copied because one of its files is rewritten below; the source data stays as it
  // was.
  TempDir t;
  std::filesystem::copy(VANTOR_DATA_DIR, t.file("pack"), std::filesystem::copy_options::recursive);
  const std::string motions = t.file("pack/bin/allscript.d");
  std::string pack = readText(motions);
  // The count takes the first four bytes, so the file must have at least that many.
  ASSERT_GE(pack.size(), 4u);
  constexpr std::uint32_t kMotionsBeforeTheDemo = 3021;  // motions 0 to 3020
  // Written low byte first: 3021 is 0x0BCD, so the bytes become CD 0B 00 00. The rest of the file
  // keeps its content and length.
  for (int i = 0; i < 4; ++i)
    pack[std::size_t(i)] = char((kMotionsBeforeTheDemo >> (8 * i)) & 0xFF);
  t.write("pack/bin/allscript.d", pack);
  const std::string shot = t.file("menu.png");
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "100", "--seed", "1",
                       "--data", t.file("pack"), "--save-dir", t.file("save"), "--screenshot", shot,
                       "--dump-state", t.file("state.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string state = readText(t.file("state.json"));
  EXPECT_NE(state.find("\"gameState\":5,"), std::string::npos) << state.substr(0, 300);
  EXPECT_NE(state.find("\"subState\":10,"), std::string::npos) << "the top menu";
  // Shows that the game read the changed count from the copied pack, and so that the menu came up
  // under the condition being tested.
  EXPECT_NE(state.find("\"motionCount\":3021,"), std::string::npos) << state.substr(0, 600);
  const engine::Bitmap title = testing_support::readPicture(t.file("pack/title.png"));
  const engine::Bitmap menu = testing_support::readPicture(shot);
  ASSERT_GT(title.width, 0);
  ASSERT_GT(menu.width, 0);
  EXPECT_GT(litPixelsUnderTitle(menu, title), 0) << "the title picture shows";
}

}  // namespace

TEST(Title, YesInTheExitDialogEndsTheRunAndTheLastDumpNamesTheLastFrame) {
  TempDir t;
  // Back on the top menu opens the dialog with its cursor on YES; OK at frame 120 ends.
  const std::string script = std::string(kScript) +
                             "114 key Escape down\n"
                             "115 key Escape up\n"
                             "120 pad ok down\n"
                             "122 pad ok up\n";
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "300", "--seed", "1",
                       "--save-dir", t.file("save"), "--input", t.write("in.txt", script),
                       "--dump-state", t.file("state.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string state = readText(t.file("state.json"));
  std::smatch m;
  // The pattern is anchored to the start of the dump, so "frame" has to be its first key.
  ASSERT_TRUE(std::regex_search(state, m, std::regex("^\\{\"frame\":(-?\\d+),"))) << state;
  const int frame = std::stoi(m[1].str());
  EXPECT_GE(frame, 120) << "the run went on to the OK";
  EXPECT_LT(frame, 300) << "and ended there, before --frames";
}
