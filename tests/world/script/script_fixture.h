#pragma once
// A canvas that runs motion packs the test writes in the motion-script source language, on
// small maps the test draws with characters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/canvas_stage.h"
#include "world/my_canvas.h"

namespace world_test {

class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Assembles `source` and makes it the canvas's motion pack.
  void motions(const std::string& source);
  // A live object of `motion` at (x, y) in `slot`, on record 0.
  world::ObjectRecord& put(int slot, int motion, int x, int y);
  world::ObjectRecord& object(int slot) { return canvas->objects[slot]; }
  // A map drawn from the screen's top row (map row 4) down, from map column 0: '.' empty,
  // '#' solid, '=' ladder top, '^' spikes, 'B' block, 'g' gate 11. Tiles carry their
  // attribute as their number; rows above the screen are empty.
  void drawMap(const std::vector<std::string>& rows);
  // Runs the object's script `frames` times.
  void run(int slot, int frames = 1);
  // Holds (or lets go of) a key code, as the pad hand-over does.
  void press(int code);
  void release(int code);

  testing_support::CanvasStage stage;
  std::unique_ptr<MyCanvas> canvas;
};

}  // namespace world_test
