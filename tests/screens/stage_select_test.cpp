/*
 * Checks the stage select, first its plain functions (cursor moves on the grid, the highest
 * progress bit, the path dots of a fortress map) and then the whole screen on a canvas run frame
 * by frame. The screen tests set progressBits, selectMode and menuCursor, let enter() run the
 * frame that enters the screen, and then press keys. Entering puts the cursor on its starting
 * cell, so a test that wants another cell writes stageCursor after enter().
 */
#include "screens/stage_select.h"

#include <algorithm>
#include <array>

#include "screens/canvas_fixture.h"

namespace screens_test {
namespace {

struct GridMove {
  const char* name;
  int from, dx, dy, to;
};

TEST(StageSelectGrid, CursorMovesWrapWithinTheirRowOrColumn) {
  // Cells count row by row from 0 at the top left of a 3 x 3 grid, so a cell is row * 3 + column.
  // Cell 3 is row 1, column 0, and a step left wraps to column 2 of that row, 1 * 3 + 2 = 5.
  const GridMove moves[] = {
      {"left from the left column", 3, -1, 0, 5},   {"left inside the row", 5, -1, 0, 4},
      {"right from the right column", 2, 1, 0, 0},  {"right inside the row", 7, 1, 0, 8},
      {"down from the bottom row", 7, 0, 1, 1},     {"down inside the column", 4, 0, 1, 7},
      {"up from the top row", 1, 0, -1, 7},         {"up inside the column", 6, 0, -1, 3},
      {"up from the top-left corner", 0, 0, -1, 6}, {"right from the centre", 4, 1, 0, 5},
  };
  for (const GridMove& m : moves)
    EXPECT_EQ(screens::gridCursorMove(m.from, m.dx, m.dy), m.to) << m.name;
}

TEST(StageSelectGrid, TheHighestProgressBitLooksAtBits24DownTo1) {
  struct Row {
    std::uint32_t progress;
    int h;
  };
  // 0x4021 has bits 14, 5 and 0, so the answer is 14. Bit 0 and the bits from 25 up are passed
  // over, and a word with nothing in bits 24 to 1 gives 0.
  const Row rows[] = {{0x4021, 14},    {0, 0},         {1, 0},
                      {2, 1},          {1u << 24, 24}, {1u << 25, 0},
                      {0x57FF, 14},    {0x7D7FF, 18},  {0x4021 | 1u << 15, 15},
                      {0xFFFFFFFF, 24}};
  for (const Row& r : rows)
    EXPECT_EQ(screens::highestProgressBit(r.progress), r.h) << std::hex << r.progress;
}

TEST(StageSelectGrid, FortressPathsAreDrawnUpToTheMarkerAfterTheHighestBit) {
  struct Row {
    int mode, h, dots;
  };
  // The first map counts h from 14 to 17 and the second from 18 to 21, with more dots at each
  // step; an h outside its map's range gives the whole path, 47 or 43 dots.
  const Row rows[] = {
      {1, 14, 12}, {1, 15, 21}, {1, 16, 29}, {1, 17, 47}, {1, 13, 47}, {1, 18, 47},
      {2, 18, 12}, {2, 19, 26}, {2, 20, 36}, {2, 21, 43}, {2, 17, 43},
  };
  for (const Row& r : rows)
    EXPECT_EQ(screens::fortressDotsShown(r.mode, r.h), r.dots) << "mode " << r.mode << " h " << r.h;
}

class StageSelect : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    makeCanvas();
    canvas->keyInput.reset(0);
    canvas->gameState = world::state::kStageSelect;
    canvas->prevState = world::state::kTitle;
    canvas->subState = 0;
    canvas->selectMode = 0;
    canvas->menuCursor = 10;
    canvas->progressBits = world::save::kUnplayedProgress;
  }
  // Enters the screen and lets go of the keys its entry paused.
  void enter() {
    canvas->Repaint();
    canvas->keyInput.reset(0);
    canvas->keyLatch = 0;
  }
  // One press and release of `code`, past any pause of the key state an earlier key left.
  void tap(int code) {
    canvas->keyInput.reset(0);
    press(code);
    canvas->Repaint();
    release(code);
    // The second frame sees the key up, which lets the next tap count as a new press. When the
    // press changed the state, this frame already runs the new one.
    canvas->Repaint();
  }
};

TEST_F(StageSelect, TheGridOpensOnTheCentreAndBackGoesToTheTitle) {
  enter();
  EXPECT_EQ(canvas->stageCursor, 4);
  EXPECT_EQ(canvas->subState, 1);
  press(canvas->keyBack);
  canvas->Repaint();
  EXPECT_EQ(canvas->gameState, world::state::kTitle);
  EXPECT_EQ(canvas->prevState, world::state::kStageSelect);
  // Back is still held here, and the latch goes with it into the title so that one press does not
  // act on both screens.
  EXPECT_EQ(canvas->keyLatch, 1);
  EXPECT_EQ(canvas->menuCursor, 0);
}

TEST_F(StageSelect, AHeldKeyMovesTheCursorOnceUntilItIsReleased) {
  enter();
  press(canvas->bindLeft);
  for (int i = 0; i < 4; ++i) canvas->Repaint();
  EXPECT_EQ(canvas->stageCursor, 3);
  release(canvas->bindLeft);
  canvas->Repaint();
  tap(canvas->bindLeft);
  EXPECT_EQ(canvas->stageCursor, 5) << "left from the left column wraps to the right";
}

TEST_F(StageSelect, OkOnABossCellStartsItsIntroductionEvenWhenItIsBeaten) {
  canvas->progressBits |= 1u << 10;  // stage 0's boss beaten
  enter();
  canvas->stageCursor = 0;
  tap(canvas->keySelect);
  EXPECT_EQ(canvas->gameState, world::state::kBossIntro);
  EXPECT_EQ(canvas->prevState, world::state::kStageSelect);
  EXPECT_EQ(canvas->keyLatch, 1);
  EXPECT_EQ(canvas->stage, 0);
  EXPECT_EQ(canvas->weaponEnergy[1], 112);
  EXPECT_EQ(canvas->weaponEnergy[13], 112);
}

TEST_F(StageSelect, WithMenuCursorOneABeatenBossIsRefusedAndAnUnbeatenOneIsNot) {
  canvas->progressBits |= 1u << 10;
  canvas->menuCursor = 1;
  enter();
  canvas->stageCursor = 0;
  tap(canvas->keySelect);
  EXPECT_EQ(canvas->gameState, world::state::kStageSelect) << "stage 0 is beaten";
  canvas->stageCursor = 1;
  tap(canvas->keySelect);
  EXPECT_EQ(canvas->gameState, world::state::kBossIntro);
  EXPECT_EQ(canvas->stage, 1);
}

TEST_F(StageSelect, TheCentreOpensTheFortressMapsOnlyOnceTheirBossesAreBeaten) {
  struct Row {
    std::uint32_t progress;
    int mode;
  };
  // 0x57FF is bits 0 to 10, 12 and 14, and 0x7D7FF adds 15 to 18. Taking out bit 12 keeps the
  // grid, and taking out bit 18 leads to the first map instead of the second.
  const Row rows[] = {
      {0x57FF & ~(1u << 12), 0}, {0x57FF, 1}, {0x7D7FF & ~(1u << 18), 1}, {0x7D7FF, 2}};
  for (const Row& r : rows) {
    canvas->progressBits = r.progress;
    canvas->selectMode = 0;
    canvas->subState = 0;
    enter();
    canvas->keyInput.reset(0);
    press(canvas->keySelect);
    // One frame only, unlike tap(), so the checks see the mode and cursor just as the key press
    // left them.
    canvas->Repaint();
    release(canvas->keySelect);
    EXPECT_EQ(canvas->gameState, world::state::kStageSelect) << std::hex << r.progress;
    EXPECT_EQ(canvas->selectMode, r.mode) << std::hex << r.progress;
    EXPECT_EQ(canvas->stageCursor, r.mode == 0 ? 4 : 0);
  }
}

TEST_F(StageSelect, OnTheFirstFortressMapAtHighestBit14OnlyStage0CanBeChosen) {
  canvas->progressBits = 0x57FF;
  canvas->selectMode = 1;
  // Stands for the map in use before, to show that it is kept in savedMapNo when map 186 takes its
  // place.
  canvas->mapNo = 7;
  enter();
  EXPECT_EQ(canvas->mapNo, 186);
  EXPECT_EQ(canvas->savedMapNo, 7);
  for (int code : {canvas->bindUp, canvas->bindRight, canvas->bindDown, canvas->bindLeft}) {
    tap(code);
    EXPECT_EQ(canvas->stageCursor, 0) << "key " << code;
  }
  tap(canvas->keySelect);
  EXPECT_EQ(canvas->gameState, world::state::kBeamIn);
  EXPECT_EQ(canvas->prevState, world::state::kStageSelect);
  EXPECT_EQ(canvas->stage, 8);
  EXPECT_EQ(canvas->mapNo, 94);
}

TEST_F(StageSelect, TheFortressCursorRunsOverTheReachedStagesAndWraps) {
  canvas->progressBits = 0x57FF | 1u << 15 | 1u << 16;  // h = 16: stages 0..2 reached
  canvas->selectMode = 1;
  enter();
  const int expectedUp[] = {1, 2, 0, 1};
  for (int expected : expectedUp) {
    tap(canvas->bindUp);
    EXPECT_EQ(canvas->stageCursor, expected);
  }
  // Goes on from cursor 1, where the upward taps ended: 0, then round to 2, the last stage
  // reached.
  const int expectedDown[] = {0, 2, 1, 0};
  for (int expected : expectedDown) {
    tap(canvas->bindDown);
    EXPECT_EQ(canvas->stageCursor, expected) << "down skips the stages not reached";
  }
  canvas->keyInput.reset(0);
  press(canvas->keyBack);
  canvas->Repaint();
  EXPECT_EQ(canvas->selectMode, 0);
  EXPECT_EQ(canvas->gameState, world::state::kStageSelect);
  EXPECT_EQ(canvas->subState, 0) << "the grid enters again";
}

TEST_F(StageSelect, WithMenuCursorOneTheFurthestStageStartsByItself) {
  struct Row {
    const char* name;
    int mode;
    std::uint32_t progress;
    int volume;
    bool ok;
    int stage, map;
  };
  // The stage is 8 + (h - 14) on the first map and 12 + (h - 18) on the second: h = 16 gives 10
  // and h = 19 gives 13. A stage of -1 marks a row in which nothing may start.
  const Row rows[] = {
      {"first map, music over", 1, 0x57FF | 1u << 15 | 1u << 16, 3, false, 10, 114},
      {"second map, music over", 2, 0x7D7FF | 1u << 19, 3, false, 13, 145},
      {"sound off waits for OK", 2, 0x7D7FF, 0, false, -1, -1},
      {"sound off and OK", 2, 0x7D7FF, 0, true, 12, 134},
  };
  for (const Row& r : rows) {
    canvas->gameState = world::state::kStageSelect;
    canvas->subState = 0;
    canvas->stage = -1;
    canvas->menuCursor = 1;
    canvas->selectMode = r.mode;
    canvas->progressBits = r.progress;
    canvas->volumeLevel = r.volume;
    enter();
    if (r.ok) tap(canvas->keySelect);
    if (r.stage < 0) {
      EXPECT_EQ(canvas->gameState, world::state::kStageSelect) << r.name;
      continue;
    }
    EXPECT_EQ(canvas->gameState, world::state::kBeamIn) << r.name;
    EXPECT_EQ(canvas->stage, r.stage) << r.name;
    EXPECT_EQ(canvas->mapNo, r.map) << r.name;
  }
}

TEST_F(StageSelect, TheBossRushOrderIsAPermutationOfTheEightBossesForEverySeed) {
  for (std::uint32_t seed : {0u, 1u, 7u, 12345u, 0xFFFFFFFFu, 0x80000000u}) {
    canvas->randState = seed;
    canvas->setBossRushStageListMake();
    std::array<int, 8> order{};
    for (int i = 0; i < 8; ++i) order[i] = canvas->bossRushOrder[i];
    // Sorted, a permutation of 0..7 reads 0, 1 and so on up to 7, so a boss drawn twice or left
    // out shows as a wrong entry.
    std::sort(order.begin(), order.end());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(order[i], i) << "seed " << seed;
  }
}

}  // namespace
}  // namespace screens_test
