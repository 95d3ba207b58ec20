// The save survives a kill: the game runs a script that turns SOUND up and down on the
// options screen every few frames (each turn writes the save) and is killed with SIGKILL at
// random moments. After every kill the save must be one of the two whole blocks the turns
// write, never a mixture, a short file or no file; a temporary file a kill leaves behind is
// never read, and the next start removes it. Every start begins from SOUND at 3, so that
// the turns only ever write those two blocks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

using testing_support::readText;
using testing_support::TempDir;

constexpr int kKills = 8;
constexpr int kFirstTurn = 130;
constexpr int kTurnEvery = 6;
constexpr int kLastFrame = 1200;
// The game reaches the options screen after about a second; kills before it test the old
// save, kills after it land among the writes.
constexpr int kEarliestKillMs = 300;
constexpr int kLatestKillMs = 3000;

// OK leaves the attract demo, down and OK open the options screen on SOUND; then right and
// left by turns.
std::string turningScript() {
  std::string s =
      "#vantor-input 1\n100 pad ok down\n102 pad ok up\n110 pad down down\n"
      "112 pad down up\n120 pad ok down\n122 pad ok up\n";
  bool right = true;
  for (int f = kFirstTurn; f < kLastFrame; f += kTurnEvery, right = !right) {
    const std::string key = right ? "right" : "left";
    s += std::to_string(f) + " pad " + key + " down\n";
    s += std::to_string(f + 2) + " pad " + key + " up\n";
  }
  return s;
}

std::vector<std::string> gameArgs(const std::string& saveDir, const std::string& script,
                                  int frames) {
  return {testing_support::gamePath(),
          "--headless",
          "--seed",
          "1",
          "--save-dir",
          saveDir,
          "--input",
          script,
          "--frames",
          std::to_string(frames)};
}

// Starts the game, lets it run for `ms` and kills it; false when it could not be started.
bool runAndKill(const std::vector<std::string>& args, const std::string& log, int ms) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  ::kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

std::vector<std::string> leftovers(const std::string& saveDir) {
  std::vector<std::string> found;
  for (const auto& e : std::filesystem::directory_iterator(saveDir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(".scratchpad.", 0) == 0) found.push_back(name);
  }
  return found;
}

TEST(SaveKill, AKilledGameLeavesTheOldOrTheNewBlockWhole) {
  TempDir t;
  const std::string script = t.write("turns.txt", turningScript());
  // The two blocks the turns write: SOUND at 3 (the first start's save) and at 4.
  const std::string low = t.file("low");
  const std::string high = t.file("high");
  ASSERT_EQ(testing_support::runProgram(gameArgs(low, script, kFirstTurn - 1)).status, 0);
  ASSERT_EQ(testing_support::runProgram(gameArgs(high, script, kFirstTurn + 3)).status, 0);
  const std::string oldBlock = readText(low + "/scratchpad");
  const std::string newBlock = readText(high + "/scratchpad");
  ASSERT_EQ(oldBlock.size(), 150u);
  ASSERT_EQ(newBlock.size(), 150u);
  ASSERT_NE(oldBlock, newBlock) << "the turns change the save";

  const std::string save = t.file("save");
  ASSERT_EQ(testing_support::runProgram(gameArgs(save, script, kFirstTurn - 1)).status, 0);
  std::random_device device;
  const unsigned seed = device();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(kEarliestKillMs, kLatestKillMs);
  int leftBehind = 0;
  for (int k = 0; k < kKills; ++k) {
    const int ms = delay(random);
    std::ofstream(save + "/scratchpad", std::ios::binary | std::ios::trunc) << oldBlock;
    SCOPED_TRACE("kill " + std::to_string(k) + " after " + std::to_string(ms) + " ms (seed " +
                 std::to_string(seed) + ")");
    ASSERT_TRUE(runAndKill(gameArgs(save, script, kLastFrame), t.file("log"), ms));
    const std::string block = readText(save + "/scratchpad");
    ASSERT_EQ(block.size(), 150u) << readText(t.file("log"));
    EXPECT_TRUE(block == oldBlock || block == newBlock) << "a mixture of two saves";
    leftBehind += int(leftovers(save).size());
  }
  // The next start removes what the kills left, before it writes anything.
  ASSERT_EQ(testing_support::runProgram(gameArgs(save, script, 10)).status, 0);
  EXPECT_TRUE(leftovers(save).empty()) << leftBehind << " temporary files were left by the kills";
  EXPECT_EQ(readText(save + "/scratchpad").size(), 150u);
}

}  // namespace
