#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/files.h"
#include "platform/engine/png.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::runProgram;
using testing_support::TempDir;

TEST(Program, PrintFitForDeviceScreens) {
  const std::vector<std::pair<std::string, std::string>> cases = {{"2400x1080", "1280x900\n"},
                                                                  {"1024x768", "1280x810\n"},
                                                                  {"1920x1080", "1280x720\n"},
                                                                  {"2960x1440", "1280x832.5\n"}};
  for (const auto& [screen, fit] : cases) {
    auto r = runProgram({testing_support::gamePath(), "--device-screen", screen, "--print-fit"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, fit) << screen;
  }
}

TEST(Program, BadInvocationsEndWithOneLineAndStatusTwo) {
  TempDir t;
  std::string badScript = t.write("bad.txt", "10 back\n20 jump around\n");
  const std::vector<std::vector<std::string>> cases = {
      {testing_support::gamePath(), "--no-such-flag"},
      {testing_support::gamePath(), "--frames", "many"},
      {testing_support::gamePath(), "--headless", "--data", t.file("missing")},
      {testing_support::gamePath(), "--headless", "--input", t.file("absent.txt")},
      {testing_support::gamePath(), "--headless", "--input", badScript}};
  for (const auto& args : cases) {
    auto r = runProgram(args);
    EXPECT_EQ(r.status, 2) << args[1] << ": " << r.err;
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
  auto r = runProgram({testing_support::gamePath(), "--headless", "--input", badScript});
  EXPECT_NE(r.err.find(":2:"), std::string::npos) << r.err;
}

TEST(Program, WithoutADisplaySuggestsHeadless) {
  auto r = runProgram({testing_support::gamePath(), "--frames", "1"},
                      {"SDL_VIDEODRIVER=x11", "DISPLAY", "WAYLAND_DISPLAY"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST(Program, HeadlessRunWritesAScreenshotAndADump) {
  TempDir t;
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "30", "--seed", "1",
                       "--save-dir", t.file("save"), "--screenshot", t.file("shot.png"),
                       "--dump-state", t.file("state.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  auto png = engine::FileUtils::readFile(t.file("shot.png"));
  ASSERT_TRUE(png);
  engine::Bitmap picture;
  ASSERT_TRUE(engine::decodePNG(png->data(), png->size(), picture));
  EXPECT_EQ(picture.width, 1280);
  EXPECT_EQ(picture.height, 720);
  std::string dump = testing_support::readText(t.file("state.json"));
  EXPECT_EQ(dump.front(), '{');
  EXPECT_NE(dump.find("\"frame\":30"), std::string::npos) << dump.substr(0, 200);
}

TEST(Program, VersionAndHelp) {
  auto v = runProgram({testing_support::gamePath(), "--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out.rfind("vantor ", 0), 0u);
  auto h = runProgram({testing_support::gamePath(), "--help"});
  EXPECT_EQ(h.status, 0);
  EXPECT_NE(h.out.find("--screen-shot"), std::string::npos);
}

TEST(Program, ARecordingReplaysItselfHashForHash) {
  TempDir t;
  std::string script = t.write("in.txt",
                               "20 key Z down\n22 key Z up\n40 touch 0 down 141 68\n"
                               "41 touch 0 up 141 68\n50 back\n130 key Left down\n");
  std::string recording = t.file("rec.txt");
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "130", "--seed", "4",
                       "--save-dir", t.file("save1"), "--input", script, "--record", recording});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string rec = testing_support::readText(recording);
  for (const char* line :
       {"#vantor-input 1\n", "#seed 4\n", "#setting keys ", "\n20 key Z down\n",
        "\n40 touch 0 down 141 68\n", "\n50 key Escape down\n", "\n50 key Escape up\n",
        "\n130 key Left down\n", "\n#hash 60 ", "\n#hash 120 "}) {
    EXPECT_NE(rec.find(line), std::string::npos) << line << " in\n" << rec;
  }
  auto replay = runProgram({testing_support::gamePath(), "--headless", "--save-dir",
                            t.file("save2"), "--input", recording, "--verify"});
  EXPECT_EQ(replay.status, 0) << replay.err;
}

// A save folder given relative to the working folder keeps the player's progress from one
// run to the next, where it used to be looked up in the data folder, missed, and written
// over with a fresh block.
TEST(Program, ARelativeSaveFolderKeepsTheProgressOverTwoRuns) {
  TempDir t;
  std::string block(150, '\0');
  block[2] = 0x12;  // file B's progress, not the unplayed word
  block[11] = 2;
  t.write("save/scratchpad", block);
  const std::string relative =
      std::filesystem::relative(t.file("save"), std::filesystem::current_path()).string();
  ASSERT_NE(relative.front(), '/');
  for (int run = 1; run <= 2; ++run) {
    auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "10", "--seed", "1",
                         "--save-dir", relative});
    ASSERT_EQ(r.status, 0) << "run " << run << ": " << r.err;
    EXPECT_EQ(testing_support::readText(t.file("save/scratchpad")), block) << "run " << run;
  }
}

}  // namespace

namespace {

// A recording carries the save block it started from: replayed with another save folder it
// still verifies, and the replay writes into neither folder.
TEST(Program, ARecordingVerifiesWithAnotherSaveFolderAndLeavesBothAlone) {
  TempDir t;
  std::string block(150, '\0');
  block[2] = 0x12;  // file B's progress, not the unplayed word
  block[11] = 2;
  block[27] = 1;  // volume level 1
  t.write("save1/scratchpad", block);
  const std::string recording = t.file("rec.txt");
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "130", "--seed", "4",
                       "--save-dir", t.file("save1"), "--record", recording});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string rec = testing_support::readText(recording);
  EXPECT_NE(rec.find("\n#setting save 0000120000000000000000020000000000000000000000000000000100"),
            std::string::npos)
      << rec.substr(0, 600);
  EXPECT_NE(rec.find("\n#version "), std::string::npos);

  const std::string afterRecording = testing_support::readText(t.file("save1/scratchpad"));
  t.write("save2/keep", "x");
  auto replay = runProgram({testing_support::gamePath(), "--headless", "--save-dir",
                            t.file("save2"), "--input", recording, "--verify"});
  EXPECT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(replay.err, "") << "same version, same pack";
  EXPECT_FALSE(std::filesystem::exists(t.file("save2/scratchpad")));
  EXPECT_EQ(testing_support::readText(t.file("save1/scratchpad")), afterRecording);
}

TEST(Program, AScriptFromAnotherVersionOrPackSaysSoInOneLineEach) {
  TempDir t;
  const std::string script =
      t.write("old.txt", "#vantor-input 1\n#version 0.0.1\n#pack 0123456789abcdef\n5 back\n");
  auto r = runProgram(
      {testing_support::gamePath(), "--headless", "--save-dir", t.file("save"), "--input", script});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("vantor: the script was recorded by vantor 0.0.1, this is vantor "),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("vantor: the script was recorded with another data pack (0123456789abcdef;"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
}

}  // namespace
