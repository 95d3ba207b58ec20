// The shot key on the menu pad, through whole canvas frames: the pad has no shot button, yet
// the screens whose OK is also the shot key see it.
#include <gtest/gtest.h>

#include <memory>

#include "input/desktop_input.h"
#include "support/canvas_stage.h"
#include "world/my_canvas.h"
#include "world/state_codes.h"

namespace {

namespace S = world::state;

// Owns the stage and the canvas. The desktop input is a single instance shared between tests, so
// its state has to be put back when a test ends.
class MenuShot : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.open();
    canvas = std::make_unique<MyCanvas>();
  }
  void TearDown() override {
    // A scripted button left down would otherwise still be held when the next test starts.
    input::DesktopInput::instance().resetAll();
    stage.close(canvas);
  }

  testing_support::CanvasStage stage;
  std::unique_ptr<MyCanvas> canvas;
};

TEST_F(MenuShot, TheScreensWhoseOkIsTheShotKeyAloneSeeItOnTheMenuPad) {
  struct Row {
    const char* name;
    int state;
    int padMode;
    bool seen;
  };
  // The title and the other unseen screens use the same pad mode as the seen ones, so the state
  // makes the difference. The last row repeats the stage select with mode 0, where the pad makes
  // it.
  const Row rows[] = {
      {"stage select", S::kStageSelect, 1, true},
      {"weapon get", S::kWeaponGet, 1, true},
      {"continue", S::kContinue, 1, true},
      {"weapon menu", S::kWeaponMenu, 1, true},
      {"options", S::kOptions, 1, true},
      {"keep scene", S::kEnding, 1, true},
      {"final ending", S::kFinalEnding, 1, true},
      {"title", S::kTitle, 1, false},
      {"boss introduction", S::kBossIntro, 1, false},
      {"records", S::kRecords, 1, false},
      {"key configuration", S::kKeyConfig, 1, false},
      {"stage select without its pad", S::kStageSelect, 0, false},
  };
  input::DesktopInput& desktop = input::DesktopInput::instance();
  for (const Row& r : rows) {
    MyCanvas& c = *canvas;
    desktop.resetAll();
    c.virtualPad.set(r.padMode);
    c.gameState = r.state;
    c.keyInput.reset(0);
    desktop.setScriptButton(input::PadRole::Shot, true);
    // The key is read after two whole frames, for the press here and for the release below.
    c.run();
    c.run();
    EXPECT_EQ(c.keyHeld(c.bindShot), r.seen) << r.name;
    desktop.setScriptButton(input::PadRole::Shot, false);
    c.run();
    c.run();
    EXPECT_FALSE(c.keyHeld(c.bindShot)) << r.name << ": let go";
    c.virtualPad.set(0);
  }
}

// The continue screen sees the shot button when it is pressed alone, so a false here comes from
// Back being down as well.
TEST_F(MenuShot, AControllerButtonThatIsBothBackAndShotStaysBack) {
  MyCanvas& c = *canvas;
  input::DesktopInput& desktop = input::DesktopInput::instance();
  c.virtualPad.set(1);
  c.gameState = S::kContinue;
  c.keyInput.reset(0);
  desktop.setScriptButton(input::PadRole::Shot, true);
  desktop.setScriptButton(input::PadRole::Back, true);
  c.run();
  c.run();
  EXPECT_FALSE(c.keyHeld(c.bindShot));
}

}  // namespace
