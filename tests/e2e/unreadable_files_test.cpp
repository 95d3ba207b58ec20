// The player's files the game reads at start-up, each made unreadable in turn: the game
// never stops on one; it says in one line which file and what it does instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::runProgram;
using testing_support::TempDir;

struct Unreadable {
  const char* name;
  const char* folder;  // made a folder, inside the run's own config or save folder
  std::vector<std::string> args;
  int status;
  const char* says;  // the one line that names the file
  // Lines that name it: a recording's save is named again by the game's own read of it.
  std::size_t mentions = 1;
};

void PrintTo(const Unreadable& u, std::ostream* os) { *os << u.name; }

class UnreadableFile : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableFile, OneLineNamesItAndThePlayGoesOn) {
  const Unreadable& u = GetParam();
  TempDir t;
  std::filesystem::create_directories(t.file("config/vantor"));
  std::filesystem::create_directories(t.file("save"));
  std::filesystem::create_directories(t.file(u.folder));
  std::vector<std::string> args = {testing_support::gamePath(), "--frames", "3", "--save-dir",
                                   t.file("save")};
  for (const std::string& a : u.args) args.push_back(a == "@" ? t.file(u.folder) : a);
  for (std::string& a : args) {
    if (a.rfind("@/", 0) == 0) a = t.file(a.substr(2));
  }
  const auto r = runProgram(args, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                   "XDG_CONFIG_HOME=" + t.file("config")});
  EXPECT_EQ(r.status, u.status) << r.err;
  const std::string line = "vantor: " + t.file(u.folder) + u.says;
  EXPECT_NE(r.err.find(line + "\n"), std::string::npos) << r.err;
  const std::string leaf = std::filesystem::path(u.folder).filename().string();
  std::size_t mentions = 0;
  for (std::size_t at = r.err.find(leaf); at != std::string::npos; at = r.err.find(leaf, at + 1)) {
    ++mentions;
  }
  EXPECT_EQ(mentions, u.mentions) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Program, UnreadableFile,
    ::testing::Values(
        Unreadable{"PrintKeys",
                   "config/vantor/keys.cfg",
                   {"--print-keys"},
                   0,
                   ": cannot be read (is a folder); the default keys are used"},
        Unreadable{"KeysInAWindow",
                   "config/vantor/keys.cfg",
                   {},
                   0,
                   ": cannot be read (is a folder); the default keys are used"},
        Unreadable{"DisplaySettings",
                   "config/vantor/settings.cfg",
                   {},
                   0,
                   ": cannot be read (is a folder); the default display settings are used and "
                   "it is not written"},
        Unreadable{"ControllerMappings",
                   "config/vantor/gamecontrollerdb.txt",
                   {},
                   0,
                   ": cannot be read (is a folder); controllers use SDL's own mappings"},
        Unreadable{"SaveForARecording",
                   "save/scratchpad",
                   {"--headless", "--record", "@/rec.txt"},
                   0,
                   ": cannot be read for the recording (is a folder); it is recorded as starting "
                   "from a fresh save",
                   2}),
    [](const auto& row) { return std::string(row.param.name); });

// An input script the game cannot read ends the run before it starts, with one line and
// status 2; the message holds the script's bytes made plain, a NUL included.
TEST(Program, AnInputScriptThatCannotBeReadIsOneLineAndStatusTwo) {
  TempDir t;
  std::filesystem::create_directory(t.file("script"));
  const std::string nul = t.write("nul.txt", std::string("1 pad jump\0\x1b[2J down\n", 21));
  struct Row {
    std::string script;
    std::string says;
  };
  const std::vector<Row> rows = {
      {t.file("script"), "vantor: the input script " + t.file("script") +
                             " cannot be read (is a folder); nothing is run\n"},
      {"/dev/zero",
       "vantor: the input script /dev/zero cannot be read (is larger than 4 MiB); "
       "nothing is run\n"},
      {nul, "vantor: " + nul + ":1: unknown pad button 'jump\\x00\\x1b[2J' ("}};
  for (const Row& row : rows) {
    const auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "3",
                               "--save-dir", t.file("save"), "--input", row.script});
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.err.rfind(row.says, 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

// A file the system refuses to read (EACCES) is one line too. Root reads every file, so a
// test run as root runs the game as nobody.
TEST(Program, AFileTheSystemRefusesIsOneLine) {
  TempDir t;
  std::filesystem::create_directories(t.file("config/vantor"));
  const std::string keys = t.write("config/vantor/keys.cfg", "jump = Q\n");
  const std::string script = t.write("script.txt", "10 back\n");
  namespace fs = std::filesystem;
  for (const std::string& path : {t.path(), t.file("config"), t.file("config/vantor")}) {
    fs::permissions(path, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  }
  fs::permissions(keys, fs::perms::none);
  fs::permissions(script, fs::perms::none);
  std::vector<std::string> prefix;
  if (geteuid() == 0) {
    if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "no setpriv to run the game as nobody";
    prefix = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  }
  struct Row {
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  const std::vector<Row> rows = {
      {{"--print-keys"},
       0,
       "vantor: " + keys + ": cannot be read (Permission denied); the default keys are used\n"},
      {{"--headless", "--frames", "3", "--save-dir", t.file("save"), "--input", script},
       2,
       "vantor: the input script " + script +
           " cannot be read (Permission denied); nothing is run\n"}};
  for (const Row& row : rows) {
    std::vector<std::string> args = prefix;
    args.push_back(testing_support::gamePath());
    args.insert(args.end(), row.args.begin(), row.args.end());
    const auto r = runProgram(args, {"XDG_CONFIG_HOME=" + t.file("config")});
    // A checkout inside a folder only its owner may enter (a fresh clone under mktemp -d)
    // keeps nobody from the game or from its pack.
    if (r.status == 126 || r.err.find("error while loading") != std::string::npos ||
        r.err.rfind("vantor: no data folder found", 0) == 0) {
      GTEST_SKIP() << "nobody cannot run the built game or read its pack here: " << r.err;
    }
    EXPECT_EQ(r.status, row.status) << r.err;
    EXPECT_EQ(r.err, row.says);
  }
}

}  // namespace
