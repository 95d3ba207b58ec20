/*
 * Checks the text of the controls card: the rows for the keyboard (page 0) and the controller
 * (page 1), and the two lines about the shot. Each row test starts from the default bindings,
 * changes a few through the text of a key file, makes sure that no problem was reported and then
 * looks rows up by label.
 */
#include "screens/controls_card.h"

#include <gtest/gtest.h>

#include "platform/engine/events.h"

namespace screens_test {
namespace {

// A missing row gives a text of its own, so it cannot be confused with the "-" of a role without a
// key.
std::string valueOf(const std::vector<screens::ControlsLine>& rows, const std::string& label) {
  for (const screens::ControlsLine& row : rows)
    if (row.label == label) return row.value;
  return "(no row)";
}

TEST(ControlsCard, EachPageListsTheKeysInForceAndTheSlide) {
  input::KeyBindings keys = input::KeyBindings::defaults();
  std::vector<std::string> problems;
  keys.apply("jump = Space, Q\nshot = none\ncontroller weapon = x\n", "keys.cfg", problems);
  ASSERT_TRUE(problems.empty());
  const auto keyboard = screens::controlsRows(keys, 0);
  EXPECT_EQ(valueOf(keyboard, "JUMP"), "Space, Q");
  EXPECT_EQ(valueOf(keyboard, "SHOT"), "-") << "a role without a key";
  EXPECT_EQ(valueOf(keyboard, "SLIDE"), "DOWN + JUMP");
  // UP was not in the applied text, so it still shows its default keys.
  EXPECT_EQ(valueOf(keyboard, "UP"), engine::keyName(keys.keys[0][0]) + ", W");
  const auto controller = screens::controlsRows(keys, 1);
  EXPECT_EQ(valueOf(controller, "SWITCH"), "X");
  EXPECT_EQ(valueOf(controller, "UP"), "D-PAD / LEFT STICK") << "the row says which way";
  // X now serves two roles; giving it to the weapon does not take it from SHOT.
  EXPECT_EQ(valueOf(controller, "SHOT"), "B / X");
  EXPECT_EQ(valueOf(controller, "WEAPONS"), "START");
  EXPECT_EQ(valueOf(controller, "SLIDE"), "DOWN + JUMP");
  // Stops here if the pages differ in length, since the loop uses one index for both.
  ASSERT_EQ(keyboard.size(), controller.size());
  for (std::size_t i = 0; i < keyboard.size(); ++i)
    EXPECT_EQ(keyboard[i].label, controller[i].label);
  EXPECT_EQ(keyboard[5].label, "SLIDE") << "right after JUMP";
  EXPECT_NE(screens::controlsHeading(0), screens::controlsHeading(1));
}

TEST(ControlsCard, ADirectionBoundToAnotherRowKeepsItsWay) {
  input::KeyBindings keys = input::KeyBindings::defaults();
  std::vector<std::string> problems;
  keys.apply("controller up = dpdown, stickup\n", "keys.cfg", problems);
  ASSERT_TRUE(problems.empty());
  // Only the pad's part names a direction, as it is not the row's own; the stick still points up
  // and stays short.
  EXPECT_EQ(valueOf(screens::controlsRows(keys, 1), "UP"), "D-PAD DOWN / LEFT STICK");
}

TEST(ControlsCard, TheShotLinesFollowAutoChargeAndAttack) {
  struct Case {
    int chargeMode, autoFire;
    const char* says;
  };
  const Case cases[] = {
      {1, 1, "rapid fire"}, {1, 0, "one shot"}, {0, 0, "to charge"}, {0, 1, "No charge"}};
  for (const Case& c : cases) {
    const std::vector<std::string> lines = screens::shotLines(c.chargeMode, c.autoFire);
    ASSERT_EQ(lines.size(), 2u);
    // The two lines are joined with a space, so the phrase is found in either one or across the
    // break.
    EXPECT_NE((lines[0] + " " + lines[1]).find(c.says), std::string::npos)
        << c.chargeMode << c.autoFire << ": " << lines[0] << " " << lines[1];
  }
}

}  // namespace
}  // namespace screens_test
