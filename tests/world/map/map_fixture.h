#pragma once
// A game canvas with its three map layers and a tile picture of flat colours, on maps the
// tests build with the content tools' writers: what a layer shows can be read back pixel by
// pixel and compared with the map.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/texture.h"
#include "support/canvas_stage.h"
#include "world/my_canvas.h"

namespace world_test {

// Tile n of the fixture picture is one flat colour of its own.
std::uint32_t tileColour(int tile);

class MapCanvas : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Fills the data folder before the canvas is made.
  virtual void writeData() {}

  // Loads a map of `width` columns and 20 rows whose cell at (column, row) is cell(...).
  void loadMap(int width, const std::function<int(int column, int row)>& cell);
  // Draws what was drawn into the layers so far and reads layer k back.
  engine::Bitmap layer(int k);
  // The opaque colour of layer pixel (x, y), y down from the top as the game counts.
  static std::uint32_t at(const engine::Bitmap& b, int x, int y);
  // The tile the screen shows at world x in screen row `row` of layer k; "" when it is right.
  std::string misdrawn(const engine::Bitmap& b, int k, int worldX, int row);
  // Checks every visible column of every screen row of the three layers; "" when all match.
  std::string visibleMisdrawn(int rows = 15);

  testing_support::CanvasStage stage;
  std::unique_ptr<MyCanvas> canvas;
};

}  // namespace world_test
