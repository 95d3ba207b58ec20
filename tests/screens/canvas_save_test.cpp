/*
 * Checks what making a canvas does to the save file: a missing one is written, one of the wrong
 * length is replaced by the defaults, and a whole one is kept and brought up to date. No frame is
 * run, so everything checked here happens within makeCanvas().
 */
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
  EXPECT_EQ(canvas->get(world::save::kProgressB), world::save::kUnplayedProgress);
  EXPECT_EQ(canvas->gameState, world::state::kLogo);
  EXPECT_EQ(canvas->startupFlag, 1);
  EXPECT_EQ(canvas->initDelay, 5);
}

TEST_F(CanvasTest, ASaveOfTheWrongSizeIsReplacedByTheDefaults) {
  // The sizes include both neighbours of the right length, 150. The 0x7F filling makes any byte
  // kept from the old file stand out.
  for (std::size_t size : {1u, 149u, 151u}) {
    writeSave(Bytes(size, 0x7F));
    makeCanvas();
    const Bytes file = savedFile();
    ASSERT_EQ(file.size(), 150u) << size;
    EXPECT_EQ(canvas->get(world::save::kProgressA), world::save::kUnplayedProgress) << size;
    EXPECT_EQ(file[world::save::kVolumeLevel + 3], 3) << "volume level 3";
    canvas.reset();
  }
}

TEST_F(CanvasTest, AWholeSaveIsKeptAndItsPendingScoreEntered) {
  using namespace world::save;
  Bytes block(kBytes, 0);
  block[kProgressB + 3] = 0x05;
  block[kPendingScore + 3] = 200;
  // The pending 200 beats this 100, so the old record is pushed from place 1 to place 2.
  block[recordPlace(1) + 3] = 100;
  // The save holds the layout less one.
  block[kPadLayout + 3] = 2;  // pad layout 3
  writeSave(block);
  makeCanvas();
  EXPECT_EQ(canvas->get(world::save::kProgressB), 5);
  EXPECT_EQ(canvas->records[1], 200);
  EXPECT_EQ(canvas->records[2], 100);
  const Bytes file = savedFile();
  ASSERT_EQ(file.size(), 150u);
  EXPECT_EQ(file[kPendingScore + 3], 0) << "the pending score is cleared in the file";
  EXPECT_EQ(file[recordPlace(1) + 3], 200);
  EXPECT_EQ(canvas->virtualPad.padLayout, 3);
}

}  // namespace
}  // namespace screens_test
