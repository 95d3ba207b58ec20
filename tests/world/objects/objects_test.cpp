/*
 * Checks the object table of GameRecord without a canvas: finding, filling and clearing slots,
 * switching motions, random numbers, spawning placements at a screen edge, and planning a frame's
 * draws. Slot 0 is the player and the rest are shared by the other objects, where a motion of 0
 * means free. Placements become objects through Load_Enemy, and planObjectDraws turns live objects
 * into an ordered list of places, pictures and flips.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/objects/object_draw.h"
#include "world/record/game_record.h"

namespace {

using world::GameRecord;
using world::ObjectRecord;
using world::Placement;

// Makes a fresh record whose objectLimit is the first slot number that may not be used.
std::unique_ptr<GameRecord> table(int limit) {
  auto r = std::make_unique<GameRecord>();
  r->objectLimit = limit;
  return r;
}

TEST(ObjectSlots, SeekObjStaysInsideTheLimitAndTheTable) {
  struct Case {
    const char* what;
    int limit;
    int start;
    int taken;  // slots 1..taken hold objects
    int slot;
  };
  // The limit itself is excluded: with limit 10, slot 9 can be given and 10 cannot. A limit of
  // 5000 is cut to the table, whose last slot is 899.
  const Case cases[] = {
      {"start 0 means slot 1", 10, 0, 0, 1},
      {"a start below 0 never gives the player's slot", 10, -3, 0, 1},
      {"the first free slot after taken ones", 10, 1, 3, 4},
      {"start just inside the limit", 10, 9, 0, 9},
      {"start at the limit", 10, 10, 0, -1},
      {"start past the limit", 10, 11, 0, -1},
      {"every slot below the limit taken", 10, 1, 9, -1},
      {"a limit past the table: last slot", 5000, 899, 0, 899},
      {"a limit past the table: start past the table", 5000, 900, 0, -1},
  };
  for (const Case& c : cases) {
    auto r = table(c.limit);
    // Any motion other than 0 marks a slot as taken. With slots 1 to 3 taken, a search from 1
    // gives 4.
    for (int i = 1; i <= c.taken; ++i) r->objects[i].motion() = 7;
    EXPECT_EQ(r->SeekObj(c.start), c.slot) << c.what;
  }
}

TEST(ObjectSlots, NewObjPutStartsFromZerosAndKeepsSixteenBitPlaces) {
  auto r = table(20);
  r->objects[3].motion() = 5;
  r->objects[4].field[20] = 99;  // left by the object that had slot 4
  r->objects[4].placement() = 12;
  // Slot 3 is taken, so the object lands in slot 4, whose old fields must not show through.
  const int slot = r->NewObjPut(70000, -2, 812, 3, 3, 4);
  ASSERT_EQ(slot, 4);
  const ObjectRecord& o = r->objects[4];
  EXPECT_EQ(o.at(world::kFieldMotion), 812);
  EXPECT_EQ(o.at(world::kFieldStep), 3);
  // Places keep 16 bits, so 70000 wraps to 4464.
  EXPECT_EQ(o.at(world::kFieldX), 70000 - 65536);
  EXPECT_EQ(o.at(world::kFieldY), -2);
  EXPECT_EQ(o.at(world::kFieldCounter), 4);
  EXPECT_EQ(o.field.data()[20], 0);
  EXPECT_EQ(o.at(world::kFieldPlacement), 0);
}

TEST(ObjectSlots, NewObjPutWithNoFreeSlotMakesNothing) {
  auto r = table(4);
  for (int i = 1; i < 4; ++i) r->objects[i].motion() = 9;
  const auto before = r->objects[3].field.data()[0];
  EXPECT_EQ(r->NewObjPut(10, 10, 300, 0, 1, 0), -1);
  EXPECT_EQ(r->objects[3].field.data()[0], before);
  // The slots past the limit are free, so this catches an object put there when the allowed ones
  // are full.
  for (int i = 4; i < world::kObjectSlots; ++i) EXPECT_EQ(r->objects[i].motion(), 0) << i;
}

TEST(ObjectSlots, DelObjClearsAllButThePlacementAndDropsTheLinks) {
  struct Case {
    const char* what;
    int support, charge;  // the links before object 5 is deleted
    bool supportCleared, chargeCleared;
  };
  const Case cases[] = {
      {"the support object", 5, 0, true, false},
      {"the charge object", 0, 5, false, true},
      {"both", 5, 5, true, true},
      {"links to other objects", 6, 7, false, false},
  };
  for (const Case& c : cases) {
    auto r = table(20);
    ObjectRecord& o = r->objects[5];
    // Gives every field a value other than 0, so one that is not cleared shows. Field 47 is the
    // placement and gets 48.
    for (int f = 0; f < world::kObjectFields; ++f) o.field[f] = f + 1;
    r->supportObj = c.support;
    r->springObj = 31;
    r->rideObj = 32;
    r->chargeObj = c.charge;
    r->DelObj(5);
    for (int f = 0; f < 47; ++f) EXPECT_EQ(o.field[f], 0) << c.what << " field " << f;
    EXPECT_EQ(o.placement(), 48) << c.what;
    EXPECT_EQ(r->supportObj, c.supportCleared ? 0 : c.support) << c.what;
    // springObj and rideObj do not hold 5 themselves: they are dropped together with supportObj.
    // chargeObj is compared on its own.
    EXPECT_EQ(r->springObj, c.supportCleared ? 0 : 31) << c.what;
    EXPECT_EQ(r->rideObj, c.supportCleared ? 0 : 32) << c.what;
    EXPECT_EQ(r->chargeObj, c.chargeCleared ? 0 : c.charge) << c.what;
  }
}

TEST(ObjectSlots, DelObjOfThePlayerDoesNothing) {
  auto r = table(20);
  r->objects[0].motion() = 1;
  r->objects[0].energy() = 28;
  // 0 equals the number being deleted, so without an early return for the player the support links
  // would be dropped and springObj would lose its 4.
  r->supportObj = 0;
  r->springObj = 4;
  r->DelObj(0);
  EXPECT_EQ(r->objects[0].motion(), 1);
  EXPECT_EQ(r->objects[0].energy(), 28);
  EXPECT_EQ(r->springObj, 4);
}

TEST(ObjectSlots, SwitchObjPtnStartsTheReactionOnlyWhenThereIsOne) {
  auto r = table(20);
  ObjectRecord& o = r->objects[2];
  o.motion() = 400;
  o.step() = 6;
  o.stepTimer() = 9;
  // react(5) is field 29. A 0 there means no reaction, so the motion, step and timer stay as they
  // are.
  o.react(5) = 0;
  r->SwitchObjPtn(2, 29);
  EXPECT_EQ(o.motion(), 400);
  EXPECT_EQ(o.step(), 6);
  EXPECT_EQ(o.stepTimer(), 9);
  // Reaction fields hold the motion number plus one, which leaves 0 free to mean none: 451 starts
  // motion 450.
  o.react(7) = 451;  // field 31 holds motion 450
  r->SwitchObjPtn(2, 31);
  EXPECT_EQ(o.motion(), 450);
  EXPECT_EQ(o.step(), 0);
  EXPECT_EQ(o.stepTimer(), 0);
}

TEST(Random, AFixedSeedGivesTheSameNumbersEverywhere) {
  auto r = table(20);
  r->randState = 1 + 123457u;  // the state of a run with --seed 1
  const int ranges[] = {100, 100, 100, 7, 7, 65536, 32769, 2};
  const int expected[] = {83, 20, 11, 3, 1, 4545, 4994, 1};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(r->Rand(ranges[k]), expected[k]) << "draw " << k;
  // The final state is compared too, since a small range could hide a difference in the generator.
  EXPECT_EQ(r->randState, 149863498u);
}

TEST(Random, NarrowRangesStayInRange) {
  auto r = table(20);
  r->randState = 42;
  for (int k = 0; k < 200; ++k) {
    EXPECT_EQ(r->Rand(1), 0);
    // A range of 0 must give 0; a plain remainder would divide by zero.
    EXPECT_EQ(r->Rand(0), 0);
    const int d = r->Rand(3);
    EXPECT_TRUE(d >= 0 && d < 3) << d;
  }
}

class EdgeSpawn : public ::testing::Test {
 protected:
  void SetUp() override {
    r->mapNo = 4;
    // In order: map, x, y, motion, flags and the slot where the search for a free one starts.
    r->placements[5] = {4, 272, 96, 320, 0, 5};
  }
  // Counts from slot 1, so the player is left out.
  int liveObjects() const {
    int n = 0;
    for (int i = 1; i < world::kObjectSlots; ++i) n += r->objects.data()[i].alive() ? 1 : 0;
    return n;
  }
  std::unique_ptr<GameRecord> r = table(800);
};

TEST_F(EdgeSpawn, APlacementAtTheEdgeSpawnsOnceIntoItsSlot) {
  r->Load_Enemy(272);
  ASSERT_EQ(liveObjects(), 1);
  const ObjectRecord& o = r->objects[5];
  EXPECT_EQ(o.at(world::kFieldMotion), 320);
  EXPECT_EQ(o.at(world::kFieldX), 272);
  EXPECT_EQ(o.at(world::kFieldY), 96);
  EXPECT_EQ(o.at(world::kFieldStep), 0);
  EXPECT_EQ(o.at(world::kFieldPlacement), 5);
  // Object 5 is still alive, which stops placement 5 from spawning a second time.
  r->Load_Enemy(272);  // the edge comes back while the object lives
  EXPECT_EQ(liveObjects(), 1);
}

TEST_F(EdgeSpawn, OnlyPlacementsExactlyAtTheEdgeAndFreeToComeSpawn) {
  struct Case {
    const char* what;
    int edge;
    Placement p;
    bool gone;
    bool slotTaken;
    bool spawns;
  };
  // In the last case the search would start at the free slot 1, yet nothing spawns: the slot with
  // the placement's own number, 5, is taken.
  const Case cases[] = {
      {"at the edge", 272, {4, 272, 96, 320, 0, 1}, false, false, true},
      {"two pixels short", 270, {4, 272, 96, 320, 0, 1}, false, false, false},
      {"two pixels past", 274, {4, 272, 96, 320, 0, 1}, false, false, false},
      {"the left edge at 0", 0, {4, 0, 96, 320, 0, 1}, false, false, true},
      {"another map", 272, {5, 272, 96, 320, 0, 1}, false, false, false},
      {"spawned on entry (bit 7)", 272, {4, 272, 96, 320, 0x80, 1}, false, false, false},
      {"gone for good", 272, {4, 272, 96, 320, 0, 1}, true, false, false},
      {"its own slot taken", 272, {4, 272, 96, 320, 0, 1}, false, true, false},
  };
  for (const Case& c : cases) {
    auto t = table(800);
    t->mapNo = 4;
    t->placements[5] = c.p;
    t->placementGone[5] = c.gone ? 1 : 0;
    if (c.slotTaken) t->objects[5].motion() = 77;
    t->Load_Enemy(c.edge);
    bool found = false;
    // The whole table is searched because an object lands where its placement's start slot leads,
    // not necessarily in slot 5.
    for (int i = 1; i < world::kObjectSlots; ++i)
      found = found || (t->objects[i].motion() == 320 && t->objects[i].placement() == 5);
    EXPECT_EQ(found, c.spawns) << c.what;
  }
}

TEST_F(EdgeSpawn, NoFreeSlotSpawnsNothing) {
  r->objectLimit = 8;
  // The search starts at 6 and the limit is 8, so only slots 6 and 7 count. Slot 5 and those below
  // it are free but are not tried.
  r->placements[5] = {4, 272, 96, 320, 0, 6};
  r->objects[6].motion() = 11;
  r->objects[7].motion() = 11;
  r->Load_Enemy(272);
  EXPECT_EQ(liveObjects(), 2);
}

// The frame's draw list, as slot numbers (0 = the player's turn).
std::vector<int> drawnSlots(const GameRecord& r) {
  const world::ObjectDrawList list = world::planObjectDraws(r);
  std::vector<int> slots;
  for (int k = 0; k < list.count; ++k) slots.push_back(list.items[std::size_t(k)].slot);
  return slots;
}

ObjectRecord& put(GameRecord& r, int slot, int x) {
  ObjectRecord& o = r.objects[slot];
  o.motion() = 300;
  o.x() = x;
  o.y() = 100;
  return o;
}

TEST(ObjectDraws, ObjectsBehindThePlayerUpTo127AndInFrontFrom128) {
  auto r = table(800);
  r->objects[0].x() = 500;
  // Filled out of order to show that the list follows slot numbers. Slots 200 and 250 hold live
  // objects in range but are not in the list.
  for (int slot : {199, 128, 127, 1, 200, 250}) put(*r, slot, 500);
  EXPECT_EQ(drawnSlots(*r), (std::vector<int>{1, 127, 0, 128, 199}));
}

TEST(ObjectDraws, RangeScreenPlacesAndTheHurtBlink) {
  struct Case {
    const char* what;
    int dx;  // from the player
    int screenFixed;
    int hurtTimer;
    bool drawn;
  };
  const Case cases[] = {
      {"320 to the right", 320, 0, 0, true},
      {"321 to the right", 321, 0, 0, false},
      {"320 to the left", -320, 0, 0, true},
      {"321 to the left", -321, 0, 0, false},
      {"far off with a screen place", 5000, 1, 0, true},
      {"screen-fixed only when exactly 1", 5000, 2, 0, false},
      {"hurt, even frame", 0, 0, 4, true},
      {"hurt, odd frame", 0, 0, 3, false},
  };
  for (const Case& c : cases) {
    auto r = table(800);
    r->objects[0].x() = 400;
    // The player stands at 400, so an object at 720 is still drawn and one at 721 is not.
    ObjectRecord& o = put(*r, 10, 400 + c.dx);
    o.screenFixed() = c.screenFixed;
    o.hurtTimer() = c.hurtTimer;
    const std::vector<int> slots = drawnSlots(*r);
    // The list also has the player's turn, so it holds two entries when the object is drawn and
    // one when it is not.
    EXPECT_EQ(slots.size() == 2, c.drawn) << c.what;
  }
}

TEST(ObjectDraws, FramePlaceImageAndFlip) {
  auto r = table(800);
  r->scrollX = 40;
  r->objects[0].x() = 120;
  ObjectRecord& o = put(*r, 3, 100);
  o.y() = 150;
  o.frameX() = 64;
  o.frameY() = 32;
  o.frameW() = 32;
  o.frameH() = 24;
  o.drawDX() = 2;
  o.drawDY() = -3;
  o.image() = 9;
  o.flags() = world::kFlagMirrorX;
  ObjectRecord& fixed = put(*r, 4, 100);
  fixed.screenFixed() = 1;
  fixed.frameW() = 16;
  fixed.image() = 14;
  const world::ObjectDrawList list = world::planObjectDraws(*r);
  ASSERT_EQ(list.count, 3);
  const world::ObjectDraw& d = list.items[0];
  // Half the frame width and a further 8 come off x, then the drawing offset is added and the
  // scroll taken off: 100 - 16 - 8 + 2 - 40 = 38.
  EXPECT_EQ(d.x, 100 - 16 - 8 + 2 - 40);
  // y is the figure's foot, so the whole frame height comes off: 150 - 24 - 3 = 123.
  EXPECT_EQ(d.y, 150 - 24 - 3);
  EXPECT_EQ(d.image, 6) << "stage pictures are drawn from slot 6";
  EXPECT_EQ(d.srcX, 64);
  EXPECT_EQ(d.srcY, 32);
  EXPECT_EQ(d.w, 32);
  EXPECT_EQ(d.h, 24);
  EXPECT_EQ(d.flip, 6);
  EXPECT_EQ(list.items[1].x, 100 - 8 - 8) << "a screen place ignores the scroll";
  // Image 14 is kept as it is, while 9 above became 6.
  EXPECT_EQ(list.items[1].image, 14);
  EXPECT_EQ(list.items[1].flip, 0);
}

TEST(ObjectDraws, FlipCodesFromTheMirrorBits) {
  struct Case {
    std::int32_t flags;
    int code;
  };
  // The two mirror bits together have a code of their own, 2, which is not the sum of 6 and 4.
  // Other flags leave the code at 0.
  const Case cases[] = {
      {0, 0},
      {world::kFlagMirrorX, 6},
      {world::kFlagMirrorY, 4},
      {world::kFlagMirrorX | world::kFlagMirrorY, 2},
      {world::kFlagGravity | world::kFlagFollowParent, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(world::objectFlipCode(c.flags), c.code) << c.flags;
}

TEST(ObjectDraws, WildFieldsWrapInsteadOfOverflowing) {
  auto r = table(800);
  ObjectRecord& o = put(*r, 2, INT32_MAX);
  // A screen place keeps the object in the list although it is far from the player, so the sums
  // below are reached.
  o.screenFixed() = 1;
  o.frameW() = INT32_MIN;
  o.drawDX() = INT32_MAX;
  o.y() = INT32_MIN;
  o.frameH() = INT32_MAX;
  const world::ObjectDrawList list = world::planObjectDraws(*r);
  ASSERT_EQ(list.count, 2);
  // Half of INT32_MIN is -1073741824, so the full sum is 5368709110. Taking off 2 to the power 32
  // once gives this value.
  EXPECT_EQ(list.items[0].x, 1073741814);
  // INT32_MIN - INT32_MAX is -4294967295, which wraps to 1.
  EXPECT_EQ(list.items[0].y, 1);
  // A reaction field a pack set to the lowest int still switches, wrapping round.
  o.field[24] = INT32_MIN;
  r->SwitchObjPtn(2, 24);
  EXPECT_EQ(o.motion(), INT32_MAX);
}

}  // namespace
