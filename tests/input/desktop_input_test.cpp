/*
 * Drives the virtual pad frame by frame with keys and touches, then checks how key settings are
 * read, written and located. A key or touch event takes effect at the next frame, whose result is
 * the pad bits; the key code reaches the state call one frame later. The pad's mode decides which
 * button a key stands for, so the tests set it before any input. The settings tests start from the
 * default bindings and lay text over them, collecting problems in a list or on stderr.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "input/key_bindings.h"
#include "pad_fixture.h"
#include "platform/engine/files.h"
#include "platform/engine/printable.h"
#include "support/temp_dir.h"

namespace {

// Counts from the code of A, so it relies on the letter keys having consecutive codes and takes
// capitals only: 'S' gives A + 18.
int letter(char c) { return engine::key::A + (c - 'A'); }

struct MapCase {
  const char* name;
  int mode;
  int key;
  // The y coordinate grows upwards: in the table the Up button is touched at y 300 and the Down
  // button at y 60.
  float x, y;  // the touch on the same button
  // The same press is reported in two ways: as a bit in the frame's pad bits and as a numbered
  // code in the state call.
  std::uint32_t bits;
  int code;
};

class DesktopMapTest : public PadTest, public ::testing::WithParamInterface<MapCase> {
 protected:
  // Runs four frames of one input and returns the pad bits of the first frame and whether
  // the state call saw the key code in the second.
  std::pair<std::uint32_t, bool> run(const std::function<void(bool)>& hold) {
    // The mode is set and one idle frame runs before the input starts, so the first frame measured
    // is the first one with the button down.
    pad->set(GetParam().mode);
    frame();
    hold(true);
    const std::uint32_t bits = frame();
    frame();
    // The state call trails the pad bits by a frame, so it is asked only after the second frame of
    // the hold.
    const bool seen = heldAtState(GetParam().code);
    // The release is followed by two frames so that neither the bits nor the later state carry
    // over into the next run.
    hold(false);
    frame();
    frame();
    return {bits, seen};
  }
};

TEST_P(DesktopMapTest, KeyGivesTheSameBitsAndCodeAsTheTouch) {
  const MapCase& c = GetParam();
  auto byTouch = run([&](bool on) {
    if (on) {
      down(0, c.x, c.y);
    } else {
      up(0, c.x, c.y);
    }
  });
  // Leaving the mode makes the second run enter it afresh, as the first did. Otherwise setting the
  // same mode again would not start both runs from equal conditions.
  pad->set(0);
  auto byKey = run([&](bool on) { key(c.key, on); });
  // The touch is checked against the table first. Comparing only key with touch would also pass if
  // both did nothing.
  EXPECT_EQ(byTouch.first, c.bits);
  EXPECT_TRUE(byTouch.second);
  EXPECT_EQ(byKey, byTouch);
}

// Several rows press different keys for one button, such as Z and K for jump. Enter appears with
// two meanings: Ok with code 17 in mode 1, Menu with code 21 in mode 2. The last argument names
// each test after its row, and those names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Map, DesktopMapTest,
    ::testing::Values(MapCase{"MenuUp", 1, engine::key::Up, 141, 300, pad_bits::Up, 15},
                      MapCase{"MenuDownS", 1, letter('S'), 141, 60, pad_bits::Down, 16},
                      MapCase{"MenuLeft", 1, engine::key::Left, 40, 178, pad_bits::Left, 14},
                      MapCase{"MenuRightD", 1, letter('D'), 240, 178, pad_bits::Right, 13},
                      MapCase{"MenuOk", 1, engine::key::Enter, 1174, 100, pad_bits::Ok, 17},
                      MapCase{"GameLeftA", 2, letter('A'), 40, 178, pad_bits::Left, 14},
                      MapCase{"GameUpW", 2, letter('W'), 141, 300, pad_bits::Up, 15},
                      MapCase{"GameJumpZ", 2, letter('Z'), 1174, 100, pad_bits::Jump, 12},
                      MapCase{"GameJumpK", 2, letter('K'), 1174, 100, pad_bits::Jump, 12},
                      MapCase{"GameShotX", 2, letter('X'), 1088, 253, pad_bits::Shot, 10},
                      MapCase{"GameShotJ", 2, letter('J'), 1088, 253, pad_bits::Shot, 10},
                      MapCase{"GameWeaponL", 2, letter('L'), 1173, 409, pad_bits::Weapon, 7},
                      MapCase{"GameMenu", 2, engine::key::Enter, 1214, 669, pad_bits::Menu, 21},
                      MapCase{"GameOption", 2, engine::key::Backspace, 69, 672, pad_bits::Back,
                              20}),
    [](const auto& param) { return std::string(param.param.name); });

// The key stays down the whole time. While the button is hidden it gives no pad bits; once the
// button is shown, the same hold counts as that button and no device back press is left in the
// tracker.
TEST_F(PadTest, MenuBackButtonTakesBackspaceOnlyWhenShown) {
  pad->set(1);
  key(engine::key::Backspace, true);
  EXPECT_EQ(frame(), 0u);
  pad->back_disp(true, pad_bits::Back);
  EXPECT_EQ(frame(), pad_bits::Back);
  EXPECT_EQ(gdm().padBackHeld, 1);
  EXPECT_EQ(tracker().backKeyPressed, 0);
}

// Where the pad shows no back button, Backspace is the device's back key (as Escape is):
// one press, one back, however long it is held.
TEST_F(PadTest, BackspaceIsTheDevicesBackKeyWhereThePadShowsNoBackButton) {
  struct Case {
    const char* what;
    int mode;
    bool backShown;
    std::uint32_t bits;
    int backKey;
  };
  // In each row exactly one of the last two values is set, so a Backspace goes either to the pad
  // or to the device's back key, not to both and not to neither.
  const Case cases[] = {
      {"menu pad, back button hidden", 1, false, 0, 1},
      {"menu pad, back button shown", 1, true, pad_bits::Back, 0},
      {"game pad: the option button", 2, false, pad_bits::Back, 0},
      {"no pad", 0, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Picks some other mode first: 1 when the case wants 0, and 0 otherwise. The set call that
    // follows is then a real change even if the previous case ended in the same mode.
    pad->set(c.mode == 0 ? 1 : 0);  // a fresh switch into the mode
    pad->set(c.mode);
    pad->back_disp(c.backShown, c.backShown ? pad_bits::Back : 0);
    key(engine::key::Backspace, true);
    EXPECT_EQ(frame(), c.bits);
    EXPECT_EQ(tracker().backKeyPressed, c.backKey);
    // The recorded press is cleared by hand, so a value seen after the next frame could come only
    // from the key still being held.
    tracker().backKeyPressed = 0;
    frame();
    EXPECT_EQ(tracker().backKeyPressed, 0) << "held, it does not press again";
    key(engine::key::Backspace, false);
    frame();
    EXPECT_EQ(tracker().backKeyPressed, 0) << "nor on its release";
  }
}

// Enter means Ok with code 17 before the switch and Menu with code 21 after it. Without the rule
// tested here, confirming a menu entry would open the game's menu as soon as the next screen came
// up.
TEST_F(PadTest, KeyHeldThroughASwitchDoesNotActOnTheNextScreen) {
  pad->set(1);
  key(engine::key::Enter, true);
  frame();
  frame();
  EXPECT_TRUE(heldAtState(17));
  pad->set(2);  // Enter is the menu button here
  keys.reset(3);
  // Eight frames are watched, not one, so that a hold that starts to act after a short delay is
  // caught too.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(frame(), 0u) << i;
    EXPECT_FALSE(heldAtState(21)) << i;
  }
  key(engine::key::Enter, false);
  // The release gets a frame of its own, so the press that follows starts from a key the pad has
  // seen up.
  frame();
  key(engine::key::Enter, true);
  EXPECT_EQ(frame(), pad_bits::Menu) << "a fresh press acts";
}

// Both events arrive before a frame runs, so looking only at the current key state would miss the
// tap. The pad bits last for one frame, and the state call sees the code one frame later, again
// for one frame.
TEST_F(PadTest, KeyTappedBetweenFramesStillGivesOneFrame) {
  pad->set(2);
  key(letter('Z'), true);
  key(letter('Z'), false);
  EXPECT_EQ(frame(), pad_bits::Jump);
  EXPECT_EQ(frame(), 0u);
  EXPECT_TRUE(heldAtState(12));
  frame();
  EXPECT_FALSE(heldAtState(12));
}

// Z and K both stand for jump. Letting go of Z while K is down must not end the jump; the button
// is up once neither key holds it.
TEST_F(PadTest, TwoKeysForOneButtonReleaseOnlyWhenBothAreUp) {
  pad->set(2);
  key(letter('Z'), true);
  key(letter('K'), true);
  frame();
  key(letter('Z'), false);
  EXPECT_EQ(frame(), pad_bits::Jump);
  key(letter('K'), false);
  EXPECT_EQ(frame(), 0u);
}

TEST_F(PadTest, AutoVisibilityHidesPicturesWhileKeysAreUsedButKeepsTheLogic) {
  engine::Node* backdrop = engine::Node::create();
  pad->backdrop = backdrop;
  pad->set(2);
  // In this mode the kind of input last used decides whether the pictures are shown. Input itself
  // works in either state, as the bits checked after each step show.
  input::setPadVisibilityMode(input::PadVisibility::Auto);
  frame();
  const auto& jump = *pad->padButtons[VirtualPad::BtnJump];
  EXPECT_FALSE(jump.sprite->isVisible()) << "hidden until the first touch";
  EXPECT_FALSE(backdrop->isVisible());
  // One touch both brings the pictures back and presses the button, within the same frame, so the
  // player's first touch is not lost.
  down(0, 1174, 100);
  EXPECT_EQ(frame(), pad_bits::Jump);
  EXPECT_TRUE(jump.sprite->isVisible());
  EXPECT_TRUE(backdrop->isVisible()) << "the pad's background with it";
  up(0, 1174, 100);
  frame();
  key(letter('Z'), true);
  EXPECT_EQ(frame(), pad_bits::Jump);
  EXPECT_FALSE(jump.sprite->isVisible());
  // The button's own display flag stays set while its sprite is hidden. Hiding by input kind
  // touches the picture and not whether the button belongs to the mode.
  EXPECT_TRUE(jump.disp);
  // The key is let go before the new touch, so the jump in the next frame comes from the touch.
  key(letter('Z'), false);
  down(0, 1174, 100);
  EXPECT_EQ(frame(), pad_bits::Jump);
  EXPECT_TRUE(jump.sprite->isVisible());
  input::setPadVisibilityMode(input::PadVisibility::Hide);
  frame();
  EXPECT_FALSE(jump.sprite->isVisible());
  EXPECT_FALSE(backdrop->isVisible()) << "no empty circle left on the screen";
  EXPECT_FALSE(pad->padButtons[VirtualPad::BtnOk]->sprite->isVisible()) << "not in this mode";
  input::setPadVisibilityMode(input::PadVisibility::Show);
  frame();
  EXPECT_TRUE(backdrop->isVisible());
  // The backdrop is a node made by this test, so the pad must not be left pointing at it.
  pad->backdrop = nullptr;
}

// The keys are those expected for the one role after the text has been applied over the defaults,
// and the last field is the number of problems reported.
struct BindingCase {
  const char* text;
  input::PadRole role;
  std::vector<int> keys;
  int problems;
};

class BindingsTest : public ::testing::TestWithParam<BindingCase> {};

TEST_P(BindingsTest, SettingsLinesChangeOrKeepBindings) {
  const BindingCase& c = GetParam();
  input::KeyBindings b = input::KeyBindings::defaults();
  std::vector<std::string> problems;
  // The file name is not opened here; it is the prefix for the problem messages.
  b.apply(c.text, "keys.cfg", problems);
  EXPECT_EQ(int(problems.size()), c.problems) << c.text;
  EXPECT_EQ(b.keys[std::size_t(c.role)], c.keys) << c.text;
}

// A good line replaces the role's whole list and does not add to it, and the word none empties it.
// A bad line keeps the default, even when part of it is good: Space is dropped along with
// NoSuchKey. A bad line does not stop those after it, and a controller line leaves the keys alone.
INSTANTIATE_TEST_SUITE_P(
    Lines, BindingsTest,
    ::testing::Values(
        BindingCase{
            "jump = Space, Q\n", input::PadRole::Jump, {engine::key::Space, letter('Q')}, 0},
        BindingCase{
            "# comment\n\n  shot = C   # trailing\n", input::PadRole::Shot, {letter('C')}, 0},
        BindingCase{"jump = none\n", input::PadRole::Jump, {}, 0},
        BindingCase{"jump Space\n", input::PadRole::Jump, {letter('Z'), letter('K')}, 1},
        BindingCase{"jump =\n", input::PadRole::Jump, {letter('Z'), letter('K')}, 1},
        BindingCase{
            "jump = Space, NoSuchKey\n", input::PadRole::Jump, {letter('Z'), letter('K')}, 1},
        BindingCase{"leap = Space\njump = Q\n", input::PadRole::Jump, {letter('Q')}, 1},
        BindingCase{"controller jump = x\n", input::PadRole::Jump, {letter('Z'), letter('K')}, 0}));

TEST(BindingsFileTest, ControllerLinesAndProblemsNameTheLine) {
  input::KeyBindings b = input::KeyBindings::defaults();
  std::vector<std::string> problems;
  // The first line is valid and keeps the order in which its buttons are written. The second names
  // an unknown button, so jump stays on its default A and one problem is recorded.
  b.apply("controller shot = y, dpup\ncontroller jump = trigger\n", "keys.cfg", problems);
  EXPECT_EQ(b.buttons[std::size_t(input::PadRole::Shot)],
            (std::vector{engine::ControllerInput::Y, engine::ControllerInput::DpadUp}));
  EXPECT_EQ(b.buttons[std::size_t(input::PadRole::Jump)], std::vector{engine::ControllerInput::A});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind("keys.cfg:2: ", 0), 0u) << problems[0];
}

}  // namespace

namespace {

TEST(BindingsFileTest, MalformedLinesAreReportedOnceAndKeepTheirDefault) {
  testing_support::TempDir dir;
  const std::string path = dir.write("keys.cfg", "shot = Q\njump = ???\nweapon = \n");
  // Capturing has to begin before the load, because the loader writes its problems straight to
  // stderr.
  testing::internal::CaptureStderr();
  const input::KeyBindings b = input::loadKeyBindings(path);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(b.keys[std::size_t(input::PadRole::Shot)], std::vector<int>{letter('Q')});
  EXPECT_EQ(b.keys[std::size_t(input::PadRole::Jump)], (std::vector{letter('Z'), letter('K')}));
  EXPECT_EQ(b.keys[std::size_t(input::PadRole::Weapon)],
            input::KeyBindings::defaults().keys[std::size_t(input::PadRole::Weapon)]);
  EXPECT_NE(err.find("keys.cfg:2:"), std::string::npos) << err;
  EXPECT_NE(err.find("keys.cfg:3:"), std::string::npos) << err;
  // Two bad lines must give exactly two lines of output, one each, while the good first line still
  // takes effect.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
}

// A keys file the game cannot use costs the player a few lines at most, never the start:
// each row makes a bad keys.cfg and expects the defaults with at most `lines` lines, the
// first holding `says`, and no control byte of the file on the terminal.
struct BadKeysFile {
  const char* name;
  // Creates the bad file or folder inside the given directory and returns the path to load.
  std::function<std::string(const testing_support::TempDir&)> make;
  std::size_t lines;
  const char* says;
};

TEST(BindingsFileTest, ABadFileGivesTheDefaultsAndAFewPlainLines) {
  const std::vector<BadKeysFile> rows = {
      {"a folder",
       [](const testing_support::TempDir& d) {
         std::filesystem::create_directory(d.file("keys.cfg"));
         return d.file("keys.cfg");
       },
       1, "keys.cfg: cannot be read (is a folder); the default keys are used"},
      {"one byte past the limit",
       [](const testing_support::TempDir& d) {
         const std::string path = d.write("keys.cfg", "# keys\n");
         // The file is stretched to a single byte over the limit, the smallest size that is
         // refused. Its start is a valid comment, so the size alone is the reason.
         std::filesystem::resize_file(path, engine::kPlayerTextLimit + 1);
         return path;
       },
       1, "keys.cfg: cannot be read (is larger than 4 MiB)"},
      {"a sparse gigabyte",
       [](const testing_support::TempDir& d) {
         const std::string path = d.write("keys.cfg", "# keys\n");
         // One gigabyte is set as the length without writing that much data. The loader is
         // expected to refuse it with the same message about size.
         std::filesystem::resize_file(path, std::uintmax_t(1) << 30);
         return path;
       },
       1, "is larger than 4 MiB"},
      {"200,000 lines of terminal escapes",
       [](const testing_support::TempDir& d) {
         std::string text;
         // Each line has 14 bytes, so 200,000 of them make 2.8 million, below the limit of 4 MiB.
         // The file is therefore read and every line is a problem, which tests the cap on the
         // report: the shown lines plus one more.
         for (int i = 0; i < 200000; ++i) text += "\x1b[2J = \x1b]0;x\x07\n";
         return d.write("keys.cfg", text);
       },
       engine::ProblemReport::kShown + 1, "keys.cfg:1: "}};
  for (const BadKeysFile& row : rows) {
    // Each row gets a fresh directory because all of them use the name keys.cfg.
    testing_support::TempDir dir;
    const std::string path = row.make(dir);
    testing::internal::CaptureStderr();
    const input::KeyBindings b = input::loadKeyBindings(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(b.keys, input::KeyBindings::defaults().keys) << row.name;
    EXPECT_EQ(std::size_t(std::count(err.begin(), err.end(), '\n')), row.lines) << row.name << err;
    EXPECT_NE(err.substr(0, err.find('\n')).find(row.says), std::string::npos) << row.name << err;
    // The escape and bell bytes would act on the terminal if a bad line were echoed as it stands.
    EXPECT_EQ(err.find_first_of("\x1b\x07"), std::string::npos) << row.name;
  }
}

// Having no settings file is a normal state, so unlike an unreadable one it prints nothing.
TEST(BindingsFileTest, MissingFileGivesTheDefaultsQuietly) {
  testing::internal::CaptureStderr();
  const input::KeyBindings b = input::loadKeyBindings("/nonexistent/vantor/keys.cfg");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(b.keys, input::KeyBindings::defaults().keys);
}

TEST(BindingsFileTest, SettingsLiveUnderTheConfigHome) {
  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  const char* oldHome = std::getenv("HOME");
  // The values are copied at once because setenv may overwrite the memory that getenv points to.
  // The old pointers are used later only to tell whether the variable was set.
  const std::string savedXdg = oldXdg != nullptr ? oldXdg : "";
  const std::string savedHome = oldHome != nullptr ? oldHome : "";
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(input::keyBindingsPath(), "/tmp/cfg/vantor/keys.cfg");
  // An empty variable counts the same as an unset one, so the path falls back to .config under the
  // home folder.
  setenv("XDG_CONFIG_HOME", "", 1);
  EXPECT_EQ(input::keyBindingsPath(), "/home/player/.config/vantor/keys.cfg");
  // A variable that was not set is removed again and not left behind as an empty string. The
  // checks above are EXPECTs, which do not end the test, so the restore also runs after a failure.
  auto restore = [](const char* name, const char* old, const std::string& saved) {
    if (old != nullptr) {
      setenv(name, saved.c_str(), 1);
    } else {
      unsetenv(name);
    }
  };
  restore("XDG_CONFIG_HOME", oldXdg, savedXdg);
  restore("HOME", oldHome, savedHome);
}

}  // namespace

namespace {

TEST(BindingsSettingTest, ChangedBindingsSurviveTheRecordingSetting) {
  input::KeyBindings changed = input::KeyBindings::defaults();
  std::vector<std::string> problems;
  // The changes cover a single key, an empty list and a list of two controller buttons, the last
  // written with a space that the one-word setting must do without.
  changed.apply("jump = Space\nshot = none\ncontroller weapon = x, dpup\n", "keys.cfg", problems);
  ASSERT_TRUE(problems.empty());
  input::KeyBindings back;
  std::string error;
  // The target starts as an empty set of bindings, not the defaults, so the setting has to carry
  // the unchanged roles as well.
  ASSERT_TRUE(input::applyBindingsSetting(input::bindingsSetting(changed), back, error)) << error;
  EXPECT_EQ(back.keys, changed.keys);
  EXPECT_EQ(back.buttons, changed.buttons);
  EXPECT_EQ(input::bindingsSetting(changed).find(' '), std::string::npos) << "one word";
}

TEST(BindingsFileTest, ThePrintedSettingsFileReadsBackAsTheSameBindings) {
  input::KeyBindings changed = input::KeyBindings::defaults();
  std::vector<std::string> problems;
  changed.apply("jump = Space\nshot = none\ncontroller weapon = none\n", "keys.cfg", problems);
  ASSERT_TRUE(problems.empty());
  const std::string file = changed.settingsFile();
  EXPECT_EQ(file.rfind("# ", 0), 0u) << "it starts by saying what it is";
  EXPECT_NE(file.find("jump = Space\n"), std::string::npos) << file;
  EXPECT_NE(file.find("shot = none\n"), std::string::npos) << file;
  EXPECT_NE(file.find("hold down and press jump"), std::string::npos) << "it names the slide";
  // Read over different bindings, every button comes out as printed.
  input::KeyBindings back;
  // The printed file has to hold a line for each role, with none for an empty one. A role left out
  // would keep what the target had, and the comparison would fail. The problem list is reused and
  // is known to be empty here.
  back.apply(file, "keys.cfg", problems);
  // The message after the check is evaluated only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(back.keys, changed.keys);
  EXPECT_EQ(back.buttons, changed.buttons);
}

TEST(BindingsSettingTest, BadSettingIsRefusedAndLeavesTheBindings) {
  input::KeyBindings b = input::KeyBindings::defaults();
  std::string error;
  // The first part is valid and the second names an unknown role. The setting is taken whole or
  // not at all, so jump must not have become Space.
  EXPECT_FALSE(input::applyBindingsSetting("jump=Space;leap=Q", b, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(b.keys, input::KeyBindings::defaults().keys);
}

}  // namespace
