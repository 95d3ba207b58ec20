/*
 * Works out which row each option takes and finds the item under a cursor row. Items that are left
 * out get row -1 and the later ones move up.
 */
#include "screens/option_rows.h"

namespace screens {

int OptionRows::itemAt(int cursorRow) const {
  if (cursorRow < 0 || cursorRow >= count) return -1;
  for (int i = 0; i < kOptionItems; ++i)
    if (row[std::size_t(i)] == cursorRow) return i;
  return -1;
}

OptionRows buildOptionRows(bool vibrator, bool fromTitle, bool bossRush) {
  OptionRows rows;
  // The rows in screen order: CONTROLS comes straight after KEY CONFIG.
  constexpr int kOrder[kOptionItems] = {kOptionSound,    kOptionVibration,   kOptionAutoCharge,
                                        kOptionAttack,   kOptionSpeed,       kOptionKeyConfig,
                                        kOptionControls, kOptionStageSelect, kOptionTitle};
  int next = 0;
  for (int item : kOrder) {
    const bool shown = vibrator || item != kOptionVibration;
    rows.row[std::size_t(item)] = shown ? next++ : -1;
  }
  // From the title: the six settings and CONTROLS.
  constexpr int kTitleRows = 7;
  // From the title, STAGE SELECT and TITLE still get rows 7 and 8, but a count of 7 keeps itemAt
  // from finding them.
  rows.count = fromTitle ? kTitleRows : kOptionItems;
  if (!vibrator) --rows.count;
  if (bossRush && !fromTitle) {
    rows.row[kOptionStageSelect] = -1;
    // TITLE moves up into the gap: row 8 becomes 7 and the count 9 becomes 8.
    --rows.row[kOptionTitle];
    --rows.count;
  }
  return rows;
}

}  // namespace screens
