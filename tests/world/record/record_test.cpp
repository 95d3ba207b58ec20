/*
 * Pins down how GameRecord stores and guards its state: save words kept high byte first in a byte
 * block, named fields laid over numbered script variables, and tables that absorb a bad index
 * instead of touching their neighbours. Further tests fix the contents of the constant tables,
 * what FlagInit clears and what it keeps, and how SeekObj picks a free object slot. The
 * checked-access counter and its first report are shared between tests, so a test that counts them
 * calls resetForTest first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "world/record/game_record.h"
#include "world/record/save_layout.h"

namespace {

using world::GameRecord;

std::unique_ptr<GameRecord> fresh() { return std::make_unique<GameRecord>(); }

TEST(SaveWords, SetAndGetRoundTripBigEndian) {
  struct Case {
    std::int32_t value;
    std::uint8_t bytes[4];
  };
  // The negative values show that the full 32 bits survive: -200 is 0xFFFFFF38, and its last byte
  // is 256 - 200 = 56 = 0x38.
  const Case cases[] = {
      {-1, {0xFF, 0xFF, 0xFF, 0xFF}},      {INT_MIN, {0x80, 0x00, 0x00, 0x00}},
      {INT_MAX, {0x7F, 0xFF, 0xFF, 0xFF}}, {0x4021, {0x00, 0x00, 0x40, 0x21}},
      {-200, {0xFF, 0xFF, 0xFF, 0x38}},
  };
  auto r = fresh();
  for (const Case& c : cases) {
    r->set(world::save::kAutoFire, c.value);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(r->saveArea[world::save::kAutoFire + i], c.bytes[i]) << c.value;
    EXPECT_EQ(r->get(world::save::kAutoFire), c.value);
  }
}

TEST(SaveWords, BytesAreReadUnsigned) {
  auto r = fresh();
  // 0x80 and 0xFF have their top bit set. Widened as signed bytes they would fill the higher bytes
  // with ones and spoil the result.
  r->saveArea[0] = 0x00;
  r->saveArea[1] = 0x80;
  r->saveArea[2] = 0xFF;
  r->saveArea[3] = 0x01;
  EXPECT_EQ(r->get(world::save::kProgressB), 0x0080FF01);
}

TEST(SaveWords, OffsetsOutsideTheBlockAreRefused) {
  world::checked::resetForTest();
  auto r = fresh();
  r->saveDefaults();
  const auto before = r->saveArea;
  // A word needs four bytes, so one starting at kBytes - 3 would end one byte past the block. Both
  // writes and the read below are refused, which makes the count 3.
  r->set(world::save::kBytes - 3, -1);
  r->set(-1, -1);
  EXPECT_EQ(r->saveArea, before);
  EXPECT_EQ(r->get(world::save::kBytes - 3), 0);
  EXPECT_EQ(world::checked::count(), 3);
  // The last word and the first one are inside.
  r->set(world::save::kBytes - 4, -1);
  r->set(0, 7);
  EXPECT_EQ(r->get(world::save::kBytes - 4), -1);
  EXPECT_EQ(r->get(0), 7);
  EXPECT_EQ(world::checked::count(), 3);
}

TEST(ScriptVars, NamedFieldsShareStorageWithTheirNumbers) {
  auto r = fresh();
  struct Alias {
    int number;
    std::int32_t* field;
  };
  const Alias aliases[] = {
      {2, &r->viewWidth},    {4, &r->gameState},    {5, &r->prevState},    {7, &r->subState},
      {10, &r->mapNo},       {13, &r->motionCount}, {15, &r->objectLimit}, {24, &r->weapon},
      {34, &r->startupFlag}, {43, &r->flashMode},   {53, &r->mapWidth},    {54, &r->mapHeight},
      {55, &r->scrollX},     {70, &r->cursorBlink}, {78, &r->carriedObj},  {86, &r->gameFile},
      {104, &r->bossAlive},  {159, &r->hudHidden},  {162, &r->autoWalk},
  };
  // Each pair is tested in both directions, and every number gets its own value, so a field laid
  // over the wrong variable fails.
  for (const Alias& a : aliases) {
    r->scriptVars[a.number] = 1000 + a.number;
    EXPECT_EQ(*a.field, 1000 + a.number) << "variable " << a.number;
    *a.field = -a.number;
    EXPECT_EQ(r->scriptVars[a.number], -a.number) << "variable " << a.number;
  }
  // Variable 46 is the same storage seen as unsigned bits, so -1 reads back as all ones.
  r->scriptVars[46] = -1;
  EXPECT_EQ(r->progressBits, 0xFFFFFFFFu);
  // These runs lie inside the script variables: gate 3 is variable 132, so the run starts at 129,
  // and caption 8 is variable 158, so that run starts at 150.
  r->gateFlags[3] = 9;
  EXPECT_EQ(r->scriptVars[132], 9);
  r->captionSlots[8] = 7;
  EXPECT_EQ(r->scriptVars[158], 7);
}

TEST(Checked, BadIndexReadsZeroWritesNowhereAndReportsOnce) {
  world::checked::resetForTest();
  auto r = fresh();
  r->scriptVars.fill(5);
  // The place is set before the first bad access because the report below must name it.
  world::checked::setWhere(812, 3);
  // This write must leave nothing behind, not even in whatever stands in for the missing element:
  // the read that follows has to give 0, not 77.
  r->scriptVars[500] = 77;
  EXPECT_EQ(r->scriptVars[500], 0);
  EXPECT_EQ(r->scriptVars[-1], 0);
  r->objects[0].field[48] = 1;
  r->objects[900].field[0] = 1;
  EXPECT_EQ(r->objects[0].field[48], 0);
  for (std::int32_t v : r->scriptVars) ASSERT_EQ(v, 5);
  for (std::int32_t v : r->objects[0].field) ASSERT_EQ(v, 0);
  // Three accesses to scriptVars, the write and the read of field 48, and the write through object
  // 900 make six. Field 0 of the missing object is a valid index and adds nothing.
  EXPECT_EQ(world::checked::count(), 6);
  const std::string& report = world::checked::firstReport();
  EXPECT_NE(report.find("script variable"), std::string::npos) << report;
  EXPECT_NE(report.find("500"), std::string::npos) << report;
  EXPECT_NE(report.find("motion 812 record 3"), std::string::npos) << report;
  // Out-of-range entries of a gate or caption run stay inside their run.
  r->gateFlags[4] = 1;
  EXPECT_EQ(r->scriptVars[133], 5);
}

TEST(Tables, JumpRowsArePaddedWithZeroPastTheirLength) {
  auto r = fresh();
  r->fillTables({15, 16, 14, 13, 7, 10, 12});
  for (int row = 0; row < world::kJumpRows; ++row) {
    const int length = r->jumpLength[row];
    ASSERT_GE(length, 1);
    ASSERT_LE(length, world::kJumpRowLength);
    // A nonzero last entry proves that the length is exact and does not count padding.
    EXPECT_NE(r->jumpTable[row][length - 1], 0) << "row " << row;
    for (int i = length; i < world::kJumpRowLength; ++i)
      EXPECT_EQ(r->jumpTable[row][i], 0) << "row " << row << " entry " << i;
  }
  EXPECT_EQ(r->jumpTable[37][7], -14);
  EXPECT_EQ(r->mapAnimTable[3 * 4 + 3], 9);
  EXPECT_EQ(r->weaponShotLimit[13], 1);
}

TEST(Tables, DefaultBindingsComeFromTheCanvasKeys) {
  auto r = fresh();
  // Nonzero values are planted so that the zeros expected after fillTables prove a reset.
  r->frameSkip = 4;
  r->inFrame = 1;
  r->fillTables({15, 16, 14, 13, 7, 10, 12});
  EXPECT_EQ(r->bindUp, 15);
  EXPECT_EQ(r->bindUpAlt, 15);
  EXPECT_EQ(r->bindDown, 16);
  EXPECT_EQ(r->bindDownAlt, 16);
  EXPECT_EQ(r->bindLeft, 14);
  EXPECT_EQ(r->bindRight, 13);
  EXPECT_EQ(r->bindWeapon, 7);
  EXPECT_EQ(r->bindShot, 10);
  EXPECT_EQ(r->bindJump, 12);
  EXPECT_EQ(r->frameSkip, 0);
  EXPECT_EQ(r->inFrame, 0);
}

TEST(Tables, MapSectionsPointAtTheFirstMapOfTheirRun) {
  auto r = fresh();
  struct Case {
    int map, first;
  };
  // Maps 1 to 10 share first map 1 and map 11 opens the next run. Maps 116 and 117 each start
  // their own, and -1 marks a map outside the runs.
  const Case cases[] = {{0, -1},    {1, 1},     {10, 1},    {11, 11},  {116, 116},
                        {117, 117}, {128, 119}, {182, 180}, {183, -1}, {195, -1}};
  for (const Case& c : cases) EXPECT_EQ(r->mapSection[c.map], c.first) << "map " << c.map;
}

TEST(Tables, WeaponTextsFitTheirSlotAndEndInFourBlanks) {
  auto r = fresh();
  for (int w = 0; w < world::kWeaponCount; ++w) {
    const std::string text(r->weaponTexts[w].data());
    ASSERT_LT(text.size(), std::size_t(world::kWeaponTextBytes));
    // Checked before substr, because size() - 4 would wrap around for a shorter text.
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(text.substr(text.size() - 4), "    ") << w;
  }
}

TEST(FlagInit, ResetsStageStateAndOnlyThePerMapVariables) {
  auto r = fresh();
  // Everything starts at 9, so a 9 afterwards means FlagInit left that value alone, as with the
  // lives, the game state and the player's x.
  r->scriptVars.fill(9);
  r->objects[0].field.fill(9);
  r->lossFlag = 1;
  r->FlagInit();
  EXPECT_EQ(r->lossFlag, 0) << "a loss left counting by a beam-out";
  EXPECT_EQ(r->facing, 1);
  EXPECT_EQ(r->readyTimer, 30);
  EXPECT_EQ(r->objects[0].energy(), 28);
  EXPECT_EQ(r->objects[0].y(), 0);
  EXPECT_EQ(r->objects[0].hurtTimer(), 0);
  EXPECT_EQ(r->objects[0].x(), 9);
  EXPECT_EQ(r->scrollX, 0);
  EXPECT_EQ(r->waterDirection, 0);
  EXPECT_EQ(r->lives, 9);
  EXPECT_EQ(r->gameState, 9);
  // Variables from 100 up are cleared as a block. Below that only chosen ones are, such as
  // scrollX, which is variable 55.
  for (int i = 100; i < world::kScriptVars; ++i) ASSERT_EQ(r->scriptVars[i], 0) << i;
  EXPECT_EQ(r->scriptVars[99], 9);
}

TEST(SeekObj, SearchesFromTheStartBelowTheLimit) {
  auto r = fresh();
  r->objectLimit = 6;
  // Motion 0 marks a free slot, so with all six in use only the slot changed below can be found.
  for (int i = 0; i < 6; ++i) r->objects[i].motion() = 1;
  r->objects[4].motion() = 0;
  r->objects[4].x() = 33;
  EXPECT_EQ(r->SeekObj(0), 4);
  // The slot is handed out wiped, so the old x of 33 is gone.
  EXPECT_EQ(r->objects[4].x(), 0);
  r->objects[4].motion() = 1;
  EXPECT_EQ(r->SeekObj(0), -1);
  r->objects[0].motion() = 0;
  // Slot 0 is never handed out, even when its motion is 0.
  EXPECT_NE(r->SeekObj(0), 0);
  // A start slot at or past the limit finds nothing instead of running off the table.
  EXPECT_EQ(r->SeekObj(200), -1);
  // A limit larger than the table must not widen the search: 899 is the last slot there is.
  r->objectLimit = 5000;
  EXPECT_EQ(r->SeekObj(899), 899);
}

}  // namespace
