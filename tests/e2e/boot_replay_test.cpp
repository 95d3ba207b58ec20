#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/engine/files.h"
#include "platform/engine/png.h"
#include "support/dump_fields.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

const std::string kReplay = std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/boot_replay.txt";
const std::string kOptionsReplay = std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/options_replay.txt";
const std::string kMenusReplay = std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/menus_replay.txt";
const std::string kBossOptions =
    std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/boss_options_replay.txt";
const std::string kTitleTour = std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/title_tour_replay.txt";

TEST(BootReplay, TheCommittedBootReplaysHashForHash) {
  TempDir t;
  auto r = runProgram({testing_support::gamePath(), "--headless", "--save-dir", t.file("save"),
                       "--input", kReplay, "--verify", "--dump-state", t.file("state.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  // A run without the game canvas has no hashes to compare; make sure the boot really ran.
  const std::string state = readText(t.file("state.json"));
  EXPECT_EQ(testing_support::dumpInt(state, "gameState"), 5) << state.substr(0, 400);
  EXPECT_EQ(testing_support::dumpInt(state, "prevState"), 300);
  EXPECT_EQ(testing_support::dumpInt(state, "motionCount"), 3058);
  EXPECT_GT(testing_support::dumpInt(state, "objectLimit"), 0);
  EXPECT_NE(state.find("\"GAME START\""), std::string::npos) << "text lines loaded";
}

// The logo, the demo's scenes one after another, the title menu, and the exit dialog's YES,
// which ends the run on the frame after the OK.
TEST(TitleTourReplay, LogoDemoMenuAndQuitFromTheExitDialog) {
  TempDir t;
  const auto v = testing_support::verifyWithDumps(kTitleTour, {100, 200, 350, 450, 650}, t.path());
  ASSERT_EQ(v.run.status, 0) << v.run.err;
  ASSERT_EQ(v.dumps.size(), 5u);
  const int demoMaps[] = {191, 192, 193, 194};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(testing_support::dumpInt(v.dumps[std::size_t(i)], "mapNo"), demoMaps[i]) << i;
    EXPECT_EQ(testing_support::dumpInt(v.dumps[std::size_t(i)], "subState"), 501) << "the demo";
  }
  EXPECT_EQ(testing_support::dumpInt(v.dumps[4], "subState"), 10) << "the title menu";
  std::smatch m;
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "900", "--save-dir",
                       t.file("save2"), "--input", kTitleTour, "--verify", "--dump-state",
                       t.file("end.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string end = readText(t.file("end.json"));
  ASSERT_TRUE(std::regex_search(end, m, std::regex("^\\{\"frame\":(\\d+),")));
  EXPECT_EQ(std::stoi(m[1].str()), 721) << "YES ended the run, long before frame 900";
}

// The title's options screen, through the pad layout chooser and back: every hash holds,
// and the one setting changed on the way is in the save file.
TEST(OptionsReplay, TitleToOptionsToLayoutsAndBackReplaysHashForHash) {
  TempDir t;
  auto r =
      runProgram({testing_support::gamePath(), "--headless", "--save-dir", t.file("save"),
                  "--input", kOptionsReplay, "--verify", "--dump-state", t.file("state.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string state = readText(t.file("state.json"));
  EXPECT_EQ(testing_support::dumpInt(state, "gameState"), 5) << "back at the title";
  EXPECT_EQ(testing_support::dumpInt(state, "prevState"), 180);
  // A replay keeps its save block to itself; the dump shows it, two hex digits a byte.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(state, m, std::regex("\"saveArea\":\"([0-9a-f]{300})\"")));
  EXPECT_EQ(m[1].str().substr(2 * 24, 8), "00000004") << "SOUND turned up from 3 and saved";
}

// A warped stage: the weapon menu and back, the options screen and back, to the same play
// state on the same map.
TEST(MenusReplay, TheWeaponMenuAndTheOptionsFromPlayReplayHashForHash) {
  TempDir t;
  auto r = runProgram({testing_support::gamePath(), "--headless", "--save-dir", t.file("save"),
                       "--input", kMenusReplay, "--verify", "--dump-state", t.file("state.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string state = readText(t.file("state.json"));
  EXPECT_EQ(testing_support::dumpInt(state, "gameState"), 20) << "back in play";
  EXPECT_EQ(testing_support::dumpInt(state, "prevState"), 180);
  EXPECT_EQ(testing_support::dumpInt(state, "mapNo"), 1) << "on the stage's map, not a panel's";
  EXPECT_EQ(testing_support::dumpInt(state, "weapon"), 0);
}

// The options from a boss fight: the panel's own map while they are open, then the fight
// again in the boss room, not play and not the stage's first map.
TEST(MenusReplay, TheOptionsFromABossFightReturnToTheFight) {
  TempDir t;
  const auto v = testing_support::verifyWithDumps(kBossOptions, {190, 260}, t.path());
  ASSERT_EQ(v.run.status, 0) << v.run.err;
  ASSERT_EQ(v.dumps.size(), 2u);
  EXPECT_EQ(testing_support::dumpInt(v.dumps[0], "gameState"), 180);
  EXPECT_EQ(testing_support::dumpInt(v.dumps[0], "prevState"), 110);
  EXPECT_EQ(testing_support::dumpInt(v.dumps[1], "gameState"), 110) << "back in the fight";
  EXPECT_EQ(testing_support::dumpInt(v.dumps[1], "prevState"), 180);
  EXPECT_EQ(testing_support::dumpInt(v.dumps[1], "mapNo"), 43) << "in the boss room";
}

TEST(BootReplay, AChangedHashStopsTheReplayWithAFailure) {
  TempDir t;
  std::string script = readText(kReplay);
  const std::size_t at = script.find("#hash 120 ");
  ASSERT_NE(at, std::string::npos);
  char& digit = script[at + 10];
  digit = digit == '0' ? '1' : '0';
  auto r = runProgram({testing_support::gamePath(), "--headless", "--save-dir", t.file("save"),
                       "--input", t.write("bad.txt", script), "--verify"});
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("120"), std::string::npos) << r.err;
}

// The colour of the maker logo's ring, and of the title name's upper face.
bool hasColour(const engine::Bitmap& b, std::uint32_t rgb) {
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if ((b.pixel(x, y) >> 8) == rgb) return true;
  return false;
}

TEST(BootPictures, TheLogoShowsDuringTheLogoAndIsGoneAfterIt) {
  TempDir t;
  for (const char* frame : {"20", "110"}) {
    const std::string shot = t.file(std::string("shot") + frame + ".png");
    auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", frame, "--seed",
                         "1", "--save-dir", t.file("save"), "--screenshot", shot});
    ASSERT_EQ(r.status, 0) << r.err;
    auto png = engine::FileUtils::readFile(shot);
    ASSERT_TRUE(png.has_value());
    engine::Bitmap picture;
    ASSERT_TRUE(engine::decodePNG(png->data(), png->size(), picture));
    EXPECT_EQ(hasColour(picture, 0xE8B040), std::string(frame) == "20") << "frame " << frame;
  }
}

}  // namespace
