// --watch: the author's loop on a copy of the sources and of the built pack. A map source
// changed while the game plays shows in the running game; a broken one leaves it running
// on the last good map, with the error on the terminal. And --at, which puts a warp's
// player at a place on its map.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/dump_fields.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;
using Clock = std::chrono::steady_clock;

// The game started in the background, its stderr in a file the test reads while it runs.
class RunningGame {
 public:
  RunningGame(const std::vector<std::string>& args, const std::string& errPath) : err_(errPath) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~RunningGame() {
    if (pid_ > 0) stop();
  }

  bool started() const { return pid_ > 0; }
  bool alive() {
    int status = 0;
    return pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0;
  }
  // Waits until `path` exists, or the deadline.
  static bool waitForFile(const std::string& path, std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
      if (std::filesystem::exists(path)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Waits until the stderr holds `text` past what was seen before, or the deadline.
  bool waitForLine(const std::string& text, std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
      const std::string err = readText(err_);
      const std::size_t at = err.find(text, seen_);
      if (at != std::string::npos) {
        seen_ = at + text.size();
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Asks the game to end as closing its window does; its exit status.
  int stop() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string err() const { return readText(err_); }

 private:
  pid_t pid_ = -1;
  std::string err_;
  std::size_t seen_ = 0;
};

// The grid of map `number` in a map source: the index of its first row's line.
std::size_t gridOf(const std::vector<std::string>& lines, int number) {
  const std::string head = "map " + std::to_string(number);
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != head) ++i;
  while (i < lines.size() && lines[i] != "grid") ++i;
  return i + 1;
}

std::vector<std::string> linesOf(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(readText(path));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Map row `row` of the dump's cells, as hex.
std::string dumpRow(const std::string& dump, int row) {
  const int width = testing_support::dumpInt(dump, "mapWidth");
  const std::string key = "\"mapCells\":\"";
  const std::size_t at = dump.find(key);
  if (at == std::string::npos || width <= 0) return "";
  return dump.substr(at + key.size() + std::size_t(2 * row * width), std::size_t(2 * width));
}

TEST(Watch, AChangedMapSourceShowsInThePlayingGameAndABrokenOneLeavesItRunning) {
  TempDir t;
  namespace fs = std::filesystem;
  fs::copy(std::string(VANTOR_SOURCE_DIR) + "/content", t.file("content"),
           fs::copy_options::recursive);
  fs::copy(testing_support::binPath("../data"), t.file("data"), fs::copy_options::recursive);
  const std::string source = t.file("content/maps/stage2.map");
  std::vector<std::string> lines = linesOf(source);
  const std::size_t grid = gridOf(lines, 36);
  constexpr int kRow = 8;
  constexpr int kFloor = 19;
  ASSERT_LT(grid + kFloor, lines.size());
  ASSERT_NE(lines[grid + kRow], lines[grid + kFloor]) << "the row to change is not the floor yet";

  RunningGame game(
      {testing_support::gamePath(), "--headless", "--watch", "--data", t.file("data"), "--content",
       t.file("content"), "--save-dir", t.file("save"), "--warp", "2:36", "--seed", "1", "--frames",
       "100000", "--dump-state", t.file("playing.json@100"), "--dump-state", t.file("end.json")},
      t.file("err.txt"));
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.waitForLine("vantor: watching the sources", std::chrono::seconds(30)))
      << game.err();
  ASSERT_TRUE(RunningGame::waitForFile(t.file("playing.json"), std::chrono::seconds(60)));
  const std::string playing = readText(t.file("playing.json"));
  ASSERT_EQ(testing_support::dumpInt(playing, "mapNo"), 36);
  ASSERT_NE(dumpRow(playing, kRow), dumpRow(playing, kFloor));

  // The floor laid again across row 8, while the game plays.
  lines[grid + kRow] = lines[grid + kFloor];
  writeLines(source, lines);
  const auto saved = Clock::now();
  ASSERT_TRUE(game.waitForLine("vantor: reloaded map 36", std::chrono::seconds(20))) << game.err();
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - saved);
  std::printf("the changed map was in the game %lld ms after it was saved\n",
              static_cast<long long>(took.count()));

  // A grid row with a character no legend has does not build: the game plays on.
  lines[grid + kRow][0] = '\x7f';
  writeLines(source, lines);
  ASSERT_TRUE(game.waitForLine("stage2.map:", std::chrono::seconds(20))) << game.err();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(game.alive()) << game.err();
  EXPECT_EQ(game.stop(), 0) << game.err();

  const std::string end = readText(t.file("end.json"));
  EXPECT_EQ(testing_support::dumpInt(end, "mapNo"), 36);
  EXPECT_EQ(dumpRow(end, kRow), dumpRow(playing, kFloor)) << "the last good map stays";
  const std::string err = game.err();
  EXPECT_EQ(err.find("reloaded map 36", err.find("stage2.map:")), std::string::npos)
      << "nothing was reloaded from the broken source: " << err;
}

TEST(Watch, FlagsThatDoNotGoTogetherAreRefused) {
  TempDir t;
  struct Row {
    std::vector<std::string> args;
    const char* reason;
  };
  const Row rows[] = {
      {{"--watch", "--record", t.file("r.txt")}, "--watch cannot be used with --record"},
      {{"--content", t.path()}, "--content needs --watch"},
      {{"--watch", "--content", t.file("none")}, "--content: no folder at"},
      {{"--at", "10,10"}, "--at needs --warp STAGE:MAP"},
      {{"--warp", "2", "--at", "10,10"}, "--at needs --warp STAGE:MAP"},
      {{"--warp", "2:36", "--at", "10"}, "bad value '10' for --at"},
      {{"--warp", "2:36", "--at", "4096,0"}, "bad value '4096,0' for --at"},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = {
        testing_support::gamePath(), "--headless", "--frames", "1", "--save-dir", t.file("save")};
    args.insert(args.end(), row.args.begin(), row.args.end());
    auto r = runProgram(args);
    EXPECT_EQ(r.status, 2) << row.reason;
    EXPECT_NE(r.err.find(row.reason), std::string::npos) << r.err;
  }
}

TEST(Warp, AtPutsThePlayerAtItsPlaceWithTheCameraOverItAndARecordingKeepsIt) {
  TempDir t;
  // Map 37 of stage 2 scrolls; the beam comes down at x 400 and lands on the floor.
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "130", "--seed", "1",
                       "--save-dir", t.file("save"), "--warp", "2:37", "--at", "400,100",
                       "--record", t.file("rec.txt"), "--dump-state", t.file("state.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string state = readText(t.file("state.json"));
  ASSERT_EQ(testing_support::dumpInt(state, "mapNo"), 37);
  ASSERT_GT(testing_support::dumpInt(state, "mapWidth"), 18 + 400 / 16) << "a map that scrolls";
  EXPECT_EQ(testing_support::dumpItem(state, "player", 4), 400) << "the player's x";
  EXPECT_EQ(testing_support::dumpInt(state, "gameState"), 20) << "the beam has landed";
  EXPECT_EQ(testing_support::dumpInt(state, "scrollX"), 400 - 120);
  const std::string recording = readText(t.file("rec.txt"));
  EXPECT_NE(recording.find("#setting warp 2:37@400,100"), std::string::npos) << recording;

  auto replay = runProgram({testing_support::gamePath(), "--headless", "--save-dir",
                            t.file("save2"), "--input", t.file("rec.txt"), "--verify"});
  EXPECT_EQ(replay.status, 0) << replay.err;

  auto outside = runProgram({testing_support::gamePath(), "--headless", "--frames", "90",
                             "--save-dir", t.file("save3"), "--warp", "2:36", "--at", "4000,0"});
  EXPECT_EQ(outside.status, 0) << outside.err;
  EXPECT_NE(outside.err.find("lies outside map 36"), std::string::npos) << outside.err;
}

}  // namespace
