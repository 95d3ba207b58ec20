// The motion-script interpreter on fixture packs: the record loop, the commands and their
// operand forms, and the bound on a motion that never moves.
#include <gtest/gtest.h>

#include <string>

#include "world/script/aim.h"
#include "world/script/script_fixture.h"

namespace {

using world_test::ScriptTest;

// The speed record takes no frame of its own: it runs and control goes straight on to the move, so
// ten frames at 2 a frame bring x from 100 to 120. The step and its timer are back at 0 after the
// tenth frame, not at the start of the eleventh.
TEST_F(ScriptTest, ASpeedAndAMoveRecordLoop) {
  motions(R"(
motion 300
  speed vx=2
  move frames=10 size=16,16
)");
  world::ObjectRecord& o = put(1, 300, 100, 100);
  run(1);
  EXPECT_EQ(o.x(), 102) << "the first frame runs the speed record, then moves";
  EXPECT_EQ(o.step(), 1);
  EXPECT_EQ(canvas->scriptCount, 1) << "the move record is not counted";
  run(1, 9);
  EXPECT_EQ(o.x(), 120);
  EXPECT_EQ(o.step(), 0) << "after ten frames the motion starts over";
  EXPECT_EQ(o.stepTimer(), 0);
  // Zeroed so that a 2 can only come from the speed record running again. With the old speed left
  // in place, x would reach 122 whether or not the record ran.
  o.vx() = 0;
  run(1);
  EXPECT_EQ(o.vx(), 2) << "the eleventh frame runs the speed record again";
  EXPECT_EQ(o.x(), 122);
}

// Both records run within one frame: the box record sets the hit box and the move after it sets
// the picture fields. The numbers all differ, so two fields mixed up would show.
TEST_F(ScriptTest, TheFirstFrameOfAMoveTakesTheFrameAndHitBoxRecordsSetTheBox) {
  motions(R"(
motion 300
  box at=-4,-300 size=8,600
  move img=3 frames=5 src=16,32 size=24,40 off=-3,5 fliph
)");
  world::ObjectRecord& o = put(1, 300, 0, 0);
  run(1);
  EXPECT_EQ(o.boxX(), -4);
  EXPECT_EQ(o.boxY(), -300);
  EXPECT_EQ(o.boxW(), 8);
  EXPECT_EQ(o.boxH(), 600);
  EXPECT_EQ(o.image(), 3);
  EXPECT_EQ(o.frameX(), 16);
  EXPECT_EQ(o.frameY(), 32);
  EXPECT_EQ(o.frameW(), 24);
  EXPECT_EQ(o.frameH(), 40);
  EXPECT_EQ(o.drawDX(), -3);
  EXPECT_EQ(o.drawDY(), 5);
  // The mask covers two bits; fliph sets 0x8000 and must leave 0x10000 clear.
  EXPECT_EQ(o.flags() & 0x18000, 0x8000);
  // A mark no record holds. The move lasts 5 frames, so the second run is still inside it and must
  // not write the image again.
  o.image() = 9;
  run(1);
  EXPECT_EQ(o.image(), 9) << "later frames of the record leave the frame alone";
}

// One var record and its outcome. A jump shows in the motion number, since the record's goto leads
// to motion 301.
struct VarCase {
  const char* what;
  const char* operands;  // of the var record, before goto=
  int start;             // the variable's value before
  int var;               // variable number
  int expect;            // its value after
  bool jumps;
};

TEST_F(ScriptTest, VariableCommandOperandsAndTests) {
  // Variable 201 holds 77 in each case, so 3 minus variable 201 is -74. The test sees the value
  // after the operation: 3 plus 1 equals 4 and jumps, while 3 alone does not. The assembler takes
  // op numbers in decimal, so 18 is 0x12 and 64 is 0x40.
  const VarCase cases[] = {
      {"assign a constant", "op=set n=-5", 3, 200, -5, false},
      {"assign from a variable", "op=setvar n=201", 3, 200, 77, false},
      {"add a constant", "op=add n=10", 3, 200, 13, false},
      {"add a variable", "op=addvar n=201", 3, 200, 80, false},
      {"subtract a constant", "op=sub n=4", 3, 200, -1, false},
      {"subtract a variable", "op=subvar n=201", 3, 200, -74, false},
      {"op 0x12 is an assign of a constant", "op=18 n=9", 3, 200, 9, false},
      {"op at or below 15 changes nothing", "op=15 n=9", 3, 200, 3, false},
      {"op 0x40 changes nothing", "op=64 n=9", 3, 200, 3, false},
      {"a constant never goes into variable 51", "op=set n=1", 0, 51, 0, false},
      {"a variable does go into variable 51", "op=setvar n=201", 0, 51, 77, false},
      {"add to the progress bits, no test", "op=add n=256", 0x4021, 46, 0x4121, false},
      {"equal, true", "op=add n=1 if=eq cmp=4", 3, 200, 4, true},
      {"equal, false", "if=eq cmp=4", 3, 200, 3, false},
      {"at least, equal", "if=ge cmp=3", 3, 200, 3, true},
      {"at least, below", "if=ge cmp=4", 3, 200, 3, false},
      {"at most, equal", "if=le cmp=3", 3, 200, 3, true},
      {"at most, above", "if=le cmp=2", 3, 200, 3, false},
      {"not equal, true", "if=ne cmp=2", 3, 200, 3, true},
      {"not equal, false", "if=ne cmp=3", 3, 200, 3, false},
      {"a negative 24-bit value", "op=set n=-3 if=eq cmp=-3", 3, 200, -3, true},
      {"compared with a variable", "if=eq cmp=201 cmpvar", 77, 200, 77, true},
      {"a test value of 5 never jumps", "if=5", 3, 200, 3, false},
  };
  for (const VarCase& c : cases) {
    // Both motions hold a one-frame move, so the run ends in whichever one the var record chose
    // and the motion number tells them apart.
    motions(std::string("motion 300\n  var v=") + std::to_string(c.var) + " " + c.operands +
            " goto=301:0\n  move frames=1\nmotion 301\n  move frames=1\n");
    canvas->scriptVars[c.var] = c.start;
    canvas->scriptVars[201] = 77;
    world::ObjectRecord& o = put(1, 300, 50, 50);
    run(1);
    EXPECT_EQ(canvas->scriptVars[c.var], c.expect) << c.what;
    EXPECT_EQ(o.motion(), c.jumps ? 301 : 300) << c.what;
  }
  // Variable 46 is the progress bits under another name: 0x4021 plus 256 is 0x4121. The cases
  // after that one write to variable 200 alone, so the value is still there once the loop is done.
  EXPECT_EQ(canvas->progressBits, 0x4121u);
}

// The branch jumps when the number drawn is at least min. With max=0 the draw can only be 0, so
// min=0 is met and min=1 is not.
TEST_F(ScriptTest, RandomBranchWithRangeZeroAlwaysJumpsAndFileAIsSentElsewhere) {
  motions(R"(
motion 300
  random max=0 min=0 goto=301:1
  move frames=1
motion 301
  move frames=1
  move frames=1
motion 302
  random max=0 min=1 goto=301:0
  move frames=1
motion 1597
  random max=0 min=0 goto=206:1
  move frames=1
motion 201
  move frames=1
motion 206
  move frames=1
  move frames=1
)");
  world::ObjectRecord& o = put(1, 300, 0, 0);
  run(1);
  EXPECT_EQ(o.motion(), 301);
  world::ObjectRecord& never = put(2, 302, 0, 0);
  // Two runs give the branch a second chance, as the one-frame move brings the motion back to its
  // first record.
  run(2);
  EXPECT_EQ(never.motion(), 302) << "Rand(1) is never at least 1";
  // The record in motion 1597 names 206 for every game file, yet files 0 and 2 must end in 201;
  // only file 1 goes where the record says.
  struct {
    int file;
    int motion;
  } const files[] = {{0, 201}, {1, 206}, {2, 201}};
  for (const auto& f : files) {
    canvas->gameFile = f.file;
    // Placed anew for each file, since the run before has moved slot 3 on to another motion.
    world::ObjectRecord& split = put(3, 1597, 0, 0);
    run(3);
    EXPECT_EQ(split.motion(), f.motion) << "game file " << f.file;
  }
}

// An offset from the shooter to its aim, with y growing downward, and the direction expected: 0 is
// up, 4 right, 8 down and 12 left, clockwise.
struct AimCase {
  int dx, dy, direction;
};

// The pairs sit on both sides of the borders between directions. A ratio of 5 to 1 counts as the
// axis, so (1, -5) gives 0 while (1, -4) gives 1; 4 to 3 still counts as the diagonal, so (4, 3)
// gives 6 while (5, 3) gives 5. No offset at all gives 6.
TEST(AimDirection, SixteenWaysFromTheOffset) {
  const AimCase cases[] = {
      {0, -5, 0},   {5, 0, 4},    {0, 5, 8},    {-5, 0, 12},  // the four axes
      {0, 0, 6},    {10, -1, 4},  {1, -10, 0},  {1, -4, 1},   {1, -5, 0},  {4, -1, 3},
      {5, -1, 4},   {3, -4, 2},   {4, -3, 2},   {5, -3, 3},   {1, 1, 6},   {5, 3, 5},
      {4, 3, 6},    {1, 4, 7},    {1, 5, 8},    {-1, 1, 10},  {-1, 4, 9},  {-1, 5, 8},
      {-5, 1, 12},  {-5, 3, 11},  {-1, -1, 14}, {-1, -4, 15}, {-1, -5, 0}, {-5, -3, 13},
      {-5, -1, 12}, {-4, -3, 14},
  };
  for (const AimCase& c : cases)
    EXPECT_EQ(world::aimDirection(c.dx, c.dy), c.direction) << c.dx << ", " << c.dy;
}

TEST_F(ScriptTest, AimPicksTheMotionOfTheDirection) {
  std::string aim = "motion 400\n  aim var=210";
  // Direction d adds d+1 to the motion number, so no direction leaves it at 400 and an unchanged
  // motion means that nothing was aimed at. Straight down is 8, hence 409.
  for (int d = 0; d < 16; ++d) aim += " d" + std::to_string(d) + "=" + std::to_string(d + 1);
  motions(aim + "\n  move frames=1\n");
  world::ObjectRecord& player = canvas->objects[0];
  player.energy() = 28;
  player.x() = 84;
  player.y() = 116;
  world::ObjectRecord& o = put(1, 400, 92, 50);
  run(1);
  EXPECT_EQ(o.motion(), 400 + 9) << "no target: a point above the player, straight down";
  EXPECT_EQ(o.step(), 0);

  // Variable 210 holds the slot of the target, here 5. Its script is not run; the aim needs its
  // place, its frame width and its energy. With a width of 20 the middle is at x 210.
  world::ObjectRecord& target = put(5, 777, 200, 50);
  target.frameW() = 20;
  target.energy() = 1;
  canvas->scriptVars[210] = 5;
  put(1, 400, 92, 50);
  run(1);
  EXPECT_EQ(o.motion(), 400 + 5) << "the target's middle, straight right";
  // The player still has energy, but a spent target does not make the aim fall back to the player:
  // the motion stays as it was.
  target.energy() = 0;
  put(1, 400, 92, 50);
  run(1);
  EXPECT_EQ(o.motion(), 400) << "a spent target is not aimed at";
}

TEST_F(ScriptTest, SpawnPlacesTheChildByItsForm) {
  motions(R"(
motion 300
  spawn motion=310:1 at=5,-3
  spawn motion=310:0 at=6,7 child
  spawn motion=310:0 at=40,50 screen
  spawn motion=310:0 at=0,0 from=20 search=from
  spawn motion=310:0 at=0,0 search=self
  move frames=1
motion 310
  move frames=1
  move frames=1
)");
  // The parent sits in slot 3, between the free ones, to show the search order: the first two
  // children get slots 1 and 2, the third must pass over the parent to 4, and the search from the
  // parent's own slot finds 5.
  world::ObjectRecord& parent = put(3, 300, 100, 80);
  run(3);
  world::ObjectRecord& plain = object(1);
  EXPECT_EQ(plain.motion(), 310);
  EXPECT_EQ(plain.step(), 1);
  EXPECT_EQ(plain.x(), 105);
  EXPECT_EQ(plain.y(), 77);
  EXPECT_EQ(plain.flags(), 0);
  // The link is kept on both sides: the child has flag 0x20000 and its parent's slot, the parent
  // has the child's slot. The plain child before it has no flag set.
  world::ObjectRecord& linked = object(2);
  EXPECT_EQ(linked.x(), 106);
  EXPECT_EQ(linked.flags(), 0x20000);
  EXPECT_EQ(linked.parent(), 3);
  EXPECT_EQ(parent.child(), 2);
  world::ObjectRecord& fixed = object(4);
  EXPECT_EQ(fixed.screenFixed(), 1);
  EXPECT_EQ(fixed.x(), 40) << "a screen position is not moved by the parent";
  EXPECT_EQ(fixed.y(), 50);
  EXPECT_EQ(object(20).motion(), 310) << "the search from slot 20";
  EXPECT_EQ(object(5).motion(), 310) << "the search from the spawner's own slot";
}

TEST_F(ScriptTest, ASpawnWithNoFreeSlotMakesNothing) {
  motions(R"(
motion 300
  spawn motion=310:0 at=5,5
  move frames=1
motion 310
  move frames=1
)");
  // The limit leaves slots 0 to 2. Slot 0 is the player's and the two spawners fill the rest. The
  // loop goes on past the limit, so a child placed beyond it would show as well.
  canvas->objectLimit = 3;
  put(1, 300, 0, 0);
  put(2, 300, 0, 0);
  run(1);
  for (int i = 0; i < world::kObjectSlots; ++i) EXPECT_NE(object(i).motion(), 310) << i;
}

TEST_F(ScriptTest, AChildDiesWithItsParentAndFollowsIt) {
  motions(R"(
motion 300
  move frames=100
motion 310
  speed vx=5
  move frames=100
)");
  world::ObjectRecord& parent = put(3, 300, 100, 80);
  parent.energy() = 2;
  world::ObjectRecord& child = put(4, 310, 0, 0);
  // The link is made by hand here, without a spawn record. The child starts at (0, 0), so x 105
  // can only be the parent's 100 plus its own speed of 5.
  child.flags() = 0x20000;
  child.parent() = 3;
  run(4);
  EXPECT_EQ(child.x(), 105) << "the parent's place, then the child's own move";
  EXPECT_EQ(child.y(), 80);
  parent.energy() = 0;
  run(4);
  EXPECT_EQ(child.motion(), 0);
}

TEST_F(ScriptTest, RepeatRunsThePreviousRecordUntilTheCounterIsSpent) {
  motions(R"(
motion 300
  move frames=1
  repeat
)");
  world::ObjectRecord& o = put(1, 300, 0, 0);
  // The first frame is the plain move; the second and third each spend one of the counter and run
  // the move again. The fourth finds the counter at 0.
  o.counter() = 2;
  run(1, 3);
  EXPECT_EQ(o.motion(), 300);
  EXPECT_EQ(o.counter(), 0);
  run(1);
  EXPECT_EQ(o.motion(), 0) << "the spent repeat ends the object";
}

// Both motions have the same records, so the motion number alone decides whether the wire is let
// go. The first run is the move and the second reaches the repeat, which takes the counter from 3
// to 2.
TEST_F(ScriptTest, TheWiresRepeatLetsGoOfTheWire) {
  motions("motion 2950\n  move frames=1\n  repeat\nmotion 300\n  move frames=1\n  repeat\n");
  const struct { int motion, wire; } cases[] = {{2950, 0}, {300, 1}};
  for (const auto& c : cases) {
    canvas->wireActive = 1;
    world::ObjectRecord& o = put(1, c.motion, 0, 0);
    o.counter() = 3;
    run(1, 2);
    EXPECT_EQ(canvas->wireActive, c.wire) << c.motion;
    EXPECT_EQ(o.counter(), 2) << c.motion;
  }
}

// Neither record takes up a frame, so without a bound RunScript would not return. Each object hits
// the bound once, but the second hit must add no report.
TEST_F(ScriptTest, AMotionThatNeverMovesIsStoppedAndReportedOnce) {
  motions(R"(
motion 300
  var v=200 op=add n=1
  goto to=300:0
)");
  put(1, 300, 0, 0);
  put(2, 300, 0, 0);
  testing::internal::CaptureStderr();
  run(1);
  run(2);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(canvas->scriptBoundHits, 2);
  // Equal first and last positions mean that the words stand there at most once. The next check,
  // that the report names the motion, rules out an empty one.
  EXPECT_EQ(err.find("reported once"), err.rfind("reported once")) << err;
  EXPECT_NE(err.find("motion 300"), std::string::npos) << err;
  // Both objects ran the same number of records before the bound stopped them.
  EXPECT_EQ(canvas->scriptVars[200] % 2, 0);
  // Each pass through the var record adds 1, so this is the sum for both objects, over 500 passes
  // for each.
  EXPECT_GT(canvas->scriptVars[200], 1000);
}

}  // namespace
