#pragma once
// A canvas in play on a small map the test draws in characters, with the keys held by hand
// and the player's share of each play frame run directly.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "support/canvas_stage.h"
#include "world/my_canvas.h"
#include "world/state_codes.h"

namespace world_test {

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The visible rows of the map, top first (map row 4 on); rows 0..3 are left empty.
  //   '.' empty   '#' solid   'T' ladder top   'H' ladder   '^' spikes   '=' block
  //   '~' stage 12 water   '%' stage 12 water floor (solid)
  void drawMap(std::initializer_list<const char*> rows);
  // An empty room, `width` columns wide, on a floor of `floor` tiles at world y = 160 (map
  // row 14).
  void flatRoom(char floor = '#', int width = 20);
  // Redraws map row `row` (4 is the screen's top row).
  void setRow(int row, const char* line);
  void hold(int code);
  void letGo(int code);
  void letGoAll();
  // The player's share of one play frame: the frame's input reset and latches, then the
  // player's steps.
  void step();
  // Runs frames and gives the y change of each.
  std::string fallSteps(int frames);

  world::ObjectRecord& player() { return canvas->objects[0]; }
  // Puts the player standing at (x, y), settled on the floor.
  void stand(int x, int y);

  testing_support::CanvasStage stage;
  std::unique_ptr<MyCanvas> canvas;
  MyCanvas* c = nullptr;
};

}  // namespace world_test
