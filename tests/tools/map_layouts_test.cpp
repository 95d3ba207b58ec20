// Rooms that share a layout: the attribute grid decides, not the tiles, and boss rooms and
// maps outside the stage ranges are left out.
#include "formats/map_layouts.h"

#include <gtest/gtest.h>

namespace {

// Attribute block 0 reads tile 1 as solid and tile 2 as solid too; block 1 reads tile 2 as
// a ladder, so the same cells in block 1 are another layout.
formats::Bytes attributes() {
  formats::Bytes a(2 * formats::kAttrBlockSize, 0);
  a[1] = 1;
  a[2] = 1;
  a[formats::kAttrBlockSize + 1] = 1;
  a[formats::kAttrBlockSize + 2] = 3;
  return a;
}

formats::MapRecord room(uint8_t floorTile, int width = 18, uint8_t block = 0) {
  formats::MapRecord r;
  r.width = width;
  r.height = 20;
  r.attrBlock = block;
  r.cells.assign(size_t(width) * 20, 0);
  for (int x = 0; x < width; ++x) r.cells[size_t(16 * width + x)] = floorTile;
  return r;
}

struct LayoutCase {
  const char* what;
  formats::MapRecord other;  // map 2, beside map 1 = room(1)
  bool shared;
  bool sameTiles;
};

TEST(MapLayouts, TheAttributeGridDecides) {
  formats::MapRecord boss = room(1);
  boss.cells[0] = 0xF0;
  formats::MapRecord pit = room(1);
  pit.cells[16 * 18 + 5] = 0;
  const LayoutCase cases[] = {
      {"the same cells", room(1), true, true},
      {"other tiles, the same attributes", room(2), true, false},
      {"the same cells read through another block", room(2, 18, 1), false, false},
      {"one cell of the floor open", pit, false, false},
      {"wider", room(1, 19), false, false},
      {"a boss room", boss, false, false},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<formats::MapRecord> maps = {room(1), room(1), c.other};
    std::vector<formats::SharedLayout> found =
        formats::sharedLayouts(maps, attributes(), formats::MapRange{1, 93});
    ASSERT_EQ(found.size(), c.shared ? 1u : 0u);
    if (!c.shared) continue;
    EXPECT_EQ(found[0].maps, (std::vector<int>{1, 2}));
    EXPECT_EQ(found[0].sameTiles, c.sameTiles);
  }
}

TEST(MapLayouts, EachRangeIsItsOwnAndItsEndsCount) {
  // Maps 0..184 all one room: map 0 and 183, 184 lie outside both ranges, and 93 and 94
  // are compared only within their own.
  std::vector<formats::MapRecord> maps(185, room(1));
  std::vector<std::vector<int>> groups;
  for (const formats::MapRange& range : formats::layoutRanges())
    for (const formats::SharedLayout& s : formats::sharedLayouts(maps, attributes(), range))
      groups.push_back(s.maps);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].front(), 1);
  EXPECT_EQ(groups[0].back(), 93);
  EXPECT_EQ(groups[0].size(), 93u);
  EXPECT_EQ(groups[1].front(), 94);
  EXPECT_EQ(groups[1].back(), 182);
  EXPECT_EQ(groups[1].size(), 89u);
}

TEST(MapLayouts, AFindingNamesItsMapsAndShape) {
  EXPECT_EQ(formats::describe({{53, 63, 85}, 44, 20, false}),
            "maps 53, 63 and 85 share one layout (44 x 20)");
  EXPECT_EQ(formats::describe({{19, 28}, 56, 20, true}),
            "maps 19 and 28 share one layout (56 x 20), tiles and all");
}

}  // namespace
