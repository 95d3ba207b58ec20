#include <gtest/gtest.h>

#include "hit_fixture.h"

namespace {

using hit_test::HitTest;

struct BoxCase {
  const char* what;
  int left, top, w, h;  // the object's box in world pixels (the object stands at 0, 0)
  bool sliding;
  bool touches;
};

// The player stands at (100, 100): its box is x 102..114, y 76..100 (84..100 sliding).
TEST_F(HitTest, PlayerBoxEdges) {
  const BoxCase cases[] = {
      {"overlapping", 100, 80, 10, 10, false, true},
      {"left edge on the player's right", 114, 80, 5, 10, false, true},
      {"left edge one past", 115, 80, 5, 10, false, false},
      {"right edge on the player's left", 90, 80, 12, 10, false, true},
      {"right edge one short", 90, 80, 11, 10, false, false},
      {"top one above the feet", 100, 99, 10, 10, false, true},
      {"top at the feet", 100, 100, 10, 10, false, false},
      {"bottom at the head", 100, 60, 10, 16, false, true},
      {"bottom one above the head", 100, 60, 10, 15, false, false},
      {"bottom at the sliding head", 100, 60, 10, 24, true, true},
      {"bottom above the sliding head", 100, 60, 10, 23, true, false},
      {"same box while standing", 100, 60, 10, 23, false, true},
  };
  for (const BoxCase& k : cases) {
    world::ObjectRecord& o = put(1, 300, 0, 0);
    o.boxX() = k.left;
    o.boxY() = k.top;
    o.boxW() = k.w;
    o.boxH() = k.h;
    canvas->sliding = k.sliding ? 6 : 0;
    EXPECT_EQ(canvas->ChkHit(0, 1), k.touches) << k.what;
  }
}

TEST_F(HitTest, AnAllZeroBoxTouchesNothing) {
  player().x() = -5;
  player().y() = 10;  // the point (0, 0) lies inside the player's box
  world::ObjectRecord& o = put(1, 300, 0, 0);
  o.boxX() = o.boxY() = o.boxW() = o.boxH() = 0;
  EXPECT_FALSE(canvas->ChkHit(0, 1));
  put(2, 20, 0, 0);
  EXPECT_FALSE(canvas->ChkHit(2, 1));
  o.boxW() = 1;  // a box of one pixel at the same place does touch
  EXPECT_TRUE(canvas->ChkHit(0, 1));
  EXPECT_TRUE(canvas->ChkHit(2, 1));
}

struct PairCase {
  const char* what;
  int ax, ay, bx, by;  // where object a and object b stand
  bool touches;
};

// Both carry the 16 x 16 box standing on their point: x - 8 .. x + 8, y - 16 .. y.
TEST_F(HitTest, ObjectBoxEdgesAreInclusive) {
  const PairCase cases[] = {
      {"same place", 50, 50, 50, 50, true},
      {"edges meet on the right", 50, 50, 66, 50, true},
      {"one pixel apart on the right", 50, 50, 67, 50, false},
      {"edges meet on the left", 50, 50, 34, 50, true},
      {"one pixel apart on the left", 50, 50, 33, 50, false},
      {"edges meet below", 50, 50, 50, 66, true},
      {"one pixel apart below", 50, 50, 50, 67, false},
      {"edges meet above", 50, 50, 50, 34, true},
      {"one pixel apart above", 50, 50, 50, 33, false},
  };
  for (const PairCase& k : cases) {
    put(1, 20, k.ax, k.ay);
    put(2, 300, k.bx, k.by);
    EXPECT_EQ(canvas->ChkHit(1, 2), k.touches) << k.what;
  }
}

TEST_F(HitTest, AThinShotAndAFlatTargetNeverTouch) {
  // a vertical line through a horizontal one: a has no width and b no height
  world::ObjectRecord& a = put(1, 20, 50, 50);
  a.boxX() = 0;
  a.boxY() = -10;
  a.boxW() = 0;
  a.boxH() = 20;
  world::ObjectRecord& b = put(2, 300, 50, 45);
  b.boxX() = -10;
  b.boxY() = 0;
  b.boxW() = 20;
  b.boxH() = 0;
  EXPECT_FALSE(canvas->ChkHit(1, 2));
  EXPECT_TRUE(canvas->ChkHit(2, 1)) << "the rule looks at a's width and b's height only";
}

}  // namespace
