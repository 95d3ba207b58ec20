#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/engine/files.h"
#include "platform/engine/png.h"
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

engine::Bitmap decode(const std::string& path) {
  engine::Bitmap picture;
  auto png = engine::FileUtils::readFile(path);
  if (png) engine::decodePNG(png->data(), png->size(), picture);
  return picture;
}

// Lit pixels of the title picture that the shot shows unchanged, the picture being centred
// on the design area. The demo's figures may light the same area, but not in the picture's
// colours at the picture's places.
int pixelsShowingTitle(const engine::Bitmap& shot, const engine::Bitmap& title) {
  const int left = (shot.width - title.width) / 2;
  const int top = (shot.height - title.height) / 2;
  int shown = 0;
  for (int y = std::max(top, 0); y < std::min(top + title.height, shot.height); ++y)
    for (int x = std::max(left, 0); x < std::min(left + title.width, shot.width); ++x) {
      const auto colour = title.pixel(x - left, y - top) >> 8;
      if (colour != 0 && (shot.pixel(x, y) >> 8) == colour) ++shown;
    }
  return shown;
}

std::string section(const std::string& json, const std::string& key) {
  std::smatch m;
  const std::regex pattern("\"" + key + "\":\\{[^}]*\\}");
  return std::regex_search(json, m, pattern) ? m[0].str() : std::string();
}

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
  EXPECT_NE(state.find("\"gameState\":5,"), std::string::npos) << state.substr(0, 300);
  EXPECT_NE(state.find("\"subState\":10,"), std::string::npos) << "the top menu";
  const std::string sound = section(state, "sound");
  EXPECT_NE(sound.find("\"music\":\"sound/3.cks\""), std::string::npos) << sound;
  EXPECT_NE(sound.find("\"musicPlaying\":true"), std::string::npos) << sound;
  // Game sound 27 is the bank's first effect.
  EXPECT_NE(sound.find("\"lastStarted\":[\"sound/3.cks\",\"sound/se.ckb#0\"]"), std::string::npos)
      << sound;
  const std::string pad = section(state, "pad");
  EXPECT_NE(pad.find("\"mode\":1"), std::string::npos) << "the canvas's own pad: " << pad;

  const engine::Bitmap title = decode(testing_support::binPath("../data/title.png"));
  ASSERT_GT(title.width, 0);
  const engine::Bitmap demo = decode(demoShot);
  const engine::Bitmap menu = decode(titleShot);
  ASSERT_GT(demo.width, 0);
  ASSERT_GT(menu.width, 0);
  EXPECT_EQ(pixelsShowingTitle(demo, title), 0) << "the demo hides the title picture";
  EXPECT_GT(pixelsShowingTitle(menu, title), 0) << "the menu shows it";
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
  ASSERT_TRUE(std::regex_search(state, m, std::regex("^\\{\"frame\":(-?\\d+),"))) << state;
  const int frame = std::stoi(m[1].str());
  EXPECT_GE(frame, 120) << "the run went on to the OK";
  EXPECT_LT(frame, 300) << "and ended there, before --frames";
}
