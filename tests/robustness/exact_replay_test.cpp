// Replays stay exact: a committed recording verified twice in one run gives the same hashes
// both times, and a recording made headless (frames as fast as they come) replays in a
// window at the game's own pace with the same hashes, and records the same hashes again.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

const std::string kStage0 = std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stages/stage0.txt";
// Through the first hall: the hop, the pit and the crates.
constexpr int kCheckedFrames = 300;

std::map<long long, std::string> hashLines(const std::string& recording) {
  std::map<long long, std::string> hashes;
  std::istringstream in(recording);
  std::string word;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    long long frame = 0;
    std::string hex;
    if (fields >> word >> frame >> hex && word == "#hash") hashes[frame] = hex;
  }
  return hashes;
}

TEST(ExactReplay, ACommittedRecordingVerifiedTwiceGivesTheSameHashes) {
  TempDir t;
  const auto committed = hashLines(readText(kStage0));
  ASSERT_GE(committed.size(), 5u);
  std::map<long long, std::string> runs[2];
  for (int run = 0; run < 2; ++run) {
    const std::string out = t.file("run" + std::to_string(run) + ".txt");
    auto r = runProgram({testing_support::gamePath(), "--headless", "--frames",
                         std::to_string(kCheckedFrames), "--seed", "1", "--save-dir",
                         t.file("save"), "--input", kStage0, "--verify", "--record", out});
    ASSERT_EQ(r.status, 0) << r.err;
    runs[run] = hashLines(readText(out));
  }
  EXPECT_EQ(runs[0], runs[1]);
  ASSERT_EQ(runs[0].size(), std::size_t(kCheckedFrames / 60));
  for (const auto& [frame, hex] : runs[0]) EXPECT_EQ(committed.at(frame), hex) << "frame " << frame;
}

// Stage 0 from the warp: run right, jump twice and fire on the way, so that the last hash
// covers play and not only the beam-in.
constexpr const char* kRunRight =
    "#vantor-input 1\n#setting save none\n#setting warp 0\n"
    "70 pad right down\n90 pad jump down\n96 pad jump up\n100 pad shot down\n102 pad shot up\n"
    "108 pad jump down\n114 pad jump up\n118 pad right up\n";
constexpr int kFrames = 120;

TEST(ExactReplay, AHeadlessRecordingReplaysAtTheWindowPaceHashForHash) {
  TempDir t;
  const std::string events = t.write("events.txt", kRunRight);
  const std::string headless = t.file("headless.txt");
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames",
                       std::to_string(kFrames), "--seed", "1", "--save-dir", t.file("save"),
                       "--input", events, "--record", headless});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto recorded = hashLines(readText(headless));
  ASSERT_EQ(recorded.size(), std::size_t(kFrames / 60));
  // A recording keeps live input only; a replay is the script's events under the header and
  // hashes the run recorded, as the committed replays are made.
  std::string replay = readText(headless);
  std::istringstream in(kRunRight);
  for (std::string line; std::getline(in, line);)
    if (line.rfind('#', 0) != 0) replay += line + "\n";
  const std::string replayFile = t.write("replay.txt", replay);

  // No --headless: a window (SDL's dummy video) whose frames wait out the game's interval.
  const std::string windowed = t.file("windowed.txt");
  r = runProgram(
      {testing_support::gamePath(), "--frames", std::to_string(kFrames), "--seed", "1",
       "--save-dir", t.file("save"), "--input", replayFile, "--verify", "--record", windowed},
      {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(hashLines(readText(windowed)), recorded);
}

}  // namespace
