/*
 * Checks that input names and ids convert both ways, and that the shared controller object opens
 * nothing until enabled and closes everything when disabled.
 */
#include "platform/engine/controllers.h"

#include <gtest/gtest.h>

namespace {

TEST(ControllersTest, EveryInputNameReadsBackAsItsInput) {
  for (int i = 0; i < int(engine::ControllerInput::Count); ++i) {
    const auto in = engine::ControllerInput(i);
    // Count is not a real input, so a lookup that returned true without writing its result would
    // fail the comparison.
    engine::ControllerInput back = engine::ControllerInput::Count;
    ASSERT_TRUE(engine::controllerInputFromName(engine::controllerInputName(in), back)) << i;
    EXPECT_EQ(back, in);
  }
  engine::ControllerInput out;
  // The match is exact: a capital A and dpup with a trailing space are refused.
  for (const char* bad : {"", "A", "trigger", "dpup "}) {
    EXPECT_FALSE(engine::controllerInputFromName(bad, out)) << bad;
  }
}

TEST(ControllersTest, PollingDoesNothingUntilEnabledAndStopsWhenDisabled) {
  engine::Controllers& c = engine::Controllers::instance();
  c.poll();
  EXPECT_FALSE(c.enabled());
  EXPECT_EQ(c.connected(), 0) << "off: no controller is opened";
  std::string error;
  ASSERT_TRUE(c.enable(error)) << error;
  EXPECT_TRUE(c.enabled());
  c.poll();
  c.disable();
  EXPECT_FALSE(c.enabled());
  EXPECT_EQ(c.connected(), 0) << "disabling closes every controller";
  EXPECT_FALSE(c.anyDown());
}

}  // namespace
