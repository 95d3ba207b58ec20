#include "screens/canvas_fixture.h"

namespace screens_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST_F(CanvasTest, AFreshInstallWritesTheDefaultSave) {
  makeCanvas();
  const Bytes file = savedFile();
  ASSERT_EQ(file.size(), 150u);
  const Bytes head = {0, 0, 0x40, 0x21, 0, 0, 0, 0, 0, 0, 0, 2};
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 12), head);
  EXPECT_EQ(canvas->get(0), 0x4021);
  EXPECT_EQ(canvas->gameState, 500);
  EXPECT_EQ(canvas->startupFlag, 1);
  EXPECT_EQ(canvas->initDelay, 5);
}

TEST_F(CanvasTest, ASaveOfTheWrongSizeIsReplacedByTheDefaults) {
  for (std::size_t size : {1u, 149u, 151u}) {
    writeSave(Bytes(size, 0x7F));
    makeCanvas();
    const Bytes file = savedFile();
    ASSERT_EQ(file.size(), 150u) << size;
    EXPECT_EQ(canvas->get(16), 0x4021) << size;
    EXPECT_EQ(file[27], 3) << "volume level 3 at offset 24";
    canvas.reset();
  }
}

TEST_F(CanvasTest, AWholeSaveIsKeptAndItsPendingScoreEntered) {
  Bytes block(150, 0);
  block[3] = 0x05;      // file B progress
  block[15] = 200;      // pending score for records table 1
  block[36 + 3] = 100;  // place 1 holds 100
  block[80 + 3] = 2;    // pad layout 3
  writeSave(block);
  makeCanvas();
  EXPECT_EQ(canvas->get(0), 5);
  EXPECT_EQ(canvas->records[1], 200);
  EXPECT_EQ(canvas->records[2], 100);
  const Bytes file = savedFile();
  ASSERT_EQ(file.size(), 150u);
  EXPECT_EQ(file[15], 0) << "the pending score is cleared in the file";
  EXPECT_EQ(file[39], 200);
  EXPECT_EQ(canvas->virtualPad.padLayout, 3);
}

}  // namespace
}  // namespace screens_test
