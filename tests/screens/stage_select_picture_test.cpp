// The stage select drawn from the colour-block fixture pack (screens/picture_pack.h): the
// boss grid with two bosses beaten and the cursor moved, and the first fortress map with its
// path drawn as far as the stages reached. Each 240 x 240 game screen is compared with its
// picture in tests/screens/expected.
//
// To draw the expected pictures again after a deliberate change of the drawing, run
//   VANTOR_WRITE_EXPECTED=1 build/bin/test_screens --gtest_filter='StageSelectPicture*'
// and look at them before committing them.
#include "screens/picture_pack.h"

namespace screens_test {
namespace {

std::vector<std::string> stageSelectText() {
  std::vector<std::string> lines(240);
  lines[0] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  lines[33] = "SELECT";
  const char* names[] = {"RING", "SEEKER", "GUARD", "ORB", "FLASH", "STORM", "TIMER", "SCRAP"};
  for (int i = 0; i < 8; ++i) lines[std::size_t(170 + i)] = names[i];
  lines[178] = "CORE";
  return lines;
}

class StageSelectPicture : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    writeCellPack(stageSelectText());
    writeData("png/4.png", cellSheet(256, 256, 16, 16));
    writeData("png/41.png", cellSheet(256, 256, 8, 8));
    bootToTitle();
    canvas->prevState = world::state::kTitle;
    canvas->gameState = world::state::kStageSelect;
    canvas->subState = 0;
    canvas->keyLatch = 0;
    canvas->menuCursor = 10;
    canvas->keyInput.reset(0);
  }
};

TEST_F(StageSelectPicture, TheGridWithTwoBossesBeatenAndTheCursorMoved) {
  canvas->progressBits = world::save::kUnplayedProgress | 1u << 10 | 1u << 12;
  canvas->selectMode = 0;
  frame();
  canvas->keyInput.reset(0);
  press(canvas->bindLeft);
  frame();
  release(canvas->bindLeft);
  frame();
  ASSERT_EQ(canvas->stageCursor, 3);
  // The blink flips at the end of a frame: 0 now means this frame drew the cursor.
  ASSERT_EQ(canvas->cursorBlink, 0);
  expectScreen("stage_select_grid.png");
}

TEST_F(StageSelectPicture, TheFirstFortressMapAtHighestBit15) {
  canvas->progressBits = 0x57FF | 1u << 15;
  canvas->selectMode = 1;
  frame();
  frame();
  ASSERT_EQ(canvas->mapNo, 186);
  ASSERT_EQ(canvas->stageCursor, 0);
  ASSERT_EQ(canvas->cursorBlink, 0) << "the frame drew the cursor mark";
  expectScreen("fortress_map_h15.png");
}

}  // namespace
}  // namespace screens_test
