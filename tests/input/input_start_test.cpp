/*
 * Checks that starting input validates its visibility word and registers its hooks, and that an
 * attached tracker hears the engine's own events.
 */
#include "input/input_start.h"

#include <gtest/gtest.h>

#include "app/harness_hooks.h"
#include "pad_fixture.h"
#include "platform/engine/node.h"

namespace {

using InputStartTest = PadTest;

TEST_F(InputStartTest, PadFlagIsCheckedAndHooksRegisterOnce) {
  std::string error;
  EXPECT_FALSE(input::startInput("sometimes", false, error));
  EXPECT_NE(error.find("sometimes"), std::string::npos);
  // Counted after the refused start, so the two good starts must add one section between them.
  // This needs a process in which input was not started before.
  const std::size_t before = app::dumpSections().size();
  ASSERT_TRUE(input::startInput("hide", false, error)) << error;
  ASSERT_TRUE(input::startInput("", false, error)) << error;
  EXPECT_EQ(app::dumpSections().size(), before + 1);
  EXPECT_NE(app::findScriptCommand("pad"), nullptr);
  // An empty word gives Auto, even right after hide.
  EXPECT_EQ(input::DesktopInput::instance().visibility(), input::PadVisibility::Auto);
  EXPECT_EQ(input::DesktopInput::instance().bindings().keys, input::KeyBindings::defaults().keys)
      << "a headless run keeps the default keys";
}

TEST_F(InputStartTest, AttachedTrackerHearsTheEnginesTouchesAndKeys) {
  engine::Layer* layer = engine::Layer::create();
  layer->retain();
  // From here events reach the tracker through the dispatcher and its listeners, where the
  // fixture's helpers call the tracker directly.
  input::attachTouch(layer);
  engine::EventDispatcher& events = engine::Director::instance().eventDispatcher();
  events.dispatchTouch(engine::EventDispatcher::Phase::Began, 1, {1174, 100});
  EXPECT_EQ(tracker().getState(1), kelp_lib::Lib_MultiInput::TouchBegan);
  pad->set(2);
  events.dispatchKey(engine::key::A + ('Z' - 'A'), true);
  events.dispatchKey(engine::key::A + ('Z' - 'A'), false);
  EXPECT_EQ(frame(), pad_bits::Jump) << "finger and tapped key both hold jump";
  events.dispatchTouch(engine::EventDispatcher::Phase::Ended, 1, {1174, 100});
  EXPECT_EQ(tracker().getState(1), kelp_lib::Lib_MultiInput::TouchEnded);
  events.dispatchKey(engine::key::Back, true);
  events.dispatchKey(engine::key::Back, false);
  EXPECT_EQ(tracker().backKeyPressed, 1);
  // The tracker is shared and outlives the test, so it is detached and its node pointer cleared
  // before the layer is released.
  tracker().remove();
  tracker().inputNode = nullptr;
  layer->release();
  engine::AutoreleasePool::instance().drain();
}

}  // namespace
