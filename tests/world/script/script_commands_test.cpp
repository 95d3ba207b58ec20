// The interpreter's commands that test keys, fields and distances, set flags, classes,
// fields and colours, and the tests that let an object leave the screen.
#include <gtest/gtest.h>

#include <string>

#include "input/lib_multi_input.h"
#include "world/checked.h"
#include "world/script/script_fixture.h"

namespace {

using world_test::ScriptTest;

// A motion 300 whose first record is `line`, then a one-frame move; motions 301..303 are
// plain one-frame moves, so the motion after a run shows where the record sent it.
std::string withTargets(const std::string& line) {
  return "motion 300\n  " + line +
         "\n  move frames=1\nmotion 301\n  move frames=1\nmotion 302\n  move frames=1\n"
         "motion 303\n  move frames=1\n";
}

struct LeaveCase {
  const char* what;
  int x, y, flags, react26;
  int motion;  // after the frame
};

TEST_F(ScriptTest, LeavingTheScreen) {
  motions(withTargets("move frames=5 size=16,16"));
  // Flag bits 1, 2, 4 and 8 delete an object past the top, bottom, left and right. The limits are
  // tested one pixel apart: y 0 goes and 1 stays, x -12 goes and -11 stays. Reaction field 26
  // holds its motion plus one, so 302 leads to 301, and its right limit lies one pixel further
  // out, at 273 instead of 272.
  const LeaveCase cases[] = {
      {"above, deleted", 100, 0, 0x1, 0, 0},
      {"at the top, kept", 100, 1, 0x1, 0, 300},
      {"below, deleted", 100, 272, 0x2, 0, 0},
      {"at the bottom, kept", 100, 271, 0x2, 0, 300},
      {"past the right edge, deleted", 272, 100, 0x8, 0, 0},
      {"at the right edge, kept", 271, 100, 0x8, 0, 300},
      {"past the left edge, deleted", -12, 100, 0x4, 0, 0},
      {"at the left edge, kept", -11, 100, 0x4, 0, 300},
      {"off the top, reacts", 100, 0, 0, 302, 301},
      {"off the right, reacts", 273, 100, 0, 302, 301},
      {"at the right, on the screen", 272, 100, 0, 302, 300},
      {"off the screen, no reaction", 100, 0, 0, 0, 300},
  };
  for (const LeaveCase& c : cases) {
    world::ObjectRecord& o = put(1, 300, c.x, c.y);
    o.flags() = c.flags;
    o.react(2) = c.react26;
    run(1);
    EXPECT_EQ(o.motion(), c.motion) << c.what;
  }
}

TEST_F(ScriptTest, TheLeavingTestsFollowTheScroll) {
  motions(withTargets("move frames=5 size=16,16"));
  // With the scroll at 200, x 100 is 100 pixels left of the screen, while x 300 is at screen x
  // 100, where even all four flags keep the object.
  canvas->scrollX = 200;
  world::ObjectRecord& o = put(1, 300, 100, 100);
  o.flags() = 0x4;
  run(1);
  EXPECT_EQ(o.motion(), 0);
  world::ObjectRecord& kept = put(1, 300, 300, 100);
  kept.flags() = 0xF;
  run(1);
  EXPECT_EQ(kept.motion(), 300);
}

struct KeyCase {
  const char* what;
  const char* key;
  int code;  // the key code held, 0 for none
  int weapon;
  bool branches;
};

TEST_F(ScriptTest, KeyBranches) {
  const KeyCase cases[] = {
      {"shot", "shot", 10, 0, true},
      {"shot, not held", "shot", 0, 0, false},
      {"star", "star", 11, 0, true},
      {"left", "left", 14, 0, true},
      {"up", "up", 15, 0, true},
      {"right", "right", 13, 0, true},
      {"down", "down", 16, 0, true},
      {"back", "back", 20, 0, true},
      {"menu", "menu", 21, 0, true},
      {"left is not right", "right", 14, 0, false},
      {"jump without the wire", "jump", 12, 0, false},
      {"jump with the wire", "jump", 12, 11, true},
      {"an unknown key", "19", 11, 0, false},
      {"select in another motion", "select", 17, 0, true},
  };
  for (const KeyCase& c : cases) {
    motions(withTargets(std::string("key key=") + c.key + " goto=301:0"));
    // The wire is marked active in every case, so the jump branch hangs on the weapon: it is taken
    // with 11 and not with 0. Taking it also clears wireActive and sets jumpState to 1.
    canvas->weapon = c.weapon;
    canvas->wireActive = 1;
    canvas->jumpState = 0;
    if (c.code != 0) press(c.code);
    world::ObjectRecord& o = put(1, 300, 0, 0);
    run(1);
    // The canvas lives through the whole loop, so a key left down would still be held in the next
    // case.
    if (c.code != 0) release(c.code);
    EXPECT_EQ(o.motion(), c.branches ? 301 : 300) << c.what;
    if (c.weapon == 11) {
      EXPECT_EQ(canvas->wireActive, 0) << c.what;
      EXPECT_EQ(canvas->jumpState, 1) << c.what;
    }
  }
}

TEST_F(ScriptTest, AKeyBranchCanSendAnotherObject) {
  // An obj number above 0 means the slot one below it, so 3 is slot 2. The jump also resets that
  // object's step timer from 4 to 0.
  motions(withTargets("key key=star obj=3 goto=302:0"));
  world::ObjectRecord& other = put(2, 301, 0, 0);
  other.stepTimer() = 4;
  world::ObjectRecord& o = put(1, 300, 0, 0);
  press(11);
  run(1);
  EXPECT_EQ(other.motion(), 302);
  EXPECT_EQ(other.stepTimer(), 0);
  EXPECT_EQ(o.motion(), 300);
  EXPECT_EQ(o.step(), 0) << "the record counts as a jump for the running object too";
}

TEST_F(ScriptTest, TheMenuMotionsTakeTheSelectKeyOncePerPress) {
  motions(
      "motion 2702\n  key key=select goto=301:0\n  move frames=1\nmotion 301\n"
      "  move frames=1\n");
  // Each call puts a new object into slot 1, so what remembers the press must lie outside the
  // object.
  const auto branchesNow = [this] {
    world::ObjectRecord& o = put(1, 2702, 0, 0);
    run(1);
    return o.motion() == 301;
  };
  press(17);
  EXPECT_TRUE(branchesNow());
  EXPECT_FALSE(branchesNow()) << "still the same press";
  release(17);
  EXPECT_FALSE(branchesNow());
  press(17);
  EXPECT_TRUE(branchesNow()) << "a new press";
}

// The select key's branch first puts up the menu pad and drops a back key still waiting to
// be taken; the achievements button's latch is the pad's own and stays.
TEST_F(ScriptTest, TheSelectBranchDropsAWaitingBackKey) {
  motions(withTargets("key key=select goto=301:0"));
  // The tracker is a single shared instance, unlike the canvas made for each test, so the latch is
  // cleared at the end to keep it from later tests.
  kelp_lib::Lib_MultiInput& tracker = *kelp_lib::Lib_MultiInput::getInstance();
  canvas->virtualPad.set(1);  // already up, so only the branch itself can drop the key
  tracker.backKeyPressed = 1;
  tracker.achievementLatch = 1;
  // No key is held here, so the back key is dropped even when the branch is not taken.
  put(1, 300, 0, 0);
  run(1);
  EXPECT_EQ(canvas->virtualPad.padMode, 1);
  EXPECT_EQ(tracker.backKeyPressed, 0);
  EXPECT_EQ(tracker.achievementLatch, 1);
  tracker.achievementLatch = 0;
}

TEST_F(ScriptTest, FlagGroupsSetAndClearOneBitEach) {
  // Each pair is a bit number and a value, and a value other than 1 sets the bit too, as 300 does
  // for bit 31. The result is compared unsigned because bit 31 makes the signed field negative.
  motions(withTargets("flags f0=5,1 f1=4,0 f2=31,300 f3=32,1"));
  world::ObjectRecord& o = put(1, 300, 0, 0);
  o.flags() = 0x10;
  run(1);
  EXPECT_EQ(static_cast<std::uint32_t>(o.flags()), 0x80000020u)
      << "bit 5 set, bit 4 cleared, bit 31 set, and a bit number of 32 changes nothing";
}

struct ClassCase {
  const char* what;
  int cls, energy;  // before
  int operand;      // class=
  int endClass, endEnergy;
};

TEST_F(ScriptTest, TheDamageClassGivesItsStartingEnergy) {
  // Each class has a row of 26 bytes whose first is the starting energy, read as signed: 0xF0 is
  // -16.
  canvas->damageTable.assign(26 * 5, 0);
  canvas->damageTable[26 * 3] = 12;
  canvas->damageTable[26 * 4] = 0xF0;
  // An energy of 0 is filled from the table, but 5 left over stays 5 even though the class changes
  // from 0 to 3. Operand 0 changes neither class nor energy.
  const ClassCase cases[] = {
      {"fresh object", 0, 0, 3, 3, 12},
      {"full energy", 0, 12, 3, 3, 12},
      {"hurt: the energy stays", 0, 5, 3, 3, 5},
      {"the same class with energy left: nothing", 3, 7, 3, 3, 7},
      {"the same class when spent", 3, 0, 3, 3, 12},
      {"a signed start", 0, 0, 4, 4, -16},
      {"class 0 names none", 2, 0, 0, 2, 0},
  };
  for (const ClassCase& c : cases) {
    motions(withTargets("flags class=" + std::to_string(c.operand)));
    world::ObjectRecord& o = put(1, 300, 0, 0);
    o.damageClass() = c.cls;
    o.energy() = c.energy;
    run(1);
    EXPECT_EQ(o.damageClass(), c.endClass) << c.what;
    EXPECT_EQ(o.energy(), c.endEnergy) << c.what;
  }
}

TEST_F(ScriptTest, FieldsAndVariablesMoveBothWays) {
  // Here obj=0 is the running object, obj=1 the player in slot 0 and obj=3 slot 2. Fields 4, 5 and
  // 33 are x, y and energy. With fromvar the value names a variable, so 202 stores its -40 and not
  // the number 202.
  motions(R"(
motion 300
  getfield obj=0 var=200 field=33
  getfield obj=1 var=201 field=5
  setfield obj=3 value=7 field=5
  setfield obj=3 value=202 fromvar field=4
  move frames=1
)");
  canvas->objects[0].y() = 150;
  canvas->scriptVars[202] = -40;
  world::ObjectRecord& o = put(1, 300, 0, 0);
  o.energy() = 9;
  world::ObjectRecord& other = put(2, 301, 0, 0);
  run(1);
  EXPECT_EQ(canvas->scriptVars[200], 9);
  EXPECT_EQ(canvas->scriptVars[201], 150);
  EXPECT_EQ(other.y(), 7);
  EXPECT_EQ(other.x(), -40);
}

TEST_F(ScriptTest, FindTargetTakesTheNearestMarkedEnemy) {
  canvas->damageTable.assign(26 * 3, 0);
  // Byte 14 of a class's row marks it as a target, here class 2 only.
  canvas->damageTable[26 * 2 + 14] = 1;
  motions(withTargets("target var=210"));
  world::ObjectRecord& player = canvas->objects[0];
  player.x() = 100;
  player.y() = 100;
  canvas->scriptVars[210] = -1;
  run(1);  // with no object of a marked class: nothing
  EXPECT_EQ(canvas->scriptVars[210], -1);
  // Distance is the sum over both axes: (70, 80) is 30 + 20 = 50 from the player, a tie with slot
  // 3, which comes first. The shot at distance 1, the unmarked object and slot 300 at distance 0
  // are passed over, so the variable ends as slot number 3.
  const struct {
    int slot, motion, cls, x, y;
  } objects[] = {
      {3, 700, 2, 150, 100},    // 50 away
      {4, 25, 2, 101, 100},     // a weapon shot
      {5, 700, 1, 100, 101},    // not marked
      {6, 700, 2, 70, 80},      // 50 away too: the first found wins
      {300, 700, 2, 100, 100},  // past the searched slots
  };
  for (const auto& e : objects) {
    world::ObjectRecord& o = put(e.slot, e.motion, e.x, e.y);
    o.damageClass() = e.cls;
  }
  put(1, 300, 0, 0);
  run(1);
  EXPECT_EQ(canvas->scriptVars[210], 3);
}

struct BranchCase {
  const char* what;
  const char* line;
  int playerValue, ownValue;  // of the compared field or axis
  int motion;
};

TEST_F(ScriptTest, FieldAndDistanceBranches) {
  // The player's value is compared against the object's, in that order: 1 against 5 is less. A
  // distance must be below the limit to be near: 109 - 100 = 9 is, 100 - 90 = 10 is not.
  const BranchCase cases[] = {
      {"player's field less", "cmpfield field=33 less=301 equal=302 greater=303", 1, 5, 301},
      {"equal", "cmpfield field=33 less=301 equal=302 greater=303", 5, 5, 302},
      {"greater", "cmpfield field=33 less=301 equal=302 greater=303", 6, 5, 303},
      {"no motion given", "cmpfield field=33 less=301 greater=303", 5, 5, 300},
      {"near along x", "distance within=10 near=301 far=302", 109, 100, 301},
      {"at the limit is far", "distance within=10 near=301 far=302", 90, 100, 302},
      {"near along y", "distance axis=y within=10 near=301 far=302", 91, 100, 301},
  };
  for (const BranchCase& c : cases) {
    motions(withTargets(c.line));
    const bool alongY = std::string(c.line).find("axis=y") != std::string::npos;
    const bool field = std::string(c.line).find("cmpfield") != std::string::npos;
    world::ObjectRecord& player = canvas->objects[0];
    world::ObjectRecord& o = put(1, 300, 0, 0);
    if (field) {
      player.energy() = c.playerValue;
      o.energy() = c.ownValue;
    } else if (alongY) {
      // The player's x is still 90 from the case before while the object's is 0, so a test along x
      // would give far here.
      player.y() = c.playerValue;
      o.y() = c.ownValue;
    } else {
      player.x() = c.playerValue;
      o.x() = c.ownValue;
    }
    run(1);
    EXPECT_EQ(o.motion(), c.motion) << c.what;
  }
}

TEST_F(ScriptTest, ReactionsColoursAndTheMapRedrawRequest) {
  motions(R"(
motion 300
  react 24=501 31=508
  colour entry=1 rgb=255,128,1 entry2=0 rgb2=1,2,3
  var v=165 op=set n=1
  var v=200 op=setvar n=165
  move frames=1
)");
  const std::int32_t grey[4] = {0x111111, 0x222222, 0x333333, 0x444444};
  ASSERT_TRUE(canvas->palettes[3].create(grey, 4));
  world::ObjectRecord& o = put(1, 300, 0, 0);
  // The colour command works on the palette of the object's own image, and rgb=255,128,1 packs to
  // 0xFF8001.
  o.image() = 3;
  // Starts at 9 so that the final 0 must come from setvar: variable 165 was set to 1 one record
  // earlier and is already cleared when it is copied.
  canvas->scriptVars[200] = 9;
  run(1);
  EXPECT_EQ(o.react(0), 502);
  EXPECT_EQ(o.react(7), 509);
  EXPECT_EQ(o.react(3), 0);
  EXPECT_EQ(canvas->palettes[3].getEntry(1), 0xFF8001);
  EXPECT_EQ(canvas->palettes[3].getEntry(0), 0x010203);
  EXPECT_EQ(canvas->palettes[3].getEntry(2), 0x333333);
  EXPECT_EQ(canvas->scriptVars[200], 0) << "the request is taken after its record";
}

TEST_F(ScriptTest, AStepPastTheMotionOrAMotionPastTheIndexRunsNothing) {
  // The motion has two records, 0 and 1, so step 2 is the first one past its end.
  motions(withTargets("speed vx=3"));
  world::ObjectRecord& past = put(1, 300, 10, 10);
  past.step() = 2;
  run(1);
  EXPECT_EQ(past.vx(), 0);
  EXPECT_EQ(past.step(), 2);
  world::ObjectRecord& high = put(2, 3059, 10, 10);
  run(2);
  EXPECT_EQ(high.vx(), 0);
  EXPECT_EQ(world::checked::count(), 0) << "neither is an index error";
}

}  // namespace
