// The attract demo on a crafted pack: a lead object that sends three enemies over a small
// map (a walker that turns at a wall and leaves the screen, one that turns at the edge of a
// ledge, one that falls to the ground) and moves the demo through its four maps. The
// objects of every frame are compared with tests/screens/expected/crafted_demo.txt.
//
// To write the expected summary again after a deliberate change of the object rules, run
//   VANTOR_WRITE_EXPECTED=1 build/bin/test_screens --gtest_filter='*CraftedDemo*'
// and read the difference before committing it.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "formats/map_pack.h"
#include "formats/map_source.h"
#include "formats/motion_pack.h"
#include "formats/motion_source.h"
#include "screens/canvas_fixture.h"

namespace screens_test {
namespace {

const std::string kExpected =
    std::string(VANTOR_SOURCE_DIR) + "/tests/screens/expected/crafted_demo.txt";

constexpr const char* kTiles = R"(tileset demo
block 0
picture 6
maps 0-194
tile . 1 empty
tile # 4 solid
)";

// A ledge at y 96 over columns 3..8, a wall at x 208..223 and the ground at y 192.
constexpr const char* kFirstMap = R"(map 191
tileset auto
start 48 224
grid
..................
..................
..................
..................
..................
..................
..................
..................
..................
..................
...######.........
..................
..................
..............#...
..............#...
..............#...
##################
##################
##################
##################
end
)";

// The later demo maps, and every map below them: open ground.
constexpr const char* kLaterMaps = R"(map 0-190 192 193 194
tileset auto
start 48 224
grid
..................
..................
..................
..................
..................
..................
..................
..................
..................
..................
..................
..................
..................
..................
..................
..................
##################
##################
##################
##################
end
)";

constexpr const char* kMotions = R"(
const PROGRESS = 117

motion 0
  move frames=1

motion 3021 LEAD
  var v=PROGRESS op=set n=1
  spawn motion=WALK_R:0 at=-60,64
  spawn motion=LEDGE_R:0 at=-48,-32
  spawn motion=FALLER:0 at=42,-88
  move frames=120
  var v=PROGRESS op=set n=2
  move frames=12
  var v=PROGRESS op=set n=3
  move frames=12
  var v=PROGRESS op=set n=4
  move frames=12
  var v=PROGRESS op=set n=6
hold:
  move frames=100
  goto to=:hold

motion 400 WALK_R
  flags f0=2,1
  setfield obj=0 field=33 value=3
  box at=-8,-16 size=16,16
  react 27=WALK_L
  speed vx=3 collide gravity
walk:
  move img=3 size=16,16 frames=100
  goto to=:walk

motion 401 WALK_L
  flags f0=2,1
  box at=-8,-16 size=16,16
  speed vx=-3 collide gravity
walk:
  move img=3 size=16,16 frames=100 fliph
  goto to=:walk

motion 402 LEDGE_R
  setfield obj=0 field=33 value=3
  box at=-8,-16 size=16,16
  react 29=LEDGE_L
  speed vx=2 collide gravity
walk:
  move img=3 size=16,16 frames=100
  goto to=:walk

motion 403 LEDGE_L
  box at=-8,-16 size=16,16
  react 29=LEDGE_R
  speed vx=-2 collide gravity
walk:
  move img=3 size=16,16 frames=100 fliph
  goto to=:walk

motion 404 FALLER
  box at=-8,-16 size=16,16
  react 30=LANDED
  speed collide gravity
fall:
  move img=3 size=16,16 frames=100
  goto to=:fall

motion 405 LANDED
  speed
rest:
  move img=3 size=16,16 frames=100
  goto to=:rest
)";

// One line per live object, with the frame, the map and the demo's progress.
std::string summary(int frame, MyCanvas& c) {
  std::ostringstream out;
  for (int i = 1; i < world::kObjectSlots; ++i) {
    world::ObjectRecord& o = c.objects[i];
    if (!o.alive()) continue;
    out << frame << " map " << c.mapNo << " progress " << c.scriptVars[117] << " | slot " << i
        << " motion " << o.motion() << ":" << o.step() << " at " << o.x() << "," << o.y()
        << " speed " << o.vx() << "," << o.vy() << " energy " << o.energy() << " flags "
        << o.flags() << " counter " << o.counter() << "\n";
  }
  return out.str();
}

class CraftedDemo : public CanvasTest {
 protected:
  void writePack() {
    formats::MotionPack pack;
    std::vector<std::string> errors;
    ASSERT_TRUE(formats::assembleMotions({{"demo.vms", kMotions}}, pack, errors))
        << (errors.empty() ? "" : errors[0]);
    formats::MapBuild maps;
    formats::MapBuildOptions options;
    ASSERT_TRUE(formats::compileMaps({{"demo.tiles", kTiles}},
                                     {{"demo.map", std::string(kFirstMap) + kLaterMaps}}, options,
                                     maps, errors))
        << (errors.empty() ? "" : errors[0]);
    writeData("map/map.pac", formats::writeMapPack(maps.maps));
    writeData("bin/all.mhd", maps.attributes);
    writeData("bin/haichi.d", formats::writePlacements(maps.placements));
    writeData("bin/allscript.d", formats::writeMotionPack(pack));
  }
};

TEST_F(CraftedDemo, ObjectsMatchTheExpectedSummaryFrameForFrame) {
  writePack();
  makeCanvas();
  int guard = 0;
  while (!(canvas->gameState == world::state::kTitle &&
           canvas->subState > world::state::kTitleDemoPhase) &&
         guard < 400) {
    frame();
    ++guard;
  }
  ASSERT_LT(guard, 400) << "the demo never started";
  std::string actual;
  for (int f = 0; f < 200 && canvas->subState >= world::state::kTitleDemoPhase; ++f) {
    frame();
    actual += summary(f, *canvas);
  }
  actual += "end: state " + std::to_string(canvas->gameState) + " phase " +
            std::to_string(canvas->subState) + "\n";
  if (std::getenv("VANTOR_WRITE_EXPECTED") != nullptr) {
    std::ofstream(kExpected, std::ios::binary) << actual;
  }
  EXPECT_EQ(actual, testing_support::readText(kExpected));
}

}  // namespace
}  // namespace screens_test
