/*
 * Checks the order of one canvas frame by recording the step calls that runCanvasFrame makes. The
 * first four steps run in each case tested here, while dispatch and flush drop out when frames are
 * being skipped or a frame is already running. The inFrame flag is raised around the dispatch and
 * lowered again afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "input/key_input.h"
#include "world/canvas_frame.h"

namespace {

class RecordingSteps : public world::FrameSteps {
 public:
  RecordingSteps(world::GameRecord& r, KeyInput& k) : record(r), keys(k) {}
  void clearPools() override { calls.push_back("clear"); }
  void updateSound() override { calls.push_back("sound"); }
  void updatePad() override { calls.push_back("pad"); }
  void handOverPad() override { calls.push_back("handover"); }
  void dispatch() override {
    calls.push_back("dispatch");
    startupSeen = record.startupFlag;
    inFrameSeen = record.inFrame;
    // The key is pressed in the middle of the dispatch, so isOn(12) can be true after the frame
    // only if the key state is advanced later than this step.
    keys._keyPressed(12);
  }
  void flushPools() override { calls.push_back("flush"); }

  world::GameRecord& record;
  KeyInput& keys;
  std::vector<std::string> calls;
  int startupSeen = -1;
  int inFrameSeen = -1;
};

struct Frame : ::testing::Test {
  std::unique_ptr<world::GameRecord> record = std::make_unique<world::GameRecord>();
  KeyInput keys;
  // Declared last because it binds references to the record and the keys, which must be
  // constructed before it.
  RecordingSteps steps{*record, keys};
};

TEST_F(Frame, StepsRunInOrderAndTheKeyStateAdvancesAfterTheState) {
  keys.reset(0);
  record->startupFlag = 1;
  world::runCanvasFrame(steps, *record, keys);
  EXPECT_EQ(steps.calls,
            (std::vector<std::string>{"clear", "sound", "pad", "handover", "dispatch", "flush"}));
  EXPECT_EQ(steps.startupSeen, 0) << "no handler sees the start-up flag set";
  EXPECT_EQ(steps.inFrameSeen, 1);
  EXPECT_EQ(record->inFrame, 0);
  EXPECT_TRUE(keys.isOn(12)) << "the key state was advanced after the dispatch";
}

TEST_F(Frame, SkippedFramesOnlyResetTheKeysAndKeepThePicture) {
  record->frameSkip = 2;
  world::runCanvasFrame(steps, *record, keys);
  EXPECT_EQ(steps.calls, (std::vector<std::string>{"clear", "sound", "pad", "handover"}));
  EXPECT_EQ(record->frameSkip, 1);
  EXPECT_EQ(keys.suspendFrames, 2) << "reset(3), then one update";
  EXPECT_EQ(record->inFrame, 0);
}

TEST_F(Frame, AFrameInsideAFrameDoesNothingMore) {
  record->inFrame = 1;
  record->frameSkip = 1;
  world::runCanvasFrame(steps, *record, keys);
  EXPECT_EQ(record->frameSkip, 1);
  record->frameSkip = 0;
  // With no skip left, only inFrame can hold back the dispatch, so this also shows that the first
  // call did not clear the flag. Two calls of four steps make the 8.
  world::runCanvasFrame(steps, *record, keys);
  EXPECT_EQ(steps.calls.size(), 8u);
  EXPECT_EQ(std::count(steps.calls.begin(), steps.calls.end(), "dispatch"), 0);
}

}  // namespace
