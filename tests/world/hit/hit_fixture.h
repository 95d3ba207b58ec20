#pragma once
// A canvas in play with a damage table and objects of the test's own, for the contact pass.
#include <gtest/gtest.h>

#include <memory>

#include "support/canvas_stage.h"
#include "world/hit/damage_table.h"
#include "world/my_canvas.h"
#include "world/state_codes.h"

namespace hit_test {

// An ordinary enemy's motion number.
inline constexpr int kEnemy = 300;

class HitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.open();
    writeData();
    canvas = std::make_unique<MyCanvas>();
    MyCanvas& c = *canvas;
    c.damageTable.assign(world::damage::kRowBytes * 100, 0);
    c.objectLimit = 300;
    c.gameState = world::state::kPlay;
    c.mapNo = 1;
    c.mapCells[0] = 1;
    c.scrollX = 0;
    c.gameFile = 0;
    c.facing = 1;
    player().x() = 100;
    player().y() = 100;
    player().energy() = 28;
  }
  void TearDown() override { stage.close(canvas); }
  // Files the canvas finds when it is made.
  virtual void writeData() {}

  world::ObjectRecord& obj(int i) { return canvas->objects[i]; }
  world::ObjectRecord& player() { return canvas->objects[0]; }

  void row(int damageClass, int byte, int value) {
    canvas->damageTable[static_cast<std::size_t>(damageClass * world::damage::kRowBytes + byte)] =
        static_cast<std::uint8_t>(value);
  }

  // An object of `motion` at (x, y) with a 16 x 16 box standing on that point.
  world::ObjectRecord& put(int slot, int motion, int x, int y, int damageClass = 0,
                           int energy = 0) {
    world::ObjectRecord& o = obj(slot);
    o.clear();
    o.motion() = motion;
    o.x() = x;
    o.y() = y;
    o.boxX() = -8;
    o.boxY() = -16;
    o.boxW() = 16;
    o.boxH() = 16;
    o.damageClass() = damageClass;
    o.energy() = energy;
    return o;
  }

  testing_support::CanvasStage stage;
  std::unique_ptr<MyCanvas> canvas;
};

}  // namespace hit_test
