#pragma once
// The pad layout chooser's cursor: six layouts as 3 columns by 2 rows, cell = column +
// 3 x row, layout = cell + 1.
namespace screens {

struct LayoutCursor {
  int column = 0;
  int row = 0;

  // The cell of `layout` (a layout outside 1..6 shows as layout 1).
  static LayoutCursor forLayout(int layout);
  int cell() const { return column + 3 * row; }
  void flipRow() { row = 1 - row; }
  void left() { column = column == 0 ? 2 : column - 1; }
  void right() { column = column == 2 ? 0 : column + 1; }
};

// One frame's keys of the chooser, acting only while the latch is open; returns what the
// keys asked for and closes the latch when one acted.
enum class ChooserAction { None, Moved, Confirm, Cancel };
struct ChooserKeys {
  bool upOrDown, left, right, select, back;
};
ChooserAction chooserStep(LayoutCursor& cursor, int& keyLatch, const ChooserKeys& keys);

}  // namespace screens
