/*
 * Checks how map tiles animate: GetAnimParts adds the layer number to a tile within the stage's
 * animated range, and the phase picks which layer is shown. AdvanceAnimPhase steps through the
 * stage's four entries of mapAnimTable, and ShownMapLayer gives the layer for the current phase.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/map/map_fixture.h"

namespace world_test {
namespace {

using MapAnim = MapCanvas;

TEST_F(MapAnim, AnimatedRangesAtTheirBounds) {
  struct Range {
    int stage, first, last;  // last 255: "and above"
  };
  // Both ends belong to the range. On stage 5, layer 2 turns tile 75 into 77 and 140 into 142, but
  // leaves 74 and 141 alone. The result may pass a byte: 255 becomes 257.
  const Range ranges[] = {
      {0, 122, 255}, {1, 154, 255}, {3, 113, 255}, {4, 93, 255},  {5, 75, 140},  {7, 92, 145},
      {8, 124, 151}, {9, 47, 76},   {10, 96, 158}, {13, 69, 255}, {14, 56, 255}, {15, 118, 255},
  };
  // The highest map number that still animates.
  canvas->mapNo = 182;
  for (const Range& r : ranges) {
    canvas->stage = r.stage;
    SCOPED_TRACE(testing::Message() << "stage " << r.stage);
    EXPECT_EQ(canvas->GetAnimParts(2, r.first - 1), r.first - 1);
    EXPECT_EQ(canvas->GetAnimParts(0, r.first), r.first);
    EXPECT_EQ(canvas->GetAnimParts(1, r.first), r.first + 1);
    EXPECT_EQ(canvas->GetAnimParts(2, r.first), r.first + 2);
    EXPECT_EQ(canvas->GetAnimParts(2, r.last), r.last + 2);
    if (r.last < 255) {
      EXPECT_EQ(canvas->GetAnimParts(2, r.last + 1), r.last + 1);
    }
  }
  for (int s : {2, 6, 11, 12, 16, 38, -1}) {
    canvas->stage = s;
    for (int tile : {0, 100, 200, 255}) EXPECT_EQ(canvas->GetAnimParts(2, tile), tile) << s;
  }
  canvas->stage = 9;
  canvas->mapNo = 183;
  EXPECT_EQ(canvas->GetAnimParts(2, 50), 50) << "nothing animates from map 183 on";
}

TEST_F(MapAnim, TheLayerCycleFollowsTheStagesRowOfTheTable) {
  struct Case {
    int row[4];
    std::vector<int> layers;  // shown after each of the first frames
  };
  // The phase advances before the layer is read, so a list starts with the row's second entry. A 9
  // sends the cycle back to the start: 0, 1, 2, 9 shows 1, 2, 0 and repeats.
  const Case cases[] = {
      {{0, 1, 2, 9}, {1, 2, 0, 1, 2, 0}}, {{0, 1, 2, 1}, {1, 2, 1, 0, 1, 2, 1, 0}},
      {{0, 0, 0, 0}, {0, 0, 0, 0, 0}},    {{0, 0, 1, 1}, {0, 1, 1, 0, 0}},
      {{0, 9, 2, 2}, {0, 0, 0}},
  };
  canvas->stage = 6;
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) canvas->mapAnimTable[6 * 4 + i] = c.row[i];
    canvas->animPhase = 0;
    std::vector<int> shown;
    for (std::size_t f = 0; f < c.layers.size(); ++f) {
      canvas->AdvanceAnimPhase();
      shown.push_back(canvas->ShownMapLayer());
    }
    EXPECT_EQ(shown, c.layers) << c.row[0] << c.row[1] << c.row[2] << c.row[3];
  }
}

TEST_F(MapAnim, StagesPastTheTableAndWildPhasesShowTheFirstLayer) {
  world::checked::resetForTest();
  // The first stage without a row in the table.
  canvas->stage = 38;
  for (int f = 0; f < 5; ++f) {
    canvas->AdvanceAnimPhase();
    EXPECT_EQ(canvas->ShownMapLayer(), 0);
  }
  canvas->stage = 0;
  canvas->animPhase = 77;  // a script variable: a motion script may write anything
  EXPECT_EQ(canvas->ShownMapLayer(), 0);
  canvas->AdvanceAnimPhase();
  EXPECT_EQ(canvas->animPhase, 0);
  // Phases outside the row, high or negative, go back to 0 without a report from the checked
  // arrays.
  canvas->animPhase = -3;
  canvas->AdvanceAnimPhase();
  EXPECT_EQ(canvas->animPhase, 0);
  EXPECT_EQ(world::checked::count(), 0) << world::checked::firstReport();
}

}  // namespace
}  // namespace world_test
