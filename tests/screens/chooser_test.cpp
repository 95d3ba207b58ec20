/*
 * Checks the layout cursor, the chooser's key handling and the record text on their own, without a
 * canvas. The six layouts lie in two rows of three, so layout n is cell n - 1. chooserStep()
 * changes the cursor and the latch it is given: an accepted move sets the latch, and no further
 * key acts until a step without keys clears it.
 */
#include <gtest/gtest.h>

#include "screens/layout_chooser.h"
#include "screens/record_text.h"

namespace {

using screens::ChooserAction;
using screens::ChooserKeys;
using screens::LayoutCursor;

// The flags are given by position: first up, then left, right, select and back.
constexpr ChooserKeys kNone{false, false, false, false, false};
constexpr ChooserKeys kUp{true, false, false, false, false};
constexpr ChooserKeys kLeft{false, true, false, false, false};
constexpr ChooserKeys kRight{false, false, true, false, false};
constexpr ChooserKeys kSelect{false, false, false, true, false};
constexpr ChooserKeys kBack{false, false, false, false, true};

TEST(LayoutChooser, CursorStartsOnTheLayoutsCell) {
  for (int layout = 1; layout <= 6; ++layout)
    EXPECT_EQ(LayoutCursor::forLayout(layout).cell(), layout - 1) << layout;
  // A layout outside 1..6 starts on the first cell: the rows just outside the range.
  for (int layout : {0, 7, -1, 99}) EXPECT_EQ(LayoutCursor::forLayout(layout).cell(), 0) << layout;
}

TEST(LayoutChooser, MovesWrapWithinTheRowAndUpDownSwitchRows) {
  struct Case {
    int layout;
    ChooserKeys key;
    int cell;
  };
  // Layout 1 is cell 0, so left wraps to cell 2, and layout 6 is cell 5, so right wraps to cell 3.
  // Up moves by a whole row either way: from cell 1 to 4, and from cell 4 to 1.
  const Case cases[] = {
      {1, kLeft, 2}, {4, kLeft, 5}, {3, kRight, 0}, {6, kRight, 3},
      {2, kUp, 4},   {5, kUp, 1},   {2, kRight, 2}, {5, kLeft, 3},
  };
  for (const Case& c : cases) {
    LayoutCursor cursor = LayoutCursor::forLayout(c.layout);
    // Each case needs a fresh latch, or the move of the case before would block its key.
    int latch = 0;
    EXPECT_EQ(screens::chooserStep(cursor, latch, c.key), ChooserAction::Moved);
    EXPECT_EQ(cursor.cell(), c.cell) << "from layout " << c.layout;
    EXPECT_EQ(latch, 1);
  }
}

TEST(LayoutChooser, OnePressMakesOneMoveAndBackCancels) {
  LayoutCursor cursor = LayoutCursor::forLayout(5);
  int latch = 0;
  EXPECT_EQ(screens::chooserStep(cursor, latch, kLeft), ChooserAction::Moved);
  EXPECT_EQ(screens::chooserStep(cursor, latch, kLeft), ChooserAction::None);
  EXPECT_EQ(cursor.cell(), 3) << "a held key acts once";
  EXPECT_EQ(screens::chooserStep(cursor, latch, kNone), ChooserAction::None);
  EXPECT_EQ(latch, 0);
  // The left press took the cursor from cell 4 to 3, so up now lands on cell 0, where the cancel
  // must leave it.
  EXPECT_EQ(screens::chooserStep(cursor, latch, kUp), ChooserAction::Moved);
  EXPECT_EQ(screens::chooserStep(cursor, latch, kNone), ChooserAction::None);
  EXPECT_EQ(screens::chooserStep(cursor, latch, kBack), ChooserAction::Cancel);
  EXPECT_EQ(cursor.cell(), 0) << "cancelling leaves the cursor; the screen restores the layout";
  // Cleared by hand so that select counts as a new press, whatever the cancel left in the latch.
  latch = 0;
  EXPECT_EQ(screens::chooserStep(cursor, latch, kSelect), ChooserAction::Confirm);
  // With both held, the move is taken first.
  latch = 0;
  // This is up and select together.
  EXPECT_EQ(screens::chooserStep(cursor, latch, {true, false, false, true, false}),
            ChooserAction::Moved);
}

TEST(RecordsScreen, PlacesShowDashesOrAtMost999) {
  struct Case {
    int value;
    const char* text;
  };
  // 999 and 1000 sit on either side of the cap and give the same text; 0 stands for an empty
  // place.
  const Case cases[] = {{0, "--"}, {1234, "999"}, {999, "999"}, {57, "57"}, {1000, "999"}};
  for (const Case& c : cases) EXPECT_EQ(screens::recordText(c.value), c.text) << c.value;
}

}  // namespace
