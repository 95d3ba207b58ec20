// The map compiler against the byte layouts of the map pack, the attributes and placements.
#include "formats/map_source.h"

#include <gtest/gtest.h>

namespace {

// A tile line gives the grid character, the tile number and the attribute. Using block 1 rather
// than 0 shows that the attributes land in the right block, and the attr line covers tiles that
// have no character of their own.
const char* kTiles =
    "tileset plain\n"
    "block 1\n"
    "picture 6\n"
    "tile . 0 empty\n"
    "tile # 7 solid\n"
    "tile H 9 ladder\n"
    "attr 20-21 spikes\n";

// An 18 x 20 grid: row 16 is floor, one ladder cell, and a walker ('w') standing on the floor.
std::string grid(char objectCell = 'w') {
  std::string g;
  for (int row = 0; row < 20; ++row) {
    std::string r(18, '.');
    if (row >= 16) r = std::string(18, '#');
    if (row == 10) r[3] = 'H';
    // The object's letter takes the place of a tile character, so the map source has to say with
    // under= which tile lies there.
    if (row == 15) r[5] = objectCell;
    g += r + "\n";
  }
  return g;
}

// `extra` is spliced in between whole lines, so it must be empty or end in a newline. The object
// line turns the grid's 'w' into one placement, so each map made here uses up one placement number
// before `extra` adds more.
std::string mapSource(const std::string& numbers, const std::string& extra) {
  return "map " + numbers + "\ntileset plain\nheader0 9\nstart 300 224\n" + extra +
         "object w motion=300 under=. flags=0x80 slot=5\ngrid\n" + grid() + "end\n";
}

// `placements` is the length of the whole list, record 0 included, so a list of 200 has room for
// 199 objects.
bool build(const std::string& maps, formats::MapBuild& out, std::vector<std::string>& errors,
           int placements = 200) {
  formats::MapBuildOptions options;
  options.placementCount = placements;
  return formats::compileMaps({{"t.tiles", kTiles}}, {{"t.map", maps}}, options, out, errors);
}

TEST(MapSource, TinyPackMatchesTheLayoutByteForByte) {
  formats::MapBuild b;
  std::vector<std::string> errors;
  // The exits cover both ways of naming a map: a plain number is the map itself, a signed one
  // counts from the map it stands in, so left=-1 on map 1 means map 0.
  ASSERT_TRUE(
      build(mapSource("0", "exits right=1 left=+0\n") +
                mapSource("1", "exits left=-1 up=none\nplace motion=301 at=40,-16 index=7\n"),
            b, errors))
      << errors[0];
  formats::Bytes pack = formats::writeMapPack(b.maps);
  // The parts are the header, the cells, six exits and two 16-bit start coordinates: 5 + 360 + 6 +
  // 4 = 375 bytes, with a 4-byte length before them that does not count itself. Map 1's record
  // therefore starts at 379.
  const size_t cells = 18 * 20, length = 5 + cells + 6 + 4;
  ASSERT_EQ(pack.size(), 2 * (4 + length));
  for (size_t m = 0; m < 2; ++m) {
    SCOPED_TRACE(m);
    size_t at = m * (4 + length);
    EXPECT_EQ(formats::readBE32(pack, at), length);  // big-endian record length
    const uint8_t header[5] = {9, 6, 1, 18, 20};     // header0, picture, block, W, H
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(pack[at + 4 + i], header[i]);
    size_t c = at + 9;
    EXPECT_EQ(pack[c + 0], 0);            // row 0, column 0: air
    EXPECT_EQ(pack[c + 10 * 18 + 3], 9);  // the ladder
    EXPECT_EQ(pack[c + 15 * 18 + 5], 0);  // the walker's cell holds the tile under it
    EXPECT_EQ(pack[c + 16 * 18 + 0], 7);  // floor
    size_t exits = c + cells;
    // Exits are stored as target plus one, left at index 2 and right at index 3. Map 0 has left to
    // itself (1) and right to map 1 (2); map 1 has left to map 0 (1), and its up=none gives 0.
    const uint8_t expected[2][6] = {{0, 0, 1, 2, 0, 0}, {0, 0, 1, 0, 0, 0}};
    for (size_t e = 0; e < 6; ++e) EXPECT_EQ(pack[exits + e], expected[m][e]) << e;
    EXPECT_EQ(formats::readLE(pack, exits + 6, 2), 300u);  // start x, little-endian
    EXPECT_EQ(formats::readLE(pack, exits + 8, 2), 224u);
  }

  ASSERT_EQ(b.attributes.size(), 2u * 256);  // blocks 0 (unused, zero) and 1
  EXPECT_EQ(b.attributes[256 + 7], 1);
  EXPECT_EQ(b.attributes[256 + 9], 3);
  EXPECT_EQ(b.attributes[256 + 20], 4);
  EXPECT_EQ(b.attributes[256 + 21], 4);
  // Tile 22 is one past the range 20-21, which shows that the range ends where it says. Tile 7 is
  // solid in block 1 only.
  EXPECT_EQ(b.attributes[256 + 22], 0);
  EXPECT_EQ(b.attributes[7], 0);

  formats::Bytes list = formats::writePlacements(b.placements);
  // The list is a 4-byte count and then 10 bytes a record: map, x, y and motion in two bytes each,
  // flags and first slot in one each.
  ASSERT_EQ(list.size(), 4u + 200 * 10);
  EXPECT_EQ(formats::readLE(list, 0, 4), 200u);
  // Record 0 is never spawned and stays a filler; map 0's walker takes 1, map 1's takes 2,
  // and the pinned one sits at 7. Fillers name map -1, which is never entered.
  auto record = [&](size_t j) { return 4 + 10 * j; };
  EXPECT_EQ(formats::readLE(list, record(0), 2), 0xFFFFu);
  // Placements are measured from column 1, row 4 of the grid. The walker in column 5, row 15
  // stands at the middle of its cell and on its lower edge: x 72, y 192, which is the top of floor
  // row 16.
  const int walkerX = (5 - 1) * 16 + 8, walkerY = (15 - 4) * 16 + 16;
  for (size_t j : {size_t(1), size_t(2)}) {
    EXPECT_EQ(formats::readLE(list, record(j), 2), j - 1);
    EXPECT_EQ(formats::readLE(list, record(j) + 2, 2), uint32_t(walkerX));
    EXPECT_EQ(formats::readLE(list, record(j) + 4, 2), uint32_t(walkerY));
    EXPECT_EQ(formats::readLE(list, record(j) + 6, 2), 300u);
    EXPECT_EQ(list[record(j) + 8], 0x80);
    EXPECT_EQ(list[record(j) + 9], 5);
  }
  EXPECT_EQ(formats::readLE(list, record(7), 2), 1u);
  EXPECT_EQ(formats::readLE(list, record(7) + 4, 2), 0xFFF0u);  // y -16, signed
  EXPECT_EQ(formats::readLE(list, record(7) + 6, 2), 301u);
  EXPECT_EQ(list[record(7) + 9], 1);  // first slot defaults to 1
  EXPECT_EQ(formats::readLE(list, record(3), 2), 0xFFFFu);

  // Writing what was read back must give the same bytes, so the reader may not drop or change a
  // field that the writer stores.
  std::vector<formats::MapRecord> back;
  std::string error;
  ASSERT_TRUE(formats::readMapPack(pack, back, error)) << error;
  EXPECT_EQ(formats::writeMapPack(back), pack);
}

struct FaultCase {
  std::string maps;
  // Part of the expected message; it also names the case in a failure's trace.
  const char* what;
};

TEST(MapSource, ChecksWhatTheGameReliesOn) {
  // append returns the string itself, so the newline goes on the end of the row just added. 201
  // columns by 20 rows make 4020 cells.
  std::string wide = "map 0\ntileset plain\ngrid\n";
  for (int r = 0; r < 20; ++r) wide.append(201, '.') += '\n';
  wide += "end\n";
  std::string low = "map 0\ntileset plain\ngrid\n";
  for (int r = 0; r < 19; ++r) low.append(18, '.') += '\n';
  low += "end\n";
  // Five maps with a walker each need five numbers. The list of 5 passed for this case keeps
  // record 0 as a filler and so offers four, one too few.
  std::string many;
  for (int m = 0; m < 5; ++m) many += mapSource(std::to_string(m), "");
  // Row 0 starts four rows above the origin, at y -64, so -65 is the first line outside the map.
  // An 18-column map ends at x (18 - 1) * 16 = 272, well short of 400.
  const FaultCase cases[] = {
      {wide, "4020 cells; at most 4000"},
      {low, "19 rows high"},
      {mapSource("0", "exits right=4\n"), "names map 4, which is not defined"},
      {mapSource("0", "place motion=301 at=400,0\n"), "lies outside its map"},
      {mapSource("0", "place motion=301 at=8,-65\n"), "lies outside its map"},
      {mapSource("0", "") + mapSource("2", ""), "map 1 is not defined"},
      {mapSource("0", "") + mapSource("0", ""), "map 0 already defined at t.map:1"},
      {mapSource("0", "place motion=301 at=8,8 index=3\nplace motion=301 at=8,8 index=3\n"),
       "placement index 3 is taken twice"},
      {"map 0\ntileset plain\ngrid\n" + std::string(18, 'Q') + "\nend\n",
       "character 'Q' is in neither the legend"},
      {"map 0\ntileset stone\n", "no tile set named 'stone'"},
      {many, "more than 4 placements in all"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    formats::MapBuild b;
    std::vector<std::string> errors;
    EXPECT_FALSE(build(c.maps, b, errors, c.maps == many ? 5 : 200));
    bool found = false;
    // One faulty source may report several errors, so the expected one is looked for in the whole
    // list, not just in the first entry.
    for (const std::string& e : errors) found = found || e.find(c.what) != std::string::npos;
    EXPECT_TRUE(found) << (errors.empty() ? "no error" : errors[0]);
  }
}

// The map's shape at the edges of what the game can hold: at least 18 columns and 20 rows,
// at most 4000 cells.
TEST(MapSource, TheShapeLimitsHoldJustInsideAndFailJustOutside) {
  struct Shape {
    int width, height;
    const char* error;  // null when the map builds
  };
  // 200 x 20 is exactly 4000 cells. At 18 columns, 222 rows give 3996 and one more row gives 4014,
  // so the limit falls between them.
  const Shape shapes[] = {
      {18, 20, nullptr},       {17, 20, "17 columns wide"}, {18, 19, "19 rows high"},
      {200, 20, nullptr},      {201, 20, "4020 cells"},     {18, 222, nullptr},
      {18, 223, "4014 cells"},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(testing::Message() << s.width << " x " << s.height);
    std::string source = "map 0\ntileset plain\ngrid\n";
    for (int r = 0; r < s.height; ++r) source.append(std::size_t(s.width), '.') += '\n';
    source += "end\n";
    formats::MapBuild b;
    std::vector<std::string> errors;
    const bool built = build(source, b, errors);
    std::string all;
    for (const std::string& e : errors) all += e + "\n";
    if (s.error == nullptr) {
      EXPECT_TRUE(built) << all;
    } else {
      EXPECT_FALSE(built);
      EXPECT_NE(all.find(s.error), std::string::npos) << all;
    }
  }
}

// Each map file's placements take the numbers of its own block, so what one file's maps
// hold never moves another file's numbers; a file without a block takes the numbers no
// block holds.
bool buildFiles(const std::vector<std::pair<std::string, std::string>>& files,
                formats::MapBuild& out, std::vector<std::string>& errors, int placements = 30) {
  // Unlike build, this takes several named files, since blocks belong to a file and the errors
  // quote its name. The default list of 30 leaves the numbers 1 to 29 to give out.
  formats::MapBuildOptions options;
  options.placementCount = placements;
  std::vector<formats::SourceFile> maps;
  for (const auto& [name, text] : files) maps.push_back({name, text});
  return formats::compileMaps({{"t.tiles", kTiles}}, maps, options, out, errors);
}

// A placement's number is its index in the list. The result is in rising order, so it shows which
// numbers a map holds but not which object has which.
std::vector<int> numbersOfMap(const formats::MapBuild& b, int map) {
  std::vector<int> out;
  for (size_t i = 0; i < b.placements.size(); ++i)
    if (b.placements[i].map == map) out.push_back(int(i));
  return out;
}

TEST(MapSource, AFilesPlacementsKeepToItsBlock) {
  const std::string extra = "place motion=301 at=40,0\n";
  struct Variant {
    const char* name;
    std::string first;  // maps 0 and 1, with or without one more placement on map 0
  };
  // The two variants differ by one placement on map 0. That moves map 1 from number 2 to 3 inside
  // a.map's block, while maps 2 and 3 must keep their numbers.
  const Variant variants[] = {
      {"as drawn", "placements 1-3 20-21\n" + mapSource("0", "") + mapSource("1", "")},
      {"one more on map 0", "placements 1-3 20-21\n" + mapSource("0", extra) + mapSource("1", "")},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    formats::MapBuild b;
    std::vector<std::string> errors;
    ASSERT_TRUE(buildFiles({{"a.map", v.first},
                            {"b.map", "placements 10-12\n" + mapSource("2", extra)},
                            {"c.map", mapSource("3", "")}},
                           b, errors))
        << errors[0];
    EXPECT_EQ(numbersOfMap(b, 2), (std::vector<int>{10, 11}));
    // c.map has no block and gets 4, the first number outside the others' blocks. In the first
    // variant 3 is unused as well, but it belongs to a.map and is not lent out.
    EXPECT_EQ(numbersOfMap(b, 3), (std::vector<int>{4}));
    const bool more = v.first.find(extra) != std::string::npos;
    EXPECT_EQ(numbersOfMap(b, 0), more ? (std::vector<int>{1, 2}) : (std::vector<int>{1}));
    EXPECT_EQ(numbersOfMap(b, 1), more ? (std::vector<int>{3}) : (std::vector<int>{2}));
  }
  // A block runs on into its next range, and a pinned number in the file's own block is
  // stepped over.
  formats::MapBuild b;
  std::vector<std::string> errors;
  // The pin takes 2, so map 0's walker gets 1 and the first range is full. Map 1's two placements
  // then go to 20 and 21.
  ASSERT_TRUE(buildFiles(
      {{"a.map", "placements 1-2 20-21\n" + mapSource("0", "place motion=301 at=8,8 index=2\n") +
                     mapSource("1", extra)}},
      b, errors))
      << errors[0];
  EXPECT_EQ(numbersOfMap(b, 0), (std::vector<int>{1, 2}));
  EXPECT_EQ(numbersOfMap(b, 1), (std::vector<int>{20, 21}));
}

TEST(MapSource, BlocksThatCannotHoldTheirPlacementsFail) {
  // Three maps with a walker each, so three numbers are needed.
  const std::string three = mapSource("0", "") + mapSource("1", "") + mapSource("2", "");
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;
    const char* error;  // null when the maps build
  };
  // The count in the message leaves pinned placements out: with block 1-3 and a pin on 3, three
  // walkers are left for the two numbers 1 and 2. Block 1-29 just fits a list of 30, whose last
  // number is 29. Blocks 1-5 and 5-8 clash over the single number 5, and another file may not pin
  // a number inside a block either.
  const Case cases[] = {
      {{{"a.map", "placements 1-3\n" + three}}, nullptr},
      {{{"a.map", "placements 1-2\n" + three}}, "a.map has 3 placements; its numbers hold 2"},
      {{{"a.map", "placements 1-3\n" + mapSource("0", "place motion=301 at=8,8 index=3\n") +
                      mapSource("1", "") + mapSource("2", "")}},
       "a.map has 3 placements; its numbers hold 2"},
      {{{"a.map", "placements 1-29\n" + mapSource("0", "")}}, nullptr},
      {{{"a.map", "placements 1-30\n" + mapSource("0", "")}}, "run beyond the list of 30"},
      {{{"a.map", "placements 1-5\n" + mapSource("0", "")},
        {"b.map", "placements 5-8\n" + mapSource("1", "")}},
       "placements 5-8 overlap 1-5 of a.map"},
      {{{"a.map", "placements 1-5\n" + mapSource("0", "")},
        {"b.map", mapSource("1", "place motion=301 at=8,8 index=5\n")}},
       "placement index 5 lies in the placements of a.map"},
      {{{"a.map", mapSource("0", "") + "placements 1-5\n"}}, "before its first 'map' line"},
      {{{"a.map", "placements 0-5\n" + mapSource("0", "")}}, "placement number 0 is outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error ? c.error : "builds");
    formats::MapBuild b;
    std::vector<std::string> errors;
    const bool built = buildFiles(c.files, b, errors);
    std::string all;
    for (const std::string& e : errors) all += e + "\n";
    if (c.error == nullptr) {
      EXPECT_TRUE(built) << all;
    } else {
      EXPECT_FALSE(built);
      EXPECT_NE(all.find(c.error), std::string::npos) << all;
    }
  }
}

TEST(MapSource, RequiredMapsMustAllExist) {
  formats::MapBuild b;
  std::vector<std::string> errors;
  formats::MapBuildOptions options;
  // The highest map number that must exist. Map 0 alone builds when this is left at its default,
  // as the shape test shows, so the single error here comes from this setting.
  options.requiredTop = 1;
  EXPECT_FALSE(formats::compileMaps({{"t.tiles", kTiles}}, {{"t.map", mapSource("0", "")}}, options,
                                    b, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("map 1 is not defined"), std::string::npos);
}

TEST(MapSource, MapPackReaderRejectsARecordRunningPastTheEnd) {
  // The first four bytes announce a record of 256 bytes, big-endian, but only the five header
  // bytes follow. The reader has to check the length against what is left before it takes the
  // cells.
  formats::Bytes bytes = {0, 0, 1, 0, 0, 6, 0, 18, 20};
  std::vector<formats::MapRecord> maps;
  std::string error;
  EXPECT_FALSE(formats::readMapPack(bytes, maps, error));
  EXPECT_NE(error.find("runs past the end"), std::string::npos) << error;
}

}  // namespace
