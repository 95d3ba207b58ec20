/*
 * Checks the save block from its defaults, through accepting a file, to the two score tables kept
 * in it. acceptSave takes a file of the right size whole and otherwise falls back to the defaults.
 * hiscore and hiscore2 insert into the live `records` array and write a changed table back to the
 * block, and takePendingScores enters scores that were left waiting in the block. Array and block
 * are separate copies, so the tests change one and compare the other.
 */
#include <gtest/gtest.h>

#include <memory>

#include "world/record/game_record.h"
#include "world/record/save_layout.h"

namespace {

using world::GameRecord;

TEST(SaveBlock, DefaultsStartWithTheNewGameWords) {
  auto r = std::make_unique<GameRecord>();
  // A file that cannot be accepted still leaves a usable block, because the defaults are filled in
  // before false is returned.
  EXPECT_FALSE(r->acceptSave({}));
  const std::uint8_t head[12] = {0, 0, 0x40, 0x21, 0, 0, 0, 0, 0, 0, 0, 2};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(r->saveArea[i], head[i]) << "byte " << i;
  struct Word {
    int offset, value;
  };
  // The values a fresh block must hold, written out rather than taken from the layout's
  // defaults, so that a changed default shows here.
  using namespace world::save;
  const Word words[] = {{kProgressB, 0x4021}, {kProgressA, 0x4021},
                        {kVolumeLevel, 3},    {kVibrationOff, 0},
                        {kSpeedMode, 0},      {kPadLayout, 0},
                        {keyBinding(0), 17},  {keyBinding(1), 0},
                        {keyBinding(5), 10},  {keyBinding(7), 16},
                        {keyBinding(8), 0},   {kChargeMode, 1},
                        {kAutoFire, 1},       {144, 0}};
  for (const Word& w : words) EXPECT_EQ(r->get(w.offset), w.value) << "offset " << w.offset;
  // The word at 144 ends at byte 147, so the last two bytes of the block belong to no word and are
  // checked singly.
  EXPECT_EQ(r->saveArea[148], 0);
  EXPECT_EQ(r->saveArea[149], 0);
  EXPECT_EQ(r->volumeLevel, 3);
}

TEST(SaveBlock, OnlyAFileOfExactly150BytesIsKept) {
  for (std::size_t size : {0u, 1u, 149u, 151u, 300u}) {
    auto r = std::make_unique<GameRecord>();
    // A leftover score shows that a refused file also resets the live table, not just the block.
    r->records[3] = 55;
    EXPECT_FALSE(r->acceptSave(std::vector<std::uint8_t>(size, 0xAB))) << size;
    EXPECT_EQ(r->get(world::save::kProgressB), world::save::kUnplayedProgress) << size;
    EXPECT_EQ(r->records[3], 0) << size;
  }
  auto r = std::make_unique<GameRecord>();
  std::vector<std::uint8_t> file(world::save::kBytes, 0);
  // Words are stored high byte first, so offset + 3 is the low byte and the word reads 5.
  file[world::save::kVolumeLevel + 3] = 5;
  EXPECT_TRUE(r->acceptSave(file));
  EXPECT_EQ(r->get(world::save::kVolumeLevel), 5);
  // The progress word stays 0 as in the file: an accepted file is not topped up with defaults.
  EXPECT_EQ(r->get(world::save::kProgressB), 0);
}

TEST(Records, InsertKeepsDescendingOrder) {
  struct Case {
    int before[5];
    int score;
    int after[5];
  };
  // A score must beat the last place to enter: 100 against 100 changes nothing, while 101 replaces
  // it. A higher one moves the rest down and the fifth place drops out.
  const Case cases[] = {
      {{900, 700, 500, 300, 100}, 500, {900, 700, 500, 500, 300}},
      {{900, 700, 500, 300, 100}, 1000, {1000, 900, 700, 500, 300}},
      {{900, 700, 500, 300, 100}, 100, {900, 700, 500, 300, 100}},
      {{900, 700, 500, 300, 100}, 101, {900, 700, 500, 300, 101}},
      {{0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0}},
      {{0, 0, 0, 0, 0}, -5, {0, 0, 0, 0, 0}},
      {{0, 0, 0, 0, 0}, 7, {7, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto r = std::make_unique<GameRecord>();
    r->saveDefaults();
    for (int i = 0; i < 5; ++i) {
      // The first table uses entries 1 to 5 and the second 7 to 11. They are set directly, without
      // touching the block, so any later difference in saveArea comes from the two hiscore calls.
      r->records[1 + i] = c.before[i];
      r->records[7 + i] = c.before[i];
    }
    const auto saved = r->saveArea;
    r->hiscore(c.score);
    r->hiscore2(c.score);
    bool changed = false;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(r->records[1 + i], c.after[i]) << c.score << " place " << i + 1;
      EXPECT_EQ(r->records[7 + i], c.after[i]) << c.score << " place " << i + 1;
      changed = changed || c.before[i] != c.after[i];
    }
    if (!changed) {
      EXPECT_EQ(r->saveArea, saved) << "an unchanged table is not stored";
      continue;
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r->get(world::save::recordPlace(1 + i)), c.after[i]);
    EXPECT_EQ(r->get(world::save::records2Place(3)), c.after[2]);
    EXPECT_EQ(r->get(world::save::records2Place(4)), c.after[3]);
    EXPECT_EQ(r->get(world::save::records2Place(5)), c.after[4]);
  }
}

TEST(Records, PendingScoresAreEnteredOnceAndCleared) {
  auto r = std::make_unique<GameRecord>();
  r->saveDefaults();
  r->set(world::save::kPendingScore, 250);
  r->set(world::save::kPendingScore2, -1);
  EXPECT_TRUE(r->takePendingScores());
  EXPECT_EQ(r->records[1], 250);
  EXPECT_EQ(r->records[7], 0);
  // Clearing the pending word is what keeps the score from being entered again, as the second call
  // shows by returning false.
  EXPECT_EQ(r->get(world::save::kPendingScore), 0);
  EXPECT_EQ(r->get(world::save::kPendingScore2), -1) << "-1 is no pending score and stays";
  EXPECT_EQ(r->get(world::save::kRecords), 250);
  EXPECT_FALSE(r->takePendingScores());
  // Wiping the live entry first proves that loadRecordsTable reads the score back from the block.
  r->records[1] = 0;
  r->loadRecordsTable();
  EXPECT_EQ(r->records[1], 250);
}

}  // namespace
