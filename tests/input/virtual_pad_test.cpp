/*
 * Runs the whole pad frame by frame: touches and keys go in, frame() returns the bits held, and
 * the shared pad state and key states are checked beside them. Mode 1 is the menu pad and mode 2
 * the game pad, which give different bits for the same spot. Several results come one frame late,
 * such as a finger leaving a button or a key code following its bit, so the number of frame()
 * calls between steps matters.
 */
#include <gtest/gtest.h>

#include "pad_fixture.h"

namespace {

struct SpotCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  float x, y;
  std::uint32_t menuBits;
  std::uint32_t gameBits;
};

class PadSpotTest : public PadTest, public ::testing::WithParamInterface<SpotCase> {};

// One finger resting at a spot holds these bits in each mode.
TEST_P(PadSpotTest, OneFingerHolds) {
  const SpotCase& c = GetParam();
  pad->set(1);
  down(0, c.x, c.y);
  EXPECT_EQ(frame(), c.menuBits) << "menu pad";
  up(0, c.x, c.y);
  // Two frames let the lifted finger pass through its ended state to idle, so the game pad starts
  // without a trace of the first touch.
  frame();
  frame();
  pad->set(2);
  down(0, c.x, c.y);
  EXPECT_EQ(frame(), c.gameBits) << "game pad";
}

// The menu pad settles on one direction where the game pad holds two. The spot (100, 250) is 41
// left of and 72 above the cross's centre (141, 178): the menu gives Up alone, the game Up and
// Left. Being exactly 50 from the centre still counts as the dead zone.
INSTANTIATE_TEST_SUITE_P(
    Spots, PadSpotTest,
    ::testing::Values(
        SpotCase{"DeadZoneCentre", 141, 178, 0, 0}, SpotCase{"DeadZoneEdge", 141 - 50, 178, 0, 0},
        SpotCase{"LeftArm", 60, 178, pad_bits::Left, pad_bits::Left},
        SpotCase{"BetweenUpAndLeft", 100, 250, pad_bits::Up, pad_bits::Up | pad_bits::Left},
        SpotCase{"BetweenDownAndRight", 190, 100, pad_bits::Down, pad_bits::Down | pad_bits::Right},
        SpotCase{"OkOrJump", 1174, 100, pad_bits::Ok, pad_bits::Jump},
        SpotCase{"BetweenJumpAndShot", 1131, 176, pad_bits::Ok, pad_bits::Jump | pad_bits::Shot},
        SpotCase{"Weapon", 1173, 409, 0, pad_bits::Weapon}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PadTest, SlidingFromLeftToUpGivesAFrameWithBothThenUp) {
  pad->set(2);
  down(0, 40, 178);
  EXPECT_EQ(frame(), pad_bits::Left);
  // This point belongs to both arms, so the finger is held by both at once.
  move(0, 100, 250);
  EXPECT_EQ(frame(), pad_bits::Left | pad_bits::Up);
  move(0, 141, 300);
  EXPECT_EQ(frame(), pad_bits::Left | pad_bits::Up) << "left still counts as it lets go";
  EXPECT_EQ(frame(), pad_bits::Up);
}

TEST_F(PadTest, FourthFingerOnADirectionHoldsNothing) {
  pad->set(2);
  // Fingers 0 to 2 rest in the middle of the screen, leaving the left arm to finger 3, which the
  // multi-finger test does not look at.
  for (int id = 0; id < 3; ++id) down(id, 640, 360 + float(id));
  down(3, 60, 178);
  EXPECT_EQ(frame(), 0u);
}

TEST_F(PadTest, DeviceBackKeyGivesOneFrameOfOptionInTheGamePad) {
  pad->set(2);
  // The second round keeps a finger on jump, to show that the key adds its bit without disturbing
  // what is held.
  for (bool withFinger : {false, true}) {
    if (withFinger) down(0, 1174, 100);
    const std::uint32_t base = withFinger ? pad_bits::Jump : 0;
    frame();
    key(engine::key::Back, true);
    EXPECT_EQ(frame(), base) << "nothing while the key is down";
    key(engine::key::Back, false);
    EXPECT_EQ(frame(), base | pad_bits::Back);
    EXPECT_FALSE(heldAtState(20));
    EXPECT_EQ(frame(), base);
    EXPECT_TRUE(heldAtState(20)) << "key code 20 is seen in the frame after";
    frame();
    EXPECT_FALSE(heldAtState(20));
  }
}

TEST_F(PadTest, BackKeyWaitsInAMenuWithoutABackButtonUntilOneIsShown) {
  pad->set(1);
  key(engine::key::Back, true);
  key(engine::key::Back, false);
  EXPECT_EQ(frame(), 0u);
  // The key press is kept, not dropped, because this menu has no back button to take it.
  EXPECT_EQ(tracker().backKeyPressed, 1);
  pad->back_disp(true, pad_bits::Back);
  EXPECT_EQ(tracker().backKeyPressed, 0) << "showing the button clears the waiting key";
  // The earlier release was cleared, so a new one is needed before the button reports anything.
  key(engine::key::Back, false);
  EXPECT_EQ(frame(), pad_bits::Back);
  EXPECT_EQ(gdm().padBackHeld, 1);
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(gdm().padBackHeld, 0);
}

TEST_F(PadTest, HidingTheBackButtonReleasesItsBits) {
  pad->set(1);
  pad->back_disp(true, pad_bits::Back);
  down(0, 1088, 253);
  EXPECT_EQ(frame(), pad_bits::Back);
  pad->back_disp(false, 0);
  // No frame() runs in between: hiding the button itself moves its bit from held to released.
  EXPECT_EQ(gdm().padHeld, 0u);
  EXPECT_EQ(gdm().padReleased, pad_bits::Back);
  EXPECT_EQ(gdm().padBackHeld, 0);
}

TEST_F(PadTest, SetEmptiesThePadBitsButTheKeyStaysHeldUntilReset) {
  pad->set(2);
  down(0, 60, 178);
  frame();
  // The second frame is there for the key code, which follows the pad bit one frame later.
  frame();
  EXPECT_TRUE(keys.isOn(14));
  pad->set(1);
  EXPECT_EQ(gdm().padHeld, 0u);
  EXPECT_EQ(gdm().padPressed, 0u);
  // Since the switch reports no release, the key state has nothing to tell it that the direction
  // ended.
  EXPECT_EQ(gdm().padReleased, 0u);
  EXPECT_TRUE(keys.isOn(14)) << "no release is reported for the switch";
  keys.reset(3);
  EXPECT_FALSE(keys.isOn(14));
}

TEST_F(PadTest, SetToTheSameModeChangesNothing) {
  pad->set(2);
  down(0, 60, 178);
  frame();
  pad->set(2);
  // A real change of mode would have emptied this.
  EXPECT_EQ(gdm().padHeld, pad_bits::Left);
}

TEST_F(PadTest, AchievementButtonOpensTheScreenOncePerTouch) {
  int opened = 0;
  pad->onShowAchievements = [&opened] { ++opened; };
  pad->set(1);
  pad->enableAchiveButton(true);
  // Cut to a whole number, as button centres are; a height of 720 gives 668.
  const float y = float(int(kelp_lib::Lib_Display::getInstance()->visibleSize.height - 52.0f));
  down(0, 55, y);
  // The finger rests for four frames, but only the first may open the screen.
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(opened, 1);
  up(0, 55, y);
  // The button must see the finger gone before a new touch can count as a second press.
  frame();
  frame();
  down(0, 55, y);
  frame();
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(gdm().padHeld, 0u) << "the button gives no pad bits";
}

TEST_F(PadTest, LayoutsPlaceJumpAndShot) {
  pad->updateGamePad(3);
  const Lib_TouchButton& jump = *pad->padButtons[VirtualPad::BtnJump];
  const Lib_TouchButton& shot = *pad->padButtons[VirtualPad::BtnShot];
  EXPECT_EQ((std::array{jump.touchX, jump.touchY, shot.touchX, shot.touchY}),
            (std::array{1174, 100, 1174, 255}));
  pad->set(2);
  // 78 above the centre of jump and 77 below that of shot. Switching to the game pad has kept
  // layout 3.
  down(0, 1174, 178);  // in both circles
  EXPECT_EQ(frame(), pad_bits::Jump | pad_bits::Shot);
}

TEST_F(PadTest, ChooserCellsSelectLayouts) {
  pad->setPadSelect();
  pad->updatePadSelect(4);
  // Cells count from 0 and layouts from 1, so cell 4 is layout 5.
  EXPECT_EQ(pad->padLayout, 5);
  EXPECT_EQ(pad->shownLayout, 5);
}

TEST_F(PadTest, LayoutsOutsideTheTableAreRefused) {
  pad->updateGamePad(2);
  for (int bad : {0, 7, -1}) {
    pad->updateGamePad(bad);
    EXPECT_EQ(pad->padLayout, 2) << bad;
  }
  // Cells -1 and 6 would be layouts 0 and 7, just outside the range 1 to 6.
  for (int bad : {-1, 6}) {
    pad->updatePadSelect(bad);
    EXPECT_EQ(pad->padLayout, 2) << bad;
  }
  // Layout 2 puts jump here and layout 3 at 1174, so the buttons have stayed in place along with
  // the number.
  EXPECT_EQ(pad->padButtons[VirtualPad::BtnJump]->touchX, 1088);
}

TEST_F(PadTest, PadBeingOffAsksNoButton) {
  // No mode has been set, so neither a finger on the left arm nor the arrow key gives a bit.
  down(0, 60, 178);
  EXPECT_EQ(frame(), 0u);
  key(engine::key::Left, true);
  EXPECT_EQ(frame(), 0u);
}

}  // namespace
