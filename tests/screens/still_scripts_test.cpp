// The still pictures on a crafted pack: nothing but a script can end one, so the objects'
// scripts must go on running under the picture. A timer object waits, then writes the
// state; the still must hold until that frame and give way on it, not a frame sooner.
#include "formats/map_pack.h"
#include "formats/map_source.h"
#include "formats/motion_pack.h"
#include "formats/motion_source.h"
#include "screens/canvas_fixture.h"
#include "world/record/data_files.h"

namespace screens_test {
namespace {

namespace S = world::state;

constexpr const char* kStillTiles = R"(tileset still
block 0
picture 6
maps 0-196
tile . 1 empty
)";

// Every map plain; map 196, which the first still loads, holds the timer as a placement.
constexpr const char* kStillMaps = R"(map 0-195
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
..................
..................
..................
..................
end

map 196
tileset auto
start 48 224
place motion=900 at=0,0 flags=0x80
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
..................
..................
..................
..................
end
)";

constexpr int kTimerMotion = 900;
constexpr int kTimerWait = 20;

// Holds for kTimerWait turns of its move; the turn after, it hands the game back to the
// final ending's scene.
constexpr const char* kStillMotions = R"(
motion 0
  move frames=1

motion 900 TIMER
  move frames=20
  var v=4 op=set n=205
hold:
  move frames=100
  goto to=:hold
)";

class StillScripts : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    makeCanvas();
    canvas->keyInput.reset(0);
    formats::MotionPack pack;
    std::vector<std::string> errors;
    ASSERT_TRUE(formats::assembleMotions({{"still.vms", kStillMotions}}, pack, errors))
        << (errors.empty() ? "" : errors[0]);
    formats::MapBuild maps;
    ASSERT_TRUE(formats::compileMaps({{"still.tiles", kStillTiles}}, {{"still.map", kStillMaps}},
                                     formats::MapBuildOptions{}, maps, errors))
        << (errors.empty() ? "" : errors[0]);
    canvas->mapPack = formats::writeMapPack(maps.maps);
    ASSERT_TRUE(world::readPlacements(*canvas, formats::writePlacements(maps.placements)));
    ASSERT_TRUE(world::readMotionPack(*canvas, formats::writeMotionPack(pack)));
  }
  // Enters `state` as a script does: the state and an entering subState written together.
  void enterStill(int state) {
    canvas->gameState = state;
    canvas->subState = 0;
    canvas->Repaint();
  }
};

TEST_F(StillScripts, AScriptThatWritesTheStateEndsEveryStillOnTheFrameItWrites) {
  struct Row {
    const char* name;
    int state;
    bool timerFromTheStillsMap;  // else the timer was already running when the still began
  };
  const Row rows[] = {
      {"the panel still, its map's own timer", S::kEndingPhase1, true},
      {"the still with a dark corner", S::kEndingPhase2, false},
      {"the other still with a dark corner", S::kEndingPhase3, false},
      {"the picture as it stands", S::kEndingPhase4, false},
      {"the last still", S::kEndingPhase5, false},
  };
  for (const Row& r : rows) {
    canvas->Load_Game();
    if (!r.timerFromTheStillsMap) {
      ASSERT_GT(canvas->NewObjPut(0, 0, kTimerMotion, 0, 1, 0), 0) << r.name;
    }
    enterStill(r.state);
    if (r.timerFromTheStillsMap) {
      EXPECT_EQ(canvas->mapNo, 196) << r.name;
      EXPECT_EQ(canvas->objects[1].motion(), kTimerMotion) << r.name << ": spawned by the map";
    }
    for (int f = 1; f <= kTimerWait; ++f) {
      canvas->Repaint();
      ASSERT_EQ(canvas->gameState, r.state) << r.name << ": ended early, after " << f;
    }
    canvas->Repaint();
    EXPECT_EQ(canvas->gameState, S::kFinalEnding) << r.name << ": still held after the write";
    EXPECT_EQ(canvas->subState, 1) << r.name << ": the scene goes on, not entered again";
    canvas->mapNo = 0;
  }
}

}  // namespace
}  // namespace screens_test
