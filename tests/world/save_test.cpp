/*
 * Checks the 150-byte save block of a game record and the two score tables kept with it, on
 * freshly made records. The block holds big-endian words: bytes 0, 0, 0x40, 0x21 read back as
 * 0x4021 through get(0). Scores live twice, as numbers in records and as words in saveArea;
 * hiscore and hiscore2 update both, while loadRecordsTable refills the numbers from the block.
 */
#include <gtest/gtest.h>

#include <memory>

#include "world/game_record.h"

namespace {

using world::GameRecord;

TEST(SaveBlock, DefaultsStartWithTheNewGameWords) {
  auto r = std::make_unique<GameRecord>();
  EXPECT_FALSE(r->acceptSave({}));
  const std::uint8_t head[12] = {0, 0, 0x40, 0x21, 0, 0, 0, 0, 0, 0, 0, 2};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(r->saveArea[i], head[i]) << "byte " << i;
  struct Word {
    int offset, value;
  };
  const Word words[] = {{0, 0x4021}, {16, 0x4021}, {24, 3},  {28, 0},   {64, 0},
                        {80, 0},     {84, 17},     {88, 0},  {104, 10}, {112, 16},
                        {116, 0},    {132, 1},     {136, 1}, {144, 0}};
  for (const Word& w : words) EXPECT_EQ(r->get(w.offset), w.value) << "offset " << w.offset;
  EXPECT_EQ(r->saveArea[148], 0);
  EXPECT_EQ(r->saveArea[149], 0);
  EXPECT_EQ(r->volumeLevel, 3);
}

TEST(SaveBlock, OnlyAFileOfExactly150BytesIsKept) {
  for (std::size_t size : {0u, 1u, 149u, 151u, 300u}) {
    auto r = std::make_unique<GameRecord>();
    r->records[3] = 55;
    // A rejected file leaves the defaults in place and also wipes the 55 put in records. The 0xAB
    // filling would show in word 0 had any of it been copied.
    EXPECT_FALSE(r->acceptSave(std::vector<std::uint8_t>(size, 0xAB))) << size;
    EXPECT_EQ(r->get(0), 0x4021) << size;
    EXPECT_EQ(r->records[3], 0) << size;
  }
  auto r = std::make_unique<GameRecord>();
  std::vector<std::uint8_t> file(150, 0);
  file[27] = 5;
  EXPECT_TRUE(r->acceptSave(file));
  EXPECT_EQ(r->get(24), 5);
  EXPECT_EQ(r->get(0), 0);
}

TEST(Records, InsertKeepsDescendingOrder) {
  struct Case {
    int before[5];
    int score;
    int after[5];
  };
  // An equal score is inserted and pushes out the lowest: 500 gives 900 700 500 500 300. A score
  // equal to the last place, 100, changes nothing.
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
      r->records[1 + i] = c.before[i];
      r->records[7 + i] = c.before[i];
    }
    // The tables were written straight into records, so storing 900 to 100 would show as a change
    // in the block.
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
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r->get(36 + 4 * i), c.after[i]);
    EXPECT_EQ(r->get(68), c.after[2]);
    EXPECT_EQ(r->get(72), c.after[3]);
    EXPECT_EQ(r->get(76), c.after[4]);
  }
}

TEST(Records, PendingScoresAreEnteredOnceAndCleared) {
  auto r = std::make_unique<GameRecord>();
  r->saveDefaults();
  r->set(12, 250);
  r->set(32, -1);
  EXPECT_TRUE(r->takePendingScores());
  EXPECT_EQ(r->records[1], 250);
  EXPECT_EQ(r->records[7], 0);
  EXPECT_EQ(r->get(12), 0);
  EXPECT_EQ(r->get(32), -1) << "-1 is no pending score and stays";
  EXPECT_EQ(r->get(36), 250);
  EXPECT_FALSE(r->takePendingScores());
  // Zeroed first, so that the 250 can come only from the block's word at 36.
  r->records[1] = 0;
  r->loadRecordsTable();
  EXPECT_EQ(r->records[1], 250);
}

}  // namespace
