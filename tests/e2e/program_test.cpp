/*
 * Runs the game program with chosen arguments and environment and judges it from outside: its exit
 * status, what it prints on each stream, and the files it leaves. In these tests status 2 goes
 * with an invocation or display the game cannot start from, and status 0 with a run that finished,
 * even one that warned about its data or script. Scripts, save folders and changed copies of the
 * data pack live in a temporary folder made by the test, so no test depends on another having run.
 * The recording tests feed the file one run writes into a second run, which checks it with
 * --verify.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/engine/files.h"
#include "platform/engine/png.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::runProgram;
using testing_support::TempDir;

// The rows at least as wide as 16:9 agree with this sum: take the width at 720 high, then 9/16 of
// it. So 2400 x 1080 is 1600 wide and gives 900, and 2960 x 1440 is 1480 wide and gives 832.5,
// which must print with its half. The 4:3 row does not follow it: the sum would give 540, and 810
// is expected.
TEST(Program, PrintFitForDeviceScreens) {
  const std::vector<std::pair<std::string, std::string>> cases = {{"2400x1080", "1280x900\n"},
                                                                  {"1024x768", "1280x810\n"},
                                                                  {"1920x1080", "1280x720\n"},
                                                                  {"2960x1440", "1280x832.5\n"}};
  for (const auto& [screen, fit] : cases) {
    auto r = runProgram({testing_support::gamePath(), "--device-screen", screen, "--print-fit"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Equality rather than a search, so the size and its newline must be all that standard output
    // holds.
    EXPECT_EQ(r.out, fit) << screen;
  }
}

TEST(Program, BadInvocationsEndWithOneLineAndStatusTwo) {
  TempDir t;
  // The first line is well formed and the second is not, so the line number in the error can be
  // told from a fixed 1.
  std::string badScript = t.write("bad.txt", "10 back\n20 jump around\n");
  // Each row needs at least two entries, because the failure message below reads args[1].
  const std::vector<std::vector<std::string>> cases = {
      {testing_support::gamePath(), "--no-such-flag"},
      {testing_support::gamePath(), "--frames", "many"},
      {testing_support::gamePath(), "--headless", "--data", t.file("missing")},
      {testing_support::gamePath(), "--headless", "--input", t.file("absent.txt")},
      {testing_support::gamePath(), "--headless", "--input", badScript}};
  for (const auto& args : cases) {
    auto r = runProgram(args);
    EXPECT_EQ(r.status, 2) << args[1] << ": " << r.err;
    // This must come before the newline check: on an empty string find gives npos and size() - 1
    // wraps round to the same value, so silence would pass as one line.
    ASSERT_FALSE(r.err.empty());
    // The first newline is also the last character, which means exactly one line, properly ended.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
  auto r = runProgram({testing_support::gamePath(), "--headless", "--input", badScript});
  EXPECT_NE(r.err.find(":2:"), std::string::npos) << r.err;
}

TEST(Program, WithoutADisplaySaysSoInOneLineBeforeTheSoundStarts) {
  // No sound driver chosen either: the display is asked first, so the sound back end never
  // gets to say anything.
  auto r = runProgram({testing_support::gamePath(), "--frames", "1"},
                      {"SDL_VIDEODRIVER=x11", "DISPLAY", "WAYLAND_DISPLAY", "SDL_AUDIODRIVER"});
  EXPECT_EQ(r.status, 2);
  // rfind with position 0 can match only at the very start, so this asks whether the text begins
  // with the message. It would fail if a sound library had printed first.
  EXPECT_EQ(r.err.rfind("vantor: no display available", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

TEST(Program, WithoutASoundCardOnlyTheGameSaysSoInOneLine) {
  // ALSA's own library would print its complaints first when the machine has no card; with
  // a card, or with no ALSA at all, nothing of its own shows either.
  const TempDir home;
  // The dummy video driver lets the run get past the display check without a screen, so that sound
  // is reached. The XDG folders point into the empty temporary home, which keeps the player's own
  // settings and saves out of the run.
  auto r = runProgram({testing_support::gamePath(), "--frames", "2"},
                      {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=alsa",
                       "XDG_CONFIG_HOME=" + home.path(), "XDG_DATA_HOME=" + home.path()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("ALSA lib"), std::string::npos) << r.err;
  // Silence is a pass too, as on a machine with a sound card. Only when something was printed must
  // it be the game's single line.
  if (!r.err.empty()) {
    EXPECT_EQ(r.err.rfind("vantor: no sound device", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

TEST(Program, AFolderWithMissingFilesStartsWithOneLineNamingThem) {
  TempDir t;
  // The files are removed from a full copy, because the built data folder is shared with the other
  // tests.
  std::filesystem::copy(VANTOR_DATA_DIR, t.file("pack"), std::filesystem::copy_options::recursive);
  std::filesystem::remove(t.file("pack/png/12.png"));
  std::filesystem::remove(t.file("pack/sound/4.cks"));
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "5", "--data",
                       t.file("pack"), "--save-dir", t.file("save")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("lacks 2 files the game reads (png/12.png, sound/4.cks); vantor "
                       "--validate-data --data " +
                       t.file("pack")),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  // The same run on the whole pack, without --data, must not complain; otherwise the line above
  // would not prove that the two removed files caused it.
  auto whole = runProgram(
      {testing_support::gamePath(), "--headless", "--frames", "5", "--save-dir", t.file("save")});
  EXPECT_EQ(whole.err.find("lacks"), std::string::npos) << whole.err;
}

// A pack whose files are there but empty plays as a blank, silent game; the start says in
// one line that the pack is broken and where the full check is.
TEST(Program, AnEmptyMapPackOrAnAllEmptyPackIsOneLineAtTheStart) {
  TempDir t;
  std::filesystem::copy(VANTOR_DATA_DIR, t.file("pack"), std::filesystem::copy_options::recursive);
  // Cut to zero bytes but left in place, so the file counts as empty and not as missing.
  std::filesystem::resize_file(t.file("pack/map/map.pac"), 0);
  std::filesystem::copy(VANTOR_DATA_DIR, t.file("hollow"),
                        std::filesystem::copy_options::recursive);
  // Counts the files emptied, so that the check at the end can tell that the hollow pack really
  // had some.
  std::size_t files = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(t.file("hollow"))) {
    if (e.is_regular_file()) {
      std::filesystem::resize_file(e.path(), 0);
      ++files;
    }
  }
  const struct {
    std::string folder;
    // The first row knows its count and its one file, so it gives the whole sentence. The second
    // leaves the number out, since it depends on what the built pack contains.
    std::string says;
  } rows[] = {{t.file("pack"),
               "is broken: 1 file the game reads is empty (map/map.pac); vantor "
               "--validate-data --data " +
                   t.file("pack") + " lists"},
              {t.file("hollow"), "files the game reads are empty ("}};
  for (const auto& row : rows) {
    auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "5", "--data",
                         row.folder, "--save-dir", t.file("save")});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string first = r.err.substr(0, r.err.find('\n'));
    EXPECT_EQ(first.rfind("vantor: the data pack in " + row.folder + " is broken: ", 0), 0u)
        << r.err;
    EXPECT_NE(first.find(row.says), std::string::npos) << r.err;
    // Searches only after the first line: the hollow pack may go on to print other things, but it
    // must not say a second time that it is broken.
    EXPECT_EQ(r.err.find("is broken", first.size()), std::string::npos) << r.err;
  }
  // Repeats the first row's run, since the loop does not limit the number of lines. With only the
  // map pack empty, the message must stand alone.
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "5", "--data",
                       t.file("pack"), "--save-dir", t.file("save")});
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "the empty map pack's line alone: " << r.err;
  EXPECT_GT(files, 5u);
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
  // --screenshot gives the 1280 x 720 picture, while the --screen-shot option used by other tests
  // gives one 240 wide.
  EXPECT_EQ(picture.width, 1280);
  EXPECT_EQ(picture.height, 720);
  std::string dump = testing_support::readText(t.file("state.json"));
  EXPECT_EQ(dump.front(), '{');
  EXPECT_NE(dump.find("\"frame\":30"), std::string::npos) << dump.substr(0, 200);
  // The player's ordinary files: not private to the program (0644 under umask 022).
  const mode_t mask = ::umask(0);
  ::umask(mask);
  for (const char* name : {"shot.png", "state.json"}) {
    struct stat info {};
    ASSERT_EQ(::stat(t.file(name).c_str(), &info), 0) << name;
    // The mask can only be read by setting it, hence the two umask calls above, the second putting
    // the old one back. With 022, 0666 & ~022 is 0644; a file left at a temporary file's usual
    // 0600 would fail.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << name;
  }
}

TEST(Program, VersionAndHelp) {
  auto v = runProgram({testing_support::gamePath(), "--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out.rfind("vantor ", 0), 0u);
  auto h = runProgram({testing_support::gamePath(), "--help"});
  EXPECT_EQ(h.status, 0);
  EXPECT_NE(h.out.find("--screen-shot"), std::string::npos);
  TempDir t;
  t.write("config/vantor/keys.cfg", "jump = Space\n");
  auto k = runProgram({testing_support::gamePath(), "--print-keys"},
                      {"XDG_CONFIG_HOME=" + t.file("config")});
  EXPECT_EQ(k.status, 0) << k.err;
  EXPECT_EQ(k.out.rfind("# ", 0), 0u) << k.out;
  // The newline on both sides demands a whole line. The output starts with a comment line, so a
  // binding is never the first line and the leading newline is there to match.
  EXPECT_NE(k.out.find("\njump = Space\n"), std::string::npos)
      << "the player's own keys: " << k.out;
  // The file sets only jump, so this line shows that keys it does not mention keep a binding.
  EXPECT_NE(k.out.find("\nshot = X, J\n"), std::string::npos) << k.out;
}

TEST(Program, ARecordingReplaysItselfHashForHash) {
  TempDir t;
  // Covers key, touch, back and pad events. The last falls on frame 130, the very number given to
  // --frames, so an event at the end of the run must be recorded too.
  std::string script = t.write("in.txt",
                               "20 key Z down\n22 key Z up\n40 touch 0 down 141 68\n"
                               "41 touch 0 up 141 68\n50 back\n70 pad jump down\n"
                               "72 pad jump up\n130 key Left down\n");
  std::string recording = t.file("rec.txt");
  auto r = runProgram({testing_support::gamePath(), "--headless", "--frames", "130", "--seed", "4",
                       "--save-dir", t.file("save1"), "--input", script, "--record", recording});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string rec = testing_support::readText(recording);
  // The back event at frame 50 is expected as Escape going down and up within that frame. A run of
  // 130 frames must hold the hashes for 60 and 120.
  for (const char* line : {"#vantor-input 1\n", "#seed 4\n", "#setting keys ", "\n20 key Z down\n",
                           "\n40 touch 0 down 141 68\n", "\n50 key Escape down\n",
                           "\n50 key Escape up\n", "\n70 pad jump down\n", "\n72 pad jump up\n",
                           "\n130 key Left down\n", "\n#hash 60 ", "\n#hash 120 "}) {
    EXPECT_NE(rec.find(line), std::string::npos) << line << " in\n" << rec;
  }
  // No seed or frame count is given here: the seed comes from the recording's own #seed line, and
  // the save folder is a different one.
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
  // If the path were absolute, the runs below would pass without testing relative folders at all.
  ASSERT_NE(relative.front(), '/');
  // The first run shows that the block is not overwritten, the second that the folder is still
  // found with what the first run left.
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
  // The block is written as two hex digits per byte: byte 2 shows as 12, byte 11 as 02 and byte 27
  // as 01. Only the first 29 of its 150 bytes are compared.
  EXPECT_NE(rec.find("\n#setting save 0000120000000000000000020000000000000000000000000000000100"),
            std::string::npos)
      << rec.substr(0, 600);
  EXPECT_NE(rec.find("\n#version "), std::string::npos);

  // Taken after the recording run, which may itself write to its save folder. Only the replay has
  // to leave it alone.
  const std::string afterRecording = testing_support::readText(t.file("save1/scratchpad"));
  // Makes the second folder exist without a scratchpad, so a scratchpad found there later can only
  // come from the replay.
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
  // A foreign version or pack is only a notice: the script still plays and the run ends normally.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("vantor: the script was recorded by vantor 0.0.1, this is vantor "),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("vantor: the script was recorded with another data pack (0123456789abcdef;"),
            std::string::npos)
      << r.err;
  // Two newlines in all: one line for the version, one for the pack, and nothing else.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
}

}  // namespace
