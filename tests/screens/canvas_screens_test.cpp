/*
 * Tests single screens and drawing helpers without going through the boot. The screen tests set
 * the state fields themselves, then alternate a key event with Repaint(), which is when the canvas
 * acts on the key. The pattern tests call the helpers directly with a graphics context that notes
 * its draws, so positions and source cells can be compared as numbers.
 */
#include <tuple>

#include "screens/canvas_fixture.h"

namespace screens_test {
namespace {

class KeyConfig : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    makeCanvas();
    canvas->keyInput.reset(0);
    // Layout 5 is the one in force on entry, and the Repaint() below carries out that entry. Each
    // test therefore begins with the cursor in the lower row, column 1, and 5 is what back must
    // restore.
    canvas->virtualPad.updateGamePad(5);
    canvas->gameState = world::state::kKeyConfig;
    canvas->subState = 0;
    canvas->keyLatch = 0;
    canvas->Repaint();
  }
  // One press of `code`, seen by the chooser, then the release.
  void tap(int code) {
    // The release needs a Repaint() of its own: the chooser has to see a frame without keys before
    // it takes another press.
    press(code);
    canvas->Repaint();
    release(code);
    canvas->Repaint();
  }
};

TEST_F(KeyConfig, BackRestoresTheLayoutOfTheEntryAfterTheCursorMoved) {
  // Counting cells from 0, layout 5 is cell 4; left goes to cell 3 and up to cell 0, which is
  // layout 1.
  tap(canvas->keyLeft);
  tap(canvas->keyUp);
  EXPECT_EQ(canvas->virtualPad.padLayout, 1) << "left from column 1, then the other row";
  press(canvas->keyBack);
  canvas->Repaint();
  EXPECT_EQ(canvas->virtualPad.padLayout, 5);
  EXPECT_EQ(canvas->gameState, world::state::kOptions);
  EXPECT_EQ(canvas->prevState, world::state::kKeyConfig);
  EXPECT_EQ(canvas->get(world::save::kPadLayout), 0) << "back stores nothing";
}

TEST_F(KeyConfig, OkStoresTheChosenLayoutInTheSave) {
  // From cell 4, right goes to cell 5 and then wraps to cell 3. That is layout 4, stored in the
  // save as 3.
  tap(canvas->keyRight);
  tap(canvas->keyRight);
  EXPECT_EQ(canvas->virtualPad.padLayout, 4) << "right wraps from column 2 to 0";
  press(canvas->keySelect);
  canvas->Repaint();
  EXPECT_EQ(canvas->gameState, world::state::kOptions);
  EXPECT_EQ(canvas->virtualPad.padLayout, 4);
  EXPECT_EQ(canvas->get(world::save::kPadLayout), 3);
  const std::vector<std::uint8_t> file = savedFile();
  ASSERT_EQ(file.size(), 150u);
  EXPECT_EQ(file[world::save::kPadLayout + 3], 3);
}

TEST_F(CanvasTest, TheRecordsScreenShowsItsMapAndReturnsOnOk) {
  makeCanvas();
  canvas->keyInput.reset(0);
  canvas->gameState = world::state::kRecords;
  canvas->subState = 0;
  canvas->optionsReturnState = world::state::kTitle;
  // Opening the screen puts its own map 196 and scroll 0 in place; these two saved values are what
  // leaving it must bring back.
  canvas->savedMapNo = 12;
  canvas->savedScrollX = 96;
  canvas->keyLatch = 1;
  press(canvas->keySelect);  // still held from the screen before
  canvas->Repaint();
  EXPECT_EQ(canvas->mapNo, 196);
  EXPECT_EQ(canvas->scrollX, 0);
  EXPECT_EQ(canvas->subState, 1);
  EXPECT_EQ(canvas->gameState, world::state::kRecords) << "a key held on entry does not act";
  // The release has to be seen by a Repaint() before the second press counts as a new one.
  release(canvas->keySelect);
  canvas->Repaint();
  press(canvas->keySelect);
  canvas->Repaint();
  EXPECT_EQ(canvas->gameState, world::state::kTitle);
  EXPECT_EQ(canvas->prevState, world::state::kRecords);
  EXPECT_EQ(canvas->mapNo, 12);
  EXPECT_EQ(canvas->scrollX, 96);
  EXPECT_EQ(canvas->subState, 0);
  EXPECT_EQ(canvas->keyInput.suspendFrames, 3);
}

// A context that keeps the image draws instead of making them.
class RecordingGraphics : public GraphicsBrew {
 public:
  // There is no real context behind the recorder; the two overrides below note the call and do not
  // pass it on to the base.
  RecordingGraphics() : GraphicsBrew(nullptr) {}
  using Draw = std::tuple<int, int, int, int, int, int>;  // x, y, w, h, sx, sy
  void drawImage(const vantor::Image&, int x, int y, int w, int h, int sx, int sy, int) override {
    draws.emplace_back(x, y, w, h, sx, sy);
  }
  // Sprite sets are counted without their contents, which is enough to tell a flipped draw from a
  // plain one.
  void drawSpriteSet(const vantor::SpriteSet&) override { ++spriteSets; }
  std::vector<Draw> draws;
  int spriteSets = 0;
};

class Patterns : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    makeCanvas();
    for (int slot : {1, 3, 4}) canvas->images[slot] = vantor::Image::createImage(256, 256, 0);
    // The leading space makes A cell 1 of the first set. A also ends the second set, so that one
    // letter can be found in both.
    canvas->textLines[0] = " ABC";
    canvas->textLines[1] = "xyzA";
  }
  RecordingGraphics g;
};

TEST_F(Patterns, GpTakesTheCellOfItsSheetAndSkipsCellsOffTheScreen) {
  // Slot 1 has 32 cells to a row: cell 27 is at 27 * 8 = 216 in the first row, and cell 40 is
  // column 8 of the second, at 64,8. Slot 3 has ten to a row, so its cell 10 starts the second row
  // at 0,16.
  canvas->GP(g, 1, 8, 8, 10, 20, 27);
  canvas->GP(g, 1, 8, 8, 10, 20, 40);
  canvas->GP(g, 3, 16, 16, 0, 0, 10);
  // The cells at x 257 and y 241 are skipped. The one at x -7 is drawn, because its last column
  // still shows.
  canvas->GP(g, 1, 8, 8, 257, 0, 1);
  canvas->GP(g, 1, 8, 8, 0, 241, 1);
  canvas->GP(g, 1, 8, 8, -7, 0, 1);
  using D = RecordingGraphics::Draw;
  EXPECT_EQ(g.draws, (std::vector<D>{D{10, 20, 8, 8, 216, 0}, D{10, 20, 8, 8, 64, 8},
                                     D{0, 0, 16, 16, 0, 16}, D{-7, 0, 8, 8, 8, 0}}));
}

TEST_F(Patterns, LayerCellsAreHalvedAndNotDrawnFlipped) {
  // Position, size and source are all halved, rounding down: 21 becomes 10, -3 becomes -2, and the
  // source 64,8 becomes 32,4.
  canvas->GrPtn2(g, 1, 8, 8, 21, -3, 40);
  using D = RecordingGraphics::Draw;
  EXPECT_EQ(g.draws, (std::vector<D>{D{10, -2, 4, 4, 32, 4}}));
  // With a flip set, GP and GrPtn3 draw through a sprite set and GrPtn2 draws nothing, so the list
  // keeps its single entry and the counter reaches 2.
  canvas->drawFlip = 6;
  canvas->GrPtn2(g, 1, 8, 8, 20, 20, 1);
  canvas->GP(g, 1, 8, 8, 20, 20, 1);
  canvas->GrPtn3(g, 1, 20, 20, 0, 0, 8, 8);
  EXPECT_EQ(g.draws.size(), 1u);
  EXPECT_EQ(g.spriteSets, 2);
}

TEST_F(Patterns, CentredTextStartsByItsLengthAndUsesOnlyTheFirstSet) {
  canvas->XCString(g, 50, vantor::String("ABC"));
  ASSERT_EQ(g.draws.size(), 3u);
  // Three letters of 8 are 24 wide, and (240 - 24) / 2 = 108; the third letter starts 16 further
  // on, at 124.
  EXPECT_EQ(std::get<0>(g.draws[0]), 108);
  EXPECT_EQ(std::get<0>(g.draws[2]), 124);
  EXPECT_EQ(std::get<4>(g.draws[0]), 8) << "A is cell 1 of the first set";
  g.draws.clear();
  canvas->XCString(g, 16, 50, vantor::String("A"));
  EXPECT_EQ(g.draws.size(), 2u) << "A is in both sets, so it is drawn twice";
  g.draws.clear();
  canvas->XCString2(g, 50, vantor::String("ABC"));
  ASSERT_EQ(g.draws.size(), 3u);
  EXPECT_EQ(std::get<0>(g.draws[0]), 116 >> 1);
}

TEST_F(Patterns, TheFrameHighlightFollowsTheCursorBlink) {
  canvas->cursorBlink = 0;
  canvas->Waku(g, 16, 24, 1);
  EXPECT_TRUE(g.draws.empty());
  canvas->cursorBlink = 1;
  canvas->Waku(g, 16, 24, 1);
  EXPECT_EQ(g.draws.size(), 6u);
  g.draws.clear();
  // The blink is still 1 here, so the last argument alone makes the difference between 6 and 12
  // draws. The last piece lies 48 right of and 48 below the given corner.
  canvas->Waku(g, 16, 24, 0);
  ASSERT_EQ(g.draws.size(), 12u);
  EXPECT_EQ(std::get<0>(g.draws.back()), 64);
  EXPECT_EQ(std::get<1>(g.draws.back()), 72);
}

TEST_F(Patterns, ASlotOutsideTheTableDrawsNothingAndIsReported) {
  // Each of the two calls names a slot that is refused, one above the table and one below it, and
  // each adds one report.
  canvas->GP(g, 56, 8, 8, 0, 0, 1);
  canvas->GrPtn3(g, -1, 0, 0, 0, 0, 8, 8);
  EXPECT_TRUE(g.draws.empty());
  EXPECT_EQ(world::checked::count(), 2);
}

}  // namespace
}  // namespace screens_test
