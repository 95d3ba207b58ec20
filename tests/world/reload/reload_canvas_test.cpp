// Data files changed under a running canvas and taken in at its next safe frame: the map
// built again around the player, the placements, a picture in its slot, the motions; the
// frames that must wait; and files of any content, which must never take the game down
// (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/harness_hooks.h"
#include "formats/damage.h"
#include "formats/map_pack.h"
#include "formats/motion_pack.h"
#include "formats/motion_source.h"
#include "formats/picture.h"
#include "support/canvas_stage.h"
#include "world/my_canvas.h"
#include "world/reload/reload.h"
#include "world/state_codes.h"

namespace {

namespace S = world::state;

constexpr int kReloadMap = 2;
constexpr int kReloadWidth = 40;
// Row 17 starts at 17 * 16 = 272 map pixels, and world y is 64 less, which gives 208.
constexpr int kFloorRow = 17;  // world y 208..223
constexpr int kWallTile = 1;

// Map 2: air over a floor, `walls` extra solid columns standing on it (map columns).
formats::MapRecord reloadRoom(const std::vector<int>& walls) {
  formats::MapRecord m;
  m.width = kReloadWidth;
  m.height = 20;
  m.cells.assign(std::size_t(m.width * m.height), 0);
  for (int col = 0; col < m.width; ++col)
    m.cells[std::size_t(kFloorRow * m.width + col)] = kWallTile;
  for (int col : walls) {
    // The column fills rows 4 to 16 and meets the floor at row 17, so row 10, which the tests
    // probe, is solid wherever a wall stands.
    for (int row = 4; row < kFloorRow; ++row) m.cells[std::size_t(row * m.width + col)] = kWallTile;
  }
  // Loading takes 16 off the stored x and 32 off the stored y, so adding them here puts the player
  // at 48, 208.
  m.startX = 48 + 16;
  m.startY = 208 + 32;
  return m;
}

std::vector<std::uint8_t> reloadMapPack(const std::vector<int>& walls) {
  std::vector<formats::MapRecord> maps(3);
  // Maps 0 and 1 are plain rooms that only fill the pack up to number 2. Walls go into that map
  // alone.
  for (formats::MapRecord& m : maps) m = reloadRoom({});
  maps[kReloadMap] = reloadRoom(walls);
  return formats::writeMapPack(maps);
}

std::vector<std::uint8_t> reloadPlacements(const std::vector<formats::Placement>& onMap) {
  // The list always has 20 entries, whatever the test asks for, so its length does not change
  // between reloads. Map 99 keeps the spare entries out of the test's room.
  std::vector<formats::Placement> all(20);
  for (formats::Placement& p : all) p.map = 99;
  // Entry 0 stays a spare and the wanted placements start at entry 1, so `onMap` may hold at most
  // 19.
  for (std::size_t i = 0; i < onMap.size(); ++i) all[i + 1] = onMap[i];
  return formats::writePlacements(all);
}

std::vector<std::uint8_t> reloadMotions(int lastMotion) {
  std::string source;
  // Each motion shows one still picture and jumps back to its own label, so an object keeps its
  // motion number and can be counted by it. The number in the label keeps the labels apart within
  // the one source.
  for (int m = 300; m <= lastMotion; ++m) {
    source += "motion " + std::to_string(m) + "\nstand" + std::to_string(m) +
              ":\n  move img=3 src=0,0 size=16,16 frames=127\n  goto to=:stand" +
              std::to_string(m) + "\n";
  }
  formats::MotionPack pack;
  std::vector<std::string> errors;
  EXPECT_TRUE(formats::assembleMotions({{"reload.vms", source}}, pack, errors))
      << (errors.empty() ? "" : errors.front());
  return formats::writeMotionPack(pack);
}

std::vector<std::uint8_t> reloadPicture(int size) {
  formats::IndexedPicture picture(size, size);
  picture.setColour(0, {0, 0, 0, 255});
  picture.setColour(1, {255, 255, 255, 255});
  std::vector<std::uint8_t> png;
  std::string error;
  EXPECT_TRUE(formats::encodePicture(picture, png, error)) << error;
  return png;
}

void putFile(const testing_support::TempDir& dir, const std::string& name,
             const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
  // Truncating matters when a shorter file replaces a longer one, as no old tail may remain. The
  // stream closes on return, so the bytes are written out before a reload is requested.
  std::ofstream out(dir.file(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The states this test goes through: the loading, and play.
void reloadDispatch(MyCanvas& c) {
  // A state without a branch here does nothing, so after loading the canvas rests at the title
  // until StartStageAt moves it on.
  if (c.gameState == S::kLoading) c.Loop_Init();
  if (c.gameState == S::kPlay || c.gameState == S::kBeamIn || c.gameState == S::kBeamOut)
    c.Loop_Game();
}

class ReloadCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.open();
    MyCanvas::setStateDispatch(&reloadDispatch);
    // The files have to exist before the loading frames below run, since those frames read them.
    putFile(stage.data, "map/map.pac", reloadMapPack({}));
    std::vector<std::uint8_t> attributes(256, 0);
    attributes[kWallTile] = 1;
    putFile(stage.data, "bin/all.mhd", attributes);
    // One object with motion 300 stands on the test map. The tests count it to see whether a
    // reload loses or doubles it.
    putFile(stage.data, "bin/haichi.d", reloadPlacements({{kReloadMap, 100, 208, 300, 0x80, 1}}));
    std::vector<formats::DamageRow> rows(4);
    for (formats::DamageRow& row : rows) row.fill(0);
    putFile(stage.data, "bin/damage.bin", formats::writeDamageTable(rows));
    putFile(stage.data, "bin/allscript.d", reloadMotions(301));
    putFile(stage.data, "png/3.png", reloadPicture(8));
    canvas = std::make_unique<MyCanvas>();
    c = canvas.get();
    c->gameState = S::kLoading;
    c->subState = 0;
    // The frame limit turns a load that never finishes into a failed assertion instead of an
    // endless loop.
    for (int f = 0; f < 400 && c->gameState == S::kLoading; ++f) c->run();
    ASSERT_EQ(c->gameState, S::kTitle) << "the fixture pack loads";
    c->volumeLevel = 0;
    ASSERT_TRUE(c->StartStageAt(1, kReloadMap));
    for (int f = 0; f < 100 && c->gameState != S::kPlay; ++f) c->run();
    ASSERT_EQ(c->gameState, S::kPlay);
  }
  void TearDown() override {
    // Pending requests and the error caption are held outside the canvas, and the dispatch
    // function is static, so both would reach the next test if they were not cleared here.
    world::clearReloadState();
    stage.close(canvas);
    MyCanvas::setStateDispatch(nullptr);
  }

  // The next frame that runs the state call (the play frame skips some).
  void frame() {
    for (int f = 0; f < 10; ++f) {
      // Read before run(), because it is the value at the start of the frame that tells whether
      // the state call is skipped.
      const bool skips = c->frameSkip > 0;
      c->run();
      if (!skips) return;
    }
  }
  int cell(int row, int col) const { return c->mapCells[row * c->mapWidth + col]; }
  int liveWithMotion(int motion) const {
    int n = 0;
    // Slot 0 is the player and is left out. Counting, rather than searching, also reveals an
    // object that was spawned twice.
    for (int s = 1; s < world::kObjectSlots; ++s) n += c->objects[s].motion() == motion ? 1 : 0;
    return n;
  }

  testing_support::CanvasStage stage;
  std::unique_ptr<MyCanvas> canvas;
  MyCanvas* c = nullptr;
};

TEST_F(ReloadCanvas, ANewMapIsBuiltAroundThePlayerWhereItStands) {
  world::ObjectRecord& player = c->objects[0];
  player.x() = 300;
  player.y() = 208;
  c->scrollX = 180;
  ASSERT_EQ(cell(10, 30), 0);
  // The wall goes up at column 30, well away from the player, so nothing forces the player to
  // move.
  putFile(stage.data, "map/map.pac", reloadMapPack({30}));
  world::requestReload({"map/map.pac"});
  frame();
  EXPECT_EQ(cell(10, 30), kWallTile) << "the new wall is in the map";
  EXPECT_EQ(c->mapNo, kReloadMap);
  EXPECT_EQ(c->gameState, S::kPlay);
  // The frame also runs a step of play, so positions are compared with some slack. The map's start
  // at x 48 would still be far outside it.
  EXPECT_NEAR(player.x(), 300, 8) << "the player stays where it was";
  EXPECT_NEAR(c->scrollX, 180, 16);
  EXPECT_EQ(liveWithMotion(300), 1) << "the live object stays";
}

TEST_F(ReloadCanvas, APlayerInsideANewWallIsPutAtTheMapsStart) {
  world::ObjectRecord& player = c->objects[0];
  player.x() = 300;
  player.y() = 208;
  // 300 / 16 + 1 = 18 + 1 = 19 is the map column at the player's x, so the new wall encloses the
  // player.
  putFile(stage.data, "map/map.pac", reloadMapPack({300 / 16 + 1}));
  world::requestReload({"map/map.pac"});
  frame();
  EXPECT_NEAR(player.x(), 48, 8);
  // Moving the player to the start must take the view along, so the scroll goes back to the left
  // edge.
  EXPECT_EQ(c->scrollX, 0);
}

TEST_F(ReloadCanvas, NewTileAttributesReachTheRebuiltMap) {
  ASSERT_EQ(c->tileAttr[kWallTile], 1);
  std::vector<std::uint8_t> attributes(256, 0);
  attributes[kWallTile] = 3;
  putFile(stage.data, "bin/all.mhd", attributes);
  // Only the attribute file is named, yet the map has to be rebuilt, because its tile attributes
  // are copied in when it is loaded.
  world::requestReload({"bin/all.mhd"});
  frame();
  EXPECT_EQ(c->tileAttr[kWallTile], 3) << "the map is built with the file as it is now";
}

TEST_F(ReloadCanvas, PlacementsMotionsAndAPictureAreTakenInTogether) {
  // The picture has to be in its slot beforehand, so that the change of width from 8 to 16 shows a
  // replacement and not a first load.
  c->readGrp(3);
  ASSERT_EQ(c->images[3].getWidth(), 8);
  // A motion's records lie between its own index entry and the next one, so equal entries mean
  // that it has none.
  ASSERT_EQ(c->motionIndex[305], c->motionIndex[306]) << "motion 305 has no records yet";
  putFile(stage.data, "bin/haichi.d",
          reloadPlacements(
              {{kReloadMap, 60, 208, 301, 0x80, 1}, {kReloadMap, 100, 208, 300, 0x80, 1}}));
  putFile(stage.data, "bin/allscript.d", reloadMotions(305));
  putFile(stage.data, "png/3.png", reloadPicture(16));
  world::requestReload({"bin/haichi.d", "bin/allscript.d", "png/3.png"});
  frame();
  EXPECT_EQ(liveWithMotion(300), 1) << "the object of the kept placement lives on, once";
  EXPECT_EQ(liveWithMotion(301), 1) << "the new placement is spawned";
  EXPECT_LT(c->motionIndex[305], c->motionIndex[306]) << "the new motion is there";
  EXPECT_EQ(c->images[3].getWidth(), 16) << "the new picture replaces its slot";
}

TEST_F(ReloadCanvas, AReloadWaitsForASafeFrame) {
  struct Row {
    const char* what;
    int state, subState;
    bool bossRoom;
    bool safe;
  };
  // In play, sub-state 1 is the only one that allows a reload, as 0 is still entering the map and
  // 2 is leaving it. A first map cell of 0xF0 marks a boss's room and blocks it too.
  const Row rows[] = {
      {"play", S::kPlay, 1, false, true},
      {"the beam coming down", S::kBeamIn, 1, false, true},
      {"a map being entered", S::kPlay, 0, false, false},
      {"a map being left", S::kPlay, 2, false, false},
      {"a boss's room", S::kPlay, 1, true, false},
      {"a boss fight", S::kBossBattle, 1, false, false},
      {"the boss coming in", S::kBossEntry, 1, false, false},
      {"the beam going up", S::kBeamOut, 1, false, false},
      {"the map change", S::kChangeMap, 0, false, false},
      {"the weapon menu", S::kWeaponMenu, 0, false, false},
      {"loading", S::kLoading, 4, false, false},
      {"the title", S::kTitle, 0, false, true},
      {"the stage select", S::kStageSelect, 0, false, true},
  };
  // Kept because the table overwrites this cell, and a leftover 0xF0 would make the later reload
  // wait.
  const int first = c->mapCells[0];
  for (const Row& row : rows) {
    c->gameState = row.state;
    c->subState = row.subState;
    c->mapCells[0] = row.bossRoom ? 0xF0 : first;
    EXPECT_EQ(world::reloadIsSafe(*c), row.safe) << row.what;
  }
  c->mapCells[0] = first;
  c->gameState = S::kBeamOut;
  c->subState = 1;
  putFile(stage.data, "map/map.pac", reloadMapPack({30}));
  world::requestReload({"map/map.pac"});
  // Repaint is called directly instead of frame(), so no state call can move the player out of the
  // beam-out in between.
  c->Repaint();
  EXPECT_EQ(cell(10, 30), 0) << "nothing is taken in while the player beams out";
  c->gameState = S::kPlay;
  // The request is not made again: it has to survive the refused frame and be taken in now.
  c->Repaint();
  EXPECT_EQ(cell(10, 30), kWallTile) << "the next safe frame takes it in";
}

// Files of any content: each is taken in as loading would take it, within the same limits,
// and the game plays on; the good file taken in again, the stage plays as before.
TEST_F(ReloadCanvas, NoFileContentTakesTheGameDown) {
  // Read as a length or a count, these bytes are -1 when signed and the largest value when
  // unsigned.
  const std::vector<std::uint8_t> huge(8, 0xFF);
  std::vector<std::uint8_t> noise(3000);
  // The factor is odd, so every byte value turns up within 256 bytes, and the same noise comes
  // back on each run.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = std::uint8_t(i * 131 + 7);
  std::vector<std::uint8_t> cut = reloadMapPack({30});
  cut.resize(cut.size() / 2);
  // The length 0x1000 matches the bytes that follow, so the record itself is well formed. Its size
  // of 255 x 255 = 65025 cells is what breaks the limit of 4000.
  std::vector<std::uint8_t> wideMap = {0, 0, 0x10, 0, 0, 6, 0, 255, 255};
  wideMap.resize(4 + 0x1000, 1);
  const std::vector<std::vector<std::uint8_t>> contents = {{}, {0}, huge, noise, cut, wideMap};
  const char* const names[] = {
      "map/map.pac", "bin/all.mhd", "bin/haichi.d", "bin/allscript.d", "bin/damage.bin",
      "txt/t.txt",   "png/3.png",   "sound/se.ckb", "sound/3.cks",     "pad/vantor_ui.ssbp"};
  c->readGrp(3);
  for (const char* name : names) {
    const std::string path = stage.data.file(name);
    const std::string good = testing_support::readText(path);
    for (std::size_t k = 0; k < contents.size(); ++k) {
      putFile(stage.data, name, contents[k]);
      world::requestReload({name});
      // Three frames let play go on with the bad content, so trouble that appears only when the
      // data is used is caught as well.
      for (int f = 0; f < 3; ++f) frame();
      putFile(stage.data, name, std::vector<std::uint8_t>(good.begin(), good.end()));
      world::requestReload({name});
      // Starting the stage again after the good file returns shows that no bad content leaves
      // lasting damage: play is reached and the map has its full width.
      ASSERT_TRUE(c->StartStageAt(1, kReloadMap)) << name << " content " << k;
      for (int f = 0; f < 100 && c->gameState != S::kPlay; ++f) frame();
      ASSERT_EQ(c->gameState, S::kPlay) << name << " content " << k;
      ASSERT_EQ(c->mapWidth, kReloadWidth) << name << " content " << k;
    }
  }
}

TEST_F(ReloadCanvas, AnErrorShowsAsACaptionUntilItIsTakenAway) {
  auto topLeft = [] {
    engine::Bitmap screen;
    EXPECT_TRUE(app::readGameScreen(screen));
    // The shift drops the pixel's low byte, so three bytes are compared with 0x600000 below. If
    // the screen has no size, 0 is returned instead of reading a pixel.
    return screen.width > 0 ? screen.pixel(1, 1) >> 8 : 0u;
  };
  frame();
  // The colour without a caption is the reference for the last check, which expects the same pixel
  // once the strip is gone.
  const std::uint32_t plain = topLeft();
  world::showReloadError("maps/room.map:3: a row of 17 characters; the map is 18 wide");
  frame();
  EXPECT_EQ(topLeft(), 0x600000u) << "the caption's strip";
  // The caption is drawn over the running game, so an error does not stop play.
  EXPECT_EQ(c->gameState, S::kPlay);
  world::showReloadError("");
  frame();
  EXPECT_EQ(topLeft(), plain);
}

TEST_F(ReloadCanvas, AnEmptyFileLeavesTheLastGoodData) {
  // Sizes are noted first, because the reload below must keep what is loaded: an empty file counts
  // as nothing to take in, not as an empty map pack or motion list.
  const std::size_t pack = c->mapPack.size();
  const int motions = c->motionCount;
  putFile(stage.data, "map/map.pac", {});
  putFile(stage.data, "bin/allscript.d", {});
  world::requestReload({"map/map.pac", "bin/allscript.d"});
  frame();
  EXPECT_EQ(c->mapPack.size(), pack);
  EXPECT_EQ(c->motionCount, motions);
  EXPECT_EQ(c->mapWidth, kReloadWidth);
}

}  // namespace
