// The canvas's save when the system refuses it. Root ignores file modes, so EACCES and a
// full disk come through the file fault hook.
#include <cerrno>
#include <filesystem>

#include "screens/canvas_fixture.h"

namespace screens_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::FileStep;
using engine::FileUtils;

// Fails `step` on the save file with `error` while it lives.
struct SaveFault {
  // The hook is shared by all file access, so it picks out the save by file name and returns 0, no
  // error, for everything else. It holds copies of step and error because it is called after the
  // constructor has returned.
  SaveFault(FileStep step, int error) {
    FileUtils::setFault([step, error](FileStep s, const std::string& path) {
      return s == step && std::filesystem::path(path).filename() == "scratchpad" ? error : 0;
    });
  }
  // Clearing the hook here also covers an ASSERT that leaves the test early. It removes whatever
  // hook is set, so two of these must not overlap.
  ~SaveFault() { FileUtils::setFault({}); }
};

// A save unlike the defaults, so a file written over by them would show: progress 0x57FF and
// volume 4, where a fresh block has volume 3.
Bytes playedBlock() {
  Bytes block(world::save::kBytes, 0);
  block[world::save::kProgressA + 2] = 0x57;
  block[world::save::kProgressA + 3] = 0xFF;
  block[world::save::kVolumeLevel + 3] = 4;
  return block;
}

TEST_F(CanvasTest, ASaveThatCannotBeReadIsPlayedWithoutAndNeverWrittenOver) {
  for (int error : {EACCES, EIO}) {
    writeSave(playedBlock());
    testing::internal::CaptureStderr();
    {
      // The fault ends with this block. The write further down meets no fault, so an unchanged
      // file shows that the canvas itself holds back.
      SaveFault fault(FileStep::Open, error);
      makeCanvas();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("scratchpad: cannot be read ("), std::string::npos) << err;
    EXPECT_EQ(canvas->get(world::save::kProgressA), world::save::kUnplayedProgress)
        << "the defaults for this run";
    // Had this been saved, the volume byte in the file would be 1 and not 4.
    canvas->set(world::save::kVolumeLevel, 1);
    canvas->scratchPad_Write();
    EXPECT_EQ(savedFile(), playedBlock()) << "errno " << error;
    EXPECT_GT(canvas->saveNoticeFrames, 0) << "the player is told nothing is saved";
    canvas.reset();
  }
}

TEST_F(CanvasTest, AFailedSaveIsShownOnceAndTheNextSaveTriesAgain) {
  writeSave(playedBlock());
  makeCanvas();
  testing::internal::CaptureStderr();
  {
    // Set only after the canvas has read its save, so that just the writes fail.
    SaveFault full(FileStep::Write, ENOSPC);
    canvas->set(world::save::kVolumeLevel, 1);
    canvas->scratchPad_Write();
    EXPECT_EQ(canvas->saveNoticeFrames, 45);
    // Put back to 0 by hand, so that a caption started by the second failure would be seen.
    canvas->saveNoticeFrames = 0;
    canvas->set(world::save::kVolumeLevel, 2);
    canvas->scratchPad_Write();
    EXPECT_EQ(canvas->saveNoticeFrames, 0) << "the caption shows for the first failure only";
  }
  const std::string err = testing::internal::GetCapturedStderr();
  // Two failed writes, one line.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(savedFile(), playedBlock()) << "the old save stays whole";
  // The fault is gone by now; 5 differs from both values that failed, so the byte can only come
  // from this save.
  canvas->set(world::save::kVolumeLevel, 5);
  canvas->scratchPad_Write();
  EXPECT_EQ(savedFile()[world::save::kVolumeLevel + 3], 5) << "saved at the next change";
}

TEST_F(CanvasTest, TheCaptionOfAFailedSaveWaitsOutTheLogoAndThenLasts) {
  {
    // No save exists yet, so making the canvas also writes a fresh block, and that write is the
    // one refused.
    SaveFault readOnly(FileStep::CreateTemporary, EROFS);
    testing::internal::CaptureStderr();
    makeCanvas();
    testing::internal::GetCapturedStderr();
  }
  ASSERT_EQ(canvas->saveNoticeFrames, 45) << "the fresh block's first save failed";
  canvas->gameState = world::state::kLogo;
  // Drawn during the logo, the notice does not use up any of its frames.
  canvas->DrawSaveNotice();
  EXPECT_EQ(canvas->saveNoticeFrames, 45);
  canvas->gameState = world::state::kTitle;
  // One draw outside the logo takes one frame: 45 to 44.
  canvas->DrawSaveNotice();
  EXPECT_EQ(canvas->saveNoticeFrames, 44);
}

TEST_F(CanvasTest, ASaveOfTheWrongSizeIsKeptBesideItBeforeTheDefaultsReplaceIt) {
  struct Row {
    std::size_t size;
    bool kept;
  };
  // An empty file holds nothing to keep; 150 bytes is a save.
  const Row rows[] = {{0, false}, {1, true}, {149, true}, {150, false}, {151, true}, {5000, true}};
  for (const Row& row : rows) {
    // A file kept from the row before would be counted as this row's.
    for (const auto& e : std::filesystem::directory_iterator(save.path()))
      std::filesystem::remove_all(e.path());
    const Bytes file(row.size, 0x2A);
    writeSave(file);
    testing::internal::CaptureStderr();
    makeCanvas();
    const std::string err = testing::internal::GetCapturedStderr();
    std::vector<std::string> aside;
    for (const auto& e : std::filesystem::directory_iterator(save.path())) {
      const std::string name = e.path().filename().string();
      if (name.rfind("scratchpad.bad-", 0) == 0) aside.push_back(name);
    }
    // Has to stop the test on a mismatch, because aside[0] is used below.
    ASSERT_EQ(aside.size(), row.kept ? 1u : 0u) << row.size;
    // Holds for each row: a save of 150 bytes stands, and the other sizes give way to a fresh one.
    ASSERT_EQ(savedFile().size(), 150u) << row.size;
    if (!row.kept) {
      EXPECT_EQ(err.find("scratchpad"), std::string::npos) << row.size << err;
    } else {
      // The kept copy must match byte for byte, down to the single byte of the second row.
      const std::string kept = testing_support::readText(save.file(aside[0]));
      EXPECT_EQ(Bytes(kept.begin(), kept.end()), file) << row.size;
      const std::string line = "vantor: " + save.file("scratchpad") + ": holds " +
                               std::to_string(row.size) + " bytes where a save holds 150; it is " +
                               "kept as " + aside[0] + ", and a fresh one takes its place\n";
      EXPECT_NE(err.find(line), std::string::npos) << err;
      EXPECT_EQ(canvas->get(world::save::kProgressA), world::save::kUnplayedProgress);
    }
    canvas.reset();
  }
}

}  // namespace
}  // namespace screens_test
