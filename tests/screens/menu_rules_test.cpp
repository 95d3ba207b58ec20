// The weapon menu's cursor over owned-weapon sets, and the options screen's rows.
#include <gtest/gtest.h>

#include "screens/option_rows.h"
#include "screens/weapon_cursor.h"

namespace {

using screens::CursorMove;

// The result is usable in constant expressions. Places must lie in 0..31, since 1u is shifted by
// them, and a repeated place changes nothing. bits({0, 5, 14}) is 1 + 32 + 16384, or 0x4021.
constexpr std::uint32_t bits(std::initializer_list<int> places) {
  std::uint32_t b = 0;
  for (int p : places) b |= 1u << p;
  return b;
}

// A new game owns weapon 0, weapon 5 and the tank row.
constexpr std::uint32_t kNewGame = bits({0, 5, 14});
// Bits 0 to 14: the fourteen weapons 0..13 and the tank row at 14.
constexpr std::uint32_t kAll = 0x7FFF;
// Stage progress sits in the bits above the tank row.
constexpr std::uint32_t kAllWithProgress = kAll | bits({15, 16, 17});

// Left and right walk by one place, up and down by two, so a column is the even or the odd
// numbers. Places that are not owned are passed over, but the tank row stops a walk down or right
// even without its bit.
TEST(WeaponCursor, EveryMoveOverOwnedSets) {
  struct Case {
    const char* name;
    // Bit n stands for place n; bits above 14 are stage progress and must not stop the cursor.
    std::uint32_t owned;
    int from;
    CursorMove move;
    int to;
  };
  // Wrapping down depends on where the step starts: from 13 it gives 1, but from 11 with 13
  // missing it gives 0, although weapon 1 is owned. Up from 0 tests the tank row's bit: with {0,
  // 6} it passes 14, 12, 10 and 8 and stops on 6.
  const Case cases[] = {
      {"down from 0 skips 2..12 to the tank row", kNewGame, 0, CursorMove::Down, 14},
      {"right from 0 runs 1..4 to weapon 5", kNewGame, 0, CursorMove::Right, 5},
      {"down from 13 wraps to the top of the right column", kAll, 13, CursorMove::Down, 1},
      {"down from 14 wraps to 0", kAll, 14, CursorMove::Down, 0},
      {"down from 12 reaches the tank row", kAll, 12, CursorMove::Down, 14},
      {"down from 11 to 13", kAll, 11, CursorMove::Down, 13},
      {"down from 5 with nothing below in the column gives 0", kNewGame, 5, CursorMove::Down, 0},
      {"down past 13 never stops on a progress bit", kAllWithProgress & ~bits({13}), 11,
       CursorMove::Down, 0},
      {"down stops at the tank row even when it is not owned", bits({0}), 0, CursorMove::Down, 14},
      {"up from 0 goes to the tank row", kNewGame, 0, CursorMove::Up, 14},
      {"up from 1 goes to the tank row", kAll, 1, CursorMove::Up, 14},
      {"up from 0 without the tank row walks down the left column", bits({0, 6}), 0, CursorMove::Up,
       6},
      {"up from 2 to 0", kAll, 2, CursorMove::Up, 0},
      {"up from 14 to 12", kAll, 14, CursorMove::Up, 12},
      {"up from 5 skips 3 and 1, then 0", kNewGame, 5, CursorMove::Up, 0},
      {"up from 7 to 5", kNewGame | bits({7}), 7, CursorMove::Up, 5},
      {"left from 0 goes to the tank row", kNewGame, 0, CursorMove::Left, 14},
      {"left from 5 skips 4..1 to 0", kNewGame, 5, CursorMove::Left, 0},
      {"left from 14 skips 13..6 to 5", kNewGame, 14, CursorMove::Left, 5},
      {"left from 14 to 13", kAll, 14, CursorMove::Left, 13},
      {"right from 14 wraps to 0", kAll, 14, CursorMove::Right, 0},
      {"right from 13 to the tank row", kAll, 13, CursorMove::Right, 14},
      {"right from 5 skips 6..13 to the tank row", kNewGame, 5, CursorMove::Right, 14},
      {"right from 5 stops at the tank row even when it is not owned", bits({0, 5}), 5,
       CursorMove::Right, 14},
      {"right from 1 to 2", kAll, 1, CursorMove::Right, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(screens::weaponCursorStep(c.from, c.move, c.owned), c.to) << c.name;
}

// Checks the range alone, not ownership, because an unowned tank row is a valid answer. A search
// that found no stop would hang here.
TEST(WeaponCursor, EverySearchEndsOnAWeaponOrTheTankRow) {
  // The empty set gives a walk no owned place to stop on; the full word sets bits above the tank
  // row, where a careless search would stop out of range.
  const std::uint32_t sets[] = {0, bits({0}), kNewGame, kAll, kAllWithProgress, 0xFFFFFFFFu};
  const CursorMove moves[] = {CursorMove::Up, CursorMove::Down, CursorMove::Left,
                              CursorMove::Right};
  for (std::uint32_t owned : sets)
    for (int from = 0; from <= screens::kTankRow; ++from)
      for (CursorMove move : moves) {
        const int to = screens::weaponCursorStep(from, move, owned);
        EXPECT_GE(to, 0);
        EXPECT_LE(to, screens::kTankRow) << "from " << from << " owned " << owned;
      }
}

TEST(OptionRows, RowsByVibratorOriginAndBossRush) {
  using screens::buildOptionRows;
  struct Case {
    const char* name;
    bool vibrator, fromTitle, bossRush;
    // The value is the item's row, or -1 for none. CONTROLS is item 8 but takes row 6 in the full
    // layout, ahead of STAGE SELECT and TITLE.
    std::array<std::int32_t, 9> rows;  // by item: the six settings, STAGE SELECT, TITLE, CONTROLS
    // The cursor can reach rows 0 to count - 1. From the title, STAGE SELECT and TITLE keep row
    // numbers 7 and 8, and the count of 7 is what shuts them out.
    int count;
  };
  // Without a vibrator item 1 gets -1 and later rows move up by one. The boss rush drops STAGE
  // SELECT only when the screen was opened from play.
  const Case cases[] = {
      {"title with a vibrator", true, true, false, {0, 1, 2, 3, 4, 5, 7, 8, 6}, 7},
      {"title without a vibrator", false, true, false, {0, -1, 1, 2, 3, 4, 6, 7, 5}, 6},
      {"title in the boss rush keeps its rows", true, true, true, {0, 1, 2, 3, 4, 5, 7, 8, 6}, 7},
      {"play with a vibrator", true, false, false, {0, 1, 2, 3, 4, 5, 7, 8, 6}, 9},
      {"play without a vibrator", false, false, false, {0, -1, 1, 2, 3, 4, 6, 7, 5}, 8},
      {"boss rush: no STAGE SELECT, TITLE moves up",
       true,
       false,
       true,
       {0, 1, 2, 3, 4, 5, -1, 7, 6},
       8},
      {"boss rush without a vibrator", false, false, true, {0, -1, 1, 2, 3, 4, -1, 6, 5}, 7},
  };
  for (const Case& c : cases) {
    const screens::OptionRows rows = buildOptionRows(c.vibrator, c.fromTitle, c.bossRush);
    EXPECT_EQ(rows.row, c.rows) << c.name;
    EXPECT_EQ(rows.count, c.count) << c.name;
  }
}

// itemAt is the inverse of the row table: a row gives its item, and a row outside the count gives
// -1.
TEST(OptionRows, TheCursorRowNamesItsItemWithinTheCount) {
  const screens::OptionRows title = screens::buildOptionRows(false, true, false);
  EXPECT_EQ(title.itemAt(0), screens::kOptionSound);
  EXPECT_EQ(title.itemAt(1), screens::kOptionAutoCharge);
  EXPECT_EQ(title.itemAt(4), screens::kOptionKeyConfig);
  EXPECT_EQ(title.itemAt(5), screens::kOptionControls);
  // Here STAGE SELECT still has row 6 in the table while the count is 6, so a lookup that searched
  // the table without checking the count would find it.
  EXPECT_EQ(title.itemAt(6), -1) << "STAGE SELECT is not a row from the title";
  EXPECT_EQ(title.itemAt(-1), -1);
  const screens::OptionRows rush = screens::buildOptionRows(true, false, true);
  EXPECT_EQ(rush.itemAt(6), screens::kOptionControls);
  EXPECT_EQ(rush.itemAt(7), screens::kOptionTitle);
  EXPECT_EQ(rush.itemAt(8), -1);
}

}  // namespace
