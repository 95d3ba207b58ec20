/*
 * Runs the pad against the built data pack instead of bare logic. The fixture points the file
 * layer at that data before the pad is made, so the sprites get real players. The tests then check
 * which animation each sprite shows and step the players by hand, since frame() updates the pad
 * but the ticks come from the test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "pad_fixture.h"
#include "platform/anim/anim_library.h"
#include "platform/anim/anim_player.h"
#include "platform/engine/files.h"

namespace {

// The pad against the data pack the build writes: every pack and animation it names must
// be there, with frames inside the sheet (the library refuses the file otherwise).
class PadDataTest : public PadTest {
 protected:
  // The order matters: the directory is set and the library emptied before the base class makes
  // the pad, so the pad cannot pick up animations loaded from elsewhere.
  void SetUp() override {
    oldDir_ = engine::FileUtils::instance().dataDirectory();
    engine::FileUtils::instance().setDataDirectory(VANTOR_DATA_DIR);
    anim::Library::instance().clear();
    PadTest::SetUp();
  }
  // Undoes SetUp in reverse. The pad goes first, while the library still holds its data, and the
  // library is emptied so later tests do not find these animations.
  void TearDown() override {
    PadTest::TearDown();
    anim::Library::instance().clear();
    engine::FileUtils::instance().setDataDirectory(oldDir_);
  }

  static void expectShowing(const kelp_lib::Lib_SpriteStudio& s, const std::string& pack,
                            const std::string& animation) {
    // A failed ASSERT leaves only this helper, and the calling test goes on to its next sprite. It
    // also keeps the lines below from using a null player.
    ASSERT_NE(s.player, nullptr);
    ASSERT_TRUE(s.player->hasData()) << pack;
    EXPECT_EQ(s.player->packName() + "/" + s.player->animationName(), pack + "/" + animation);
    EXPECT_GE(s.player->maxFrame(), 1) << pack;
  }

 private:
  std::string oldDir_;
};

TEST_F(PadDataTest, EveryAnimationThePadNamesIsInThePack) {
  ASSERT_TRUE(std::filesystem::exists(std::string(VANTOR_DATA_DIR) + "/pad/vantor_ui.ssbp"))
      << "build the data pack first (the vantor_pack_data target)";
  expectShowing(*pad->padSprites[0], "pad_bg", "virtual_bg");
  for (const auto& b : pad->padButtons) {
    expectShowing(*b->sprite, b->pressPack, b->pressAnim);
    // With a single frame the pressed look could not differ from the resting one.
    EXPECT_GE(b->sprite->player->maxFrame(), 2) << b->pressPack << " has a press animation";
  }
  expectShowing(*pad->achievementButton->sprite, "btn_achievement", "btn_option");
  expectShowing(*pad->selectSprites[0], "menu", "menu");
  pad->setPadSelect();
  // Sprite 0 is the menu itself, so the cells start at 1, and the first is lit to begin with.
  for (int cell = 1; cell <= 6; ++cell) {
    const std::string pack = "v-pad_0" + std::to_string(cell);
    expectShowing(*pad->selectSprites[std::size_t(cell)], pack, cell == 1 ? "on" : "off");
  }
  // The choice counts from 0 and the sprites of the cells from 1, so choice 5 lights sprite 6 and
  // the first goes off.
  pad->updatePadSelect(5);
  expectShowing(*pad->selectSprites[6], "v-pad_06", "on");
  expectShowing(*pad->selectSprites[1], "v-pad_01", "off");
  EXPECT_TRUE(pad->selectSprites[6]->player->isPlaying()) << "the highlight runs";
}

TEST_F(PadDataTest, PressPlaysForwardAndReleasePlaysBackToRest) {
  pad->set(2);
  const Lib_TouchButton& jump = *pad->padButtons[VirtualPad::BtnJump];
  anim::Player& player = *jump.sprite->player;
  down(0, 1174, 100);
  frame();
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(player.step(), 1);
  // Eight ticks must be enough to reach the last frame, where the player stays while the finger is
  // down.
  for (int i = 0; i < 8; ++i) player.tick();
  EXPECT_EQ(player.frame(), player.maxFrame() - 1) << "rests on the pressed look";
  up(0, 1174, 100);
  frame();
  EXPECT_EQ(player.step(), -1);
  for (int i = 0; i < 8; ++i) player.tick();
  EXPECT_EQ(player.frame(), 0) << "back on the resting look";
  EXPECT_FALSE(player.isPlaying());
}

}  // namespace

namespace {

TEST_F(PadDataTest, KeyHoldShowsThePressedLookAndLettingGoRestsIt) {
  struct Case {
    int mode;
    VirtualPad::Button button;
    int key;
  };
  for (const Case& c : {Case{2, VirtualPad::BtnShot, engine::key::A + ('X' - 'A')},
                        Case{1, VirtualPad::BtnDown, engine::key::Down},
                        Case{1, VirtualPad::BtnOk, engine::key::Enter}}) {
    pad->set(c.mode);
    const Lib_TouchButton& button = *pad->padButtons[c.button];
    anim::Player& player = *button.sprite->player;
    key(c.key, true);
    // Pad updates and ticks alternate here, so an update that restarted the animation during the
    // hold could keep it from reaching its last frame.
    for (int i = 0; i < 4; ++i) {
      frame();
      for (int t = 0; t < 3; ++t) player.tick();
    }
    EXPECT_EQ(player.frame(), player.maxFrame() - 1) << button.pressPack << " pressed";
    key(c.key, false);
    frame();
    for (int t = 0; t < 8; ++t) player.tick();
    EXPECT_EQ(player.frame(), 0) << button.pressPack << " at rest";
    EXPECT_EQ(button.shownFrame, button.idleFrame);
    // Leaves the mode so that the next case enters its own by a fresh switch, even when both use
    // mode 1.
    pad->set(0);
  }
}

}  // namespace
