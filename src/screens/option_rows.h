#pragma once
// The options screen's rows: which row each of its nine items takes, and how many rows
// the cursor runs over. CONTROLS (the controls card) follows KEY CONFIG; the play menu
// adds STAGE SELECT and TITLE; a device without a vibrator has no VIBRATION row; the boss
// rush has no STAGE SELECT.
#include <array>
#include <cstdint>

namespace screens {

enum OptionItem : int {
  kOptionSound,
  kOptionVibration,
  kOptionAutoCharge,
  kOptionAttack,
  kOptionSpeed,
  kOptionKeyConfig,
  kOptionStageSelect,
  kOptionTitle,
  kOptionControls,
  kOptionItems
};

struct OptionRows {
  std::array<std::int32_t, kOptionItems> row{};  // -1: not shown
  int count = 0;
  // The item on `row` among the first `count` rows, or -1.
  int itemAt(int cursorRow) const;
};

OptionRows buildOptionRows(bool vibrator, bool fromTitle, bool bossRush);

}  // namespace screens
