#pragma once
// A game canvas on a headless view, reading its data from a folder the test fills and
// keeping its save in a folder of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/canvas_stage.h"
#include "support/temp_dir.h"
#include "world/my_canvas.h"
#include "world/state_codes.h"

namespace screens_test {

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void makeCanvas();
  // Writes a data file of the test's own.
  void writeData(const std::string& name, const std::vector<std::uint8_t>& bytes);
  void writeSave(const std::vector<std::uint8_t>& bytes);
  std::vector<std::uint8_t> savedFile() const;
  // Runs one canvas frame and drains what it made.
  void frame();
  // Presses (or releases) a key code through the key state, as the pad hand-over does.
  void press(int code);
  void release(int code);

  testing_support::CanvasStage stage;
  testing_support::TempDir& data = stage.data;
  testing_support::TempDir& save = stage.save;
  std::unique_ptr<MyCanvas> canvas;
};

}  // namespace screens_test
