/*
 * Turns one frame's keys into at most one cursor move or choice, while the caller keeps the cursor
 * and the latch between frames.
 */
#include "screens/layout_chooser.h"

namespace screens {

LayoutCursor LayoutCursor::forLayout(int layout) {
  if (layout < 1 || layout > 6) layout = 1;
  // Layout 5 gives column 4 % 3 = 1 in row 1, which is cell 4.
  return layout >= 4 ? LayoutCursor{(layout - 1) % 3, 1} : LayoutCursor{layout - 1, 0};
}

ChooserAction chooserStep(LayoutCursor& cursor, int& keyLatch, const ChooserKeys& keys) {
  if (!keys.upOrDown && !keys.left && !keys.right && !keys.select && !keys.back) {
    keyLatch = 0;
    return ChooserAction::None;
  }
  // A key still held from an earlier frame does nothing until all of them are released.
  if (keyLatch != 0) return ChooserAction::None;
  keyLatch = 1;
  if (keys.upOrDown) {
    cursor.flipRow();
    return ChooserAction::Moved;
  }
  if (keys.left) {
    cursor.left();
    return ChooserAction::Moved;
  }
  if (keys.right) {
    cursor.right();
    return ChooserAction::Moved;
  }
  return keys.select ? ChooserAction::Confirm : ChooserAction::Cancel;
}

}  // namespace screens
