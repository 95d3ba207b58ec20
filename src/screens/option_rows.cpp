/*
 * Works out the row of each option item for the device and game mode, and finds the item under a
 * cursor row.
 */
#include "screens/option_rows.h"

namespace screens {

int OptionRows::itemAt(int cursorRow) const {
  // A row of -1 must be refused here, or it would match a hidden item.
  if (cursorRow < 0 || cursorRow >= count) return -1;
  for (int i = 0; i < kOptionItems; ++i)
    if (row[std::size_t(i)] == cursorRow) return i;
  return -1;
}

OptionRows buildOptionRows(bool vibrator, bool fromTitle, bool bossRush) {
  OptionRows rows;
  for (int i = 0; i < kOptionItems; ++i) {
    int r = i;
    // Without a vibrator the later items move up one: AUTO CHARGE goes from row 2 to row 1.
    if (!vibrator && i >= kOptionVibration) r = i == kOptionVibration ? -1 : i - 1;
    rows.row[std::size_t(i)] = r;
  }
  // From the title the last two items keep their row numbers, but these lie past count, so itemAt
  // never returns them.
  rows.count = fromTitle ? kOptionStageSelect : kOptionItems;
  if (!vibrator) --rows.count;
  if (bossRush && !fromTitle) {
    rows.row[kOptionStageSelect] = -1;
    --rows.row[kOptionTitle];
    --rows.count;
  }
  return rows;
}

}  // namespace screens
