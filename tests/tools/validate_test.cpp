// The whole-pack validator: a minimal complete pack passes, and each kind of fault is
// reported with its file and reason.
#include "formats/validate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "formats/damage.h"
#include "formats/game_numbers.h"
#include "formats/map_source.h"
#include "formats/motion_source.h"
#include "formats/picture.h"
#include "formats/png_write.h"
#include "support/temp_dir.h"

namespace {

using formats::Bytes;
using testing_support::TempDir;

// Building the string from the iterator range keeps zero bytes, which the binary pack files put
// through it are full of.
std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// A palette picture, by default of two 16 x 16 tile cells.
Bytes indexedPNG(int entries, int width = 32, int height = 16) {
  // All entries share one colour because the checks look at how many entries there are. Every
  // pixel is 1, so `entries` must be at least 2 for the pixels to stay inside the palette.
  std::vector<formats::Rgba> palette(size_t(entries), formats::Rgba{10, 20, 30, 255});
  Bytes png;
  std::string error;
  std::vector<uint8_t> pixels(size_t(width * height), 1);
  EXPECT_TRUE(formats::writeIndexedPNG(png, width, height, pixels, palette, error)) << error;
  return png;
}

// Gives every motion the validator requires a one-record body, then motion 300 with exactly two
// records, flags and move. The fault cases lean on that count: a branch to 300:5 is reported
// against "which has 2". `extra` goes last, so it must open with its own motion line.
std::string motionSource(const std::string& extra) {
  std::string s;
  for (int m : formats::requiredMotions())
    s += "motion " + std::to_string(m) + "\n  move img=3 frames=1\n";
  return s + "motion 300\n  flags class=10\n  move img=3 frames=1\n" + extra;
}

// Builds one map block for all the numbers in `numbers`, which may be single maps and ranges, as
// in "0-43 46-195". The grid is 20 rows of 18 cells: rows 0 to 15 are '.', rows 16 to 19 are '#'.
// `extra` holds whole lines ending in a newline, because "grid" follows directly.
std::string mapSource(const std::string& numbers, const std::string& tileset,
                      const std::string& extra) {
  std::string s = "map " + numbers + "\ntileset " + tileset + "\n" + extra + "grid\n";
  // append returns the string itself, so the newline lands after the 18 cells of the same row.
  for (int r = 0; r < 20; ++r) s.append(18, r >= 16 ? '#' : '.') += '\n';
  return s + "end\n";
}

std::string plainMapSource(const std::string& numbers, const std::string& extra) {
  return mapSource(numbers, "t", extra);
}

// The default tiles text in PackFixture::maps declares only `t`, so a test using this source must
// declare `mine` through `moreTiles`.
std::string mineMap(const std::string& numbers, const std::string& extra) {
  return mapSource(numbers, "mine", extra);
}

// Writes a whole valid pack into its own temporary folder on construction. A test then spoils one
// thing by removing a file, overwriting it through put or dir.write, or calling motions or maps
// again, and reads the outcome from problems. Everything the test leaves alone stays valid, so a
// reported problem comes from the change it made.
class PackFixture {
 public:
  TempDir dir;

  PackFixture() {
    // Entries 0 to 17 are needed because some pictures have entries recoloured in play; with only
    // two, png/2.png is refused over entry 2. The default 32 x 16 size gives each picture tiles 0
    // and 1, the two that the map source uses.
    for (int n = 0; n <= formats::kHighestPicture; ++n)
      put("png/" + std::to_string(n) + ".png", indexedPNG(18));
    for (const char* f :
         {"orvela_logo.png", "title.png", "pad/tex/vantor_1_bg.png", "font/labels.png"})
      put(f, indexedPNG(2));
    put("pad/vantor_ui.ssbp", {1, 2, 3});
    put("sound/se.ckb", {1});
    for (int n = 0; n <= formats::kHighestMusic; ++n)
      put("sound/" + std::to_string(n) + ".cks", {1});
    // Writes exactly the number of lines needed, so the text file passes with none to spare.
    std::string lines;
    for (int i = 0; i < formats::kTextLinesNeeded; ++i) lines += "L\r\n";
    dir.write("txt/t.txt", lines);
    // Ninety rows make 89 the last usable damage class, and the fault case with class 90 is the
    // first one past the end.
    put("bin/damage.bin", formats::writeDamageTable(std::vector<formats::DamageRow>(90)));
    std::string achievements;
    for (int i = 0; i < 20; ++i) achievements += "a" + std::to_string(i) + " Name\n";
    dir.write("cfg/achievements.txt", achievements);
    motions("");
    // One map source covers every number from 0 to the highest, since a pack holding fewer maps is
    // itself a fault.
    maps(plainMapSource("0-" + std::to_string(formats::kHighestMap), ""), "");
  }

  void put(const std::string& name, const Bytes& bytes) { dir.write(name, text(bytes)); }

  // Replaces the whole motion file with the base motions plus `extra`, so a second call does not
  // add to the first. ASSERT_TRUE needs a function returning void and leaves only this function:
  // if the source does not assemble, the file already on disk stays and the calling test runs on.
  void motions(const std::string& extra) {
    formats::MotionPack pack;
    std::vector<std::string> errors;
    ASSERT_TRUE(formats::assembleMotions({{"m.vms", motionSource(extra)}}, pack, errors))
        << errors[0];
    put("bin/allscript.d", formats::writeMotionPack(pack));
  }

  // `tweak` changes the compiled maps, for faults the compiler itself refuses to write.
  void maps(const std::string& source, const std::string& placements, int count = 200,
            const std::function<void(formats::MapBuild&)>& tweak = nullptr,
            const std::string& moreTiles = "") {
    // Compiles one source into three files, the map pack, the attributes and the placements, and
    // rewrites them together so that they agree with each other.
    formats::MapBuild b;
    std::vector<std::string> errors;
    formats::MapBuildOptions options;
    // Sets how many placement records are written, not how many the source places: with 50 and no
    // place line at all, the validator still counts 50 records.
    options.placementCount = count;
    ASSERT_TRUE(formats::compileMaps({{"t.tiles",
                                       "tileset t\nblock 0\npicture 6\n"
                                       "tile . 0 empty\ntile # 1 solid\n" +
                                           moreTiles}},
                                     {{"t.map", source + placements}}, options, b, errors))
        << errors[0];
    // Runs between compiling and writing, so the changed value reaches the files without passing
    // the compiler's own checks.
    if (tweak) tweak(b);
    put("map/map.pac", formats::writeMapPack(b.maps));
    put("bin/all.mhd", b.attributes);
    put("bin/haichi.d", formats::writePlacements(b.placements));
  }

  // Drops validatePack's return value, as the tests judge the list of problems; the minimal pack
  // test looks at the return value too.
  std::vector<std::string> problems() {
    std::vector<std::string> p;
    formats::validatePack(dir.path(), p);
    return p;
  }
};

TEST(ValidatePack, AMinimalCompletePackPasses) {
  PackFixture pack;
  std::vector<std::string> problems = pack.problems();
  // The streamed message is evaluated only when the expectation fails, so problems[0] is not read
  // from an empty list.
  EXPECT_TRUE(problems.empty()) << problems[0];
  std::size_t checked = 0;
  EXPECT_TRUE(formats::validatePack(pack.dir.path(), problems, &checked));
  EXPECT_EQ(checked, formats::packFiles().size()) << "every file the game reads, once";
  EXPECT_TRUE(formats::missingPackFiles(pack.dir.path()).empty());
}

// The files are removed in the opposite order to the expected list, which shows that the result
// follows the pack's order and not the order of removal.
TEST(ValidatePack, MissingFilesAreNamedInTheGamesOrder) {
  PackFixture pack;
  std::filesystem::remove(pack.dir.file("sound/7.cks"));
  std::filesystem::remove(pack.dir.file("png/3.png"));
  EXPECT_EQ(formats::missingPackFiles(pack.dir.path()),
            (std::vector<std::string>{"png/3.png", "sound/7.cks"}));
  // For a folder that does not exist, the answer is the complete file list and not an error.
  EXPECT_EQ(formats::missingPackFiles(pack.dir.file("nowhere")), formats::packFiles());
}

struct Fault {
  const char* name;
  std::function<void(PackFixture&)> apply;
  const char* expected;  // a line starting with the file and holding this reason
};

// Each fault gets a pack of its own, and one of the reported lines must contain the expected text.
// Other lines may appear beside it, since one broken file can upset several checks.
TEST(ValidatePack, ReportsOneLinePerFaultWithFileAndReason) {
  // Some of the lambdas below hold this string by reference, so they may run only while this test
  // body is active, as the loop at its end does.
  const std::string allMaps = "0-" + std::to_string(formats::kHighestMap);
  const Fault faults[] = {
      {"missing picture", [](PackFixture& p) { std::filesystem::remove(p.dir.file("png/17.png")); },
       "png/17.png: missing"},
      {"undecodable picture", [](PackFixture& p) { p.dir.write("png/5.png", "not a png"); },
       "png/5.png: not a readable PNG"},
      {"colour picture",
       [](PackFixture& p) {
         Bytes png;
         std::string e;
         formats::writeRGBAPNG(png, 1, 1, {1, 2, 3, 255}, e);
         p.put("png/3.png", png);
       },
       "png/3.png: not a palette picture"},
      {"recoloured entry missing", [](PackFixture& p) { p.put("png/2.png", indexedPNG(2)); },
       "png/2.png: palette entry 2 is recoloured"},
      {"text too short", [](PackFixture& p) { p.dir.write("txt/t.txt", "A\r\nB\r\n"); },
       "txt/t.txt: 2 lines"},
      {"damage without rows",
       [](PackFixture& p) {
         p.put("bin/damage.bin", {0, 0, 0, 0, 5});
       },
       "bin/damage.bin: no whole damage row"},
      {"attributes cut short", [](PackFixture& p) { p.put("bin/all.mhd", Bytes(300, 0)); },
       "bin/all.mhd: 300 bytes"},
      {"motion pack cut short", [](PackFixture& p) { p.put("bin/allscript.d", Bytes(100, 0)); },
       "bin/allscript.d: motion pack is 100 bytes"},
      {"branch to an empty motion",
       [](PackFixture& p) { p.motions("motion 400\n  goto to=401:0\n"); },
       "bin/allscript.d: motion 400 record 0 (goto) to names motion 401"},
      {"branch past a motion's end",
       [](PackFixture& p) { p.motions("motion 400\n  goto to=300:5\n"); },
       "names record 5 of motion 300, which has 2"},
      {"reaction to an empty motion",
       [](PackFixture& p) { p.motions("motion 400\n  react 24=999\n"); },
       "(react) 24 names motion 999"},
      {"missing image slot",
       [](PackFixture& p) { p.motions("motion 400\n  move img=60 frames=1\n"); },
       "draws from image slot 60, but png/60.png is missing"},
      {"frame outside its picture",
       [](PackFixture& p) { p.motions("motion 400\n  move img=3 src=20,0 size=16,16\n"); },
       "draws 16x16 at 20,0 of png/3.png, which is 32x16"},
      {"tile outside its picture",
       [&](PackFixture& p) {
         // Tile 2 would be a third 16 x 16 cell, but a 32 x 16 picture has only cells 0 and 1.
         p.maps(plainMapSource(allMaps, ""), "", 200,
                [](formats::MapBuild& b) { b.maps[5].cells[40] = 2; });
       },
       "map/map.pac: map 5 shows tile 2, but png/6.png holds tiles 0..1"},
      {"sound out of range", [](PackFixture& p) { p.motions("motion 400\n  sound id=26\n"); },
       "plays sound 26"},
      {"damage class past the table",
       [](PackFixture& p) { p.motions("motion 400\n  flags class=90\n"); },
       "sets damage class 90, but bin/damage.bin has 90 rows"},
      {"script variable past the table",
       [](PackFixture& p) { p.motions("motion 400\n  var v=500 op=set n=1\n"); },
       "names script variable 500"},
      {"object field past the record",
       [](PackFixture& p) { p.motions("motion 400\n  getfield var=1 field=48\n"); },
       "names object field 48"},
      {"too few maps", [](PackFixture& p) { p.maps(plainMapSource("0-20", ""), ""); },
       "map/map.pac: 21 maps; the program asks for maps up to 195"},
      {"exit out of the pack",
       [&](PackFixture& p) {
         // An exit is stored as the map number plus one, so 231 is reported as map 230, beyond the
         // highest map, 195.
         p.maps(plainMapSource(allMaps, ""), "", 200,
                [](formats::MapBuild& b) { b.maps[0].exits[formats::kExitRight] = 231; });
       },
       "leads to map 230, which is not in the pack"},
      {"placement of an empty motion",
       [&](PackFixture& p) { p.maps(plainMapSource(allMaps, "place motion=999 at=8,16\n"), ""); },
       "bin/haichi.d: placement 1 on map 0 starts motion 999"},
      {"placement list too short",
       [&](PackFixture& p) { p.maps(plainMapSource(allMaps, ""), "", 50); },
       "bin/haichi.d: 50 records"},
      {"missing music", [](PackFixture& p) { std::filesystem::remove(p.dir.file("sound/7.cks")); },
       "sound/7.cks: missing"},
      {"achievement list cut short",
       [](PackFixture& p) { p.dir.write("cfg/achievements.txt", "a0 Name\n"); },
       "cfg/achievements.txt: "},
      {"missing pad animation",
       [](PackFixture& p) { std::filesystem::remove(p.dir.file("pad/vantor_ui.ssbp")); },
       "pad/vantor_ui.ssbp: missing"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    PackFixture pack;
    f.apply(pack);
    std::vector<std::string> problems = pack.problems();
    // An empty list ends the whole test here, before the message below could read problems[0].
    ASSERT_FALSE(problems.empty());
    bool found = false;
    // A plain substring search, so an expected text may leave out the file name, as several above
    // do.
    for (const std::string& p : problems) found = found || p.find(f.expected) != std::string::npos;
    EXPECT_TRUE(found) << problems[0];
  }
}

// In play image slot 6 holds the tile picture of the map a stage starts on: stage 3 starts
// on map 44, which here takes its tiles from a 64 x 32 picture 9 while picture 6 is 32 x 16.
// A motion placed in the stage (through a branch, on a map its exits reach) is checked
// against picture 9; a motion no stage places, against picture 6.
struct StageFrame {
  const char* name;
  const char* frame;     // the move record's image and frame
  bool placed;           // whether the stage's second map places the motion
  const char* expected;  // the problem's reason, "" for none
};

TEST(ValidatePack, FramesFromSlotSixAreCheckedAgainstThePictureTheStageLoads) {
  // Leaves out maps 44 and 45, which get their own sources below, so that each map number is
  // defined once.
  const std::string rest = "0-43 46-" + std::to_string(formats::kHighestMap);
  // The edge rows are sums against the 64-pixel width: 48 + 16 = 64 still fits, 49 + 16 = 65 does
  // not. Unplaced, 16 + 16 = 32 just fits picture 6, and 32 + 16 = 48 is too wide.
  const StageFrame rows[] = {
      {"inside the stage's picture, outside picture 6", "img=6 src=32,16 size=16,16", true, ""},
      {"at the stage picture's edge", "img=6 src=48,16 size=16,16", true, ""},
      {"one past the stage picture's edge", "img=6 src=49,16 size=16,16", true,
       "draws 16x16 at 49,16 of png/9.png (image slot 6 in play), which is 64x32"},
      {"slots 7 to 13 draw from slot 6 too", "img=9 src=49,16 size=16,16", true,
       "of png/9.png (image slot 6 in play), which is 64x32"},
      {"inside picture 6, not placed", "img=6 src=16,0 size=16,16", false, ""},
      {"outside picture 6, not placed", "img=6 src=32,16 size=16,16", false,
       "draws 16x16 at 32,16 of png/6.png, which is 32x16"},
  };
  for (const StageFrame& row : rows) {
    SCOPED_TRACE(row.name);
    PackFixture pack;
    pack.put("png/9.png", indexedPNG(18, 64, 32));
    // The frame sits in motion 401 while the map places motion 400, so the check has to follow the
    // branch to link the frame with the stage.
    pack.motions("motion 400\n  goto to=401:0\nmotion 401\n  move " + std::string(row.frame) +
                 " frames=1\n");
    const std::string place = row.placed ? "place motion=400 at=8,16\n" : "";
    // The motion is placed on map 45, which the stage reaches only through the right exit of its
    // first map, 44. The variant line gives both maps picture 9.
    pack.maps(plainMapSource(rest, "") + mineMap("44", "exits right=45\n") + mineMap("45", place),
              "", 200, nullptr, "variant mine 1 9 44-45\n");
    std::vector<std::string> problems = pack.problems();
    // These rows accept no problem of any kind, while the rows below only look for their own
    // reason.
    if (row.expected[0] == '\0') {
      EXPECT_TRUE(problems.empty()) << problems[0];
      continue;
    }
    bool found = false;
    for (const std::string& p : problems)
      found = found || p.find(row.expected) != std::string::npos;
    EXPECT_TRUE(found) << (problems.empty() ? "no problem" : problems[0]);
  }
}

// A path that is no folder gives a single problem, instead of one for each file that cannot be
// found there.
TEST(ValidatePack, ANonFolderIsOneProblem) {
  std::vector<std::string> problems;
  EXPECT_FALSE(formats::validatePack("/nonexistent/vantor/pack", problems));
  EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
