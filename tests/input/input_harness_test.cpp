/*
 * Checks the scripted pad commands and the dump of the input state. parsePadEvent only turns words
 * into an action; the pad is pressed when run() is called, and the effect shows in the frames that
 * follow.
 */
#include "input/input_harness.h"

#include <gtest/gtest.h>

#include "app/harness_hooks.h"
#include "app/json_writer.h"
#include "pad_fixture.h"

namespace {

using HarnessTest = PadTest;

TEST_F(HarnessTest, PadEventsPressAndReleaseThePadButtons) {
  pad->set(2);
  app::ScriptAction press, release;
  std::string error;
  ASSERT_TRUE(input::parsePadEvent({"shot", "down"}, press, error)) << error;
  ASSERT_TRUE(input::parsePadEvent({"shot", "up"}, release, error)) << error;
  EXPECT_EQ(press.text, "pad shot down");
  press.run();
  EXPECT_EQ(frame(), pad_bits::Shot);
  EXPECT_EQ(frame(), pad_bits::Shot);
  EXPECT_TRUE(heldAtState(10));
  release.run();
  EXPECT_EQ(frame(), 0u);
}

// Both events land before the pad updates, yet ok holds for one frame, unlike a finger that comes
// and goes as fast.
TEST_F(HarnessTest, PadEventDownAndUpInOneFrameGiveOneFrame) {
  pad->set(1);
  app::ScriptAction press, release;
  std::string error;
  ASSERT_TRUE(input::parsePadEvent({"ok", "down"}, press, error));
  ASSERT_TRUE(input::parsePadEvent({"ok", "up"}, release, error));
  press.run();
  release.run();
  EXPECT_EQ(frame(), pad_bits::Ok);
  EXPECT_EQ(frame(), 0u);
  EXPECT_TRUE(heldAtState(17));
}

TEST_F(HarnessTest, MalformedPadEventsAreRefusedWithAReason) {
  // The rows fail in turn for no words, a missing state, a word too many, an unknown button and an
  // unknown state.
  const std::vector<std::vector<std::string>> bad = {
      {}, {"jump"}, {"jump", "down", "now"}, {"fly", "down"}, {"jump", "pressed"}};
  for (const auto& words : bad) {
    app::ScriptAction out;
    std::string error;
    EXPECT_FALSE(input::parsePadEvent(words, out, error)) << words.size();
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(HarnessTest, DumpShowsPadAndKeyBits) {
  input::setDumpSources(pad.get(), &keys);
  pad->set(2);
  down(0, 1174, 100);
  frame();
  app::JsonWriter out;
  out.beginObject();
  input::writeInputDump(out);
  out.endObject();
  // The dump sources are raw pointers to this test's pad and keys, so they are cleared before both
  // are destroyed.
  input::setDumpSources(nullptr, nullptr);
  const std::string& text = out.text();
  EXPECT_NE(text.find("\"mode\":2"), std::string::npos) << text;
  // Jump's pad mask and its key code give the same number here: code 12 sits in bit 11, and 1 <<
  // 11 is 2048.
  EXPECT_NE(text.find("\"seen\":2048"), std::string::npos) << text;
  EXPECT_NE(text.find("\"physical\":2048"), std::string::npos) << text;
}

}  // namespace
