/*
 * Checks what closing a boss room's door does to the map cells, to the drawn layers and to the
 * sounds started. The tests load an 18-column map filled with one tile, let cell (0, 0) decide
 * whether it is a boss room, set mapNo after the load and then call ShutterClose. The result is
 * read back with cellAt, from layer pixels or from the start log. The sound test also needs an
 * effect bank on disk before the canvas exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/sound_fixture.h"
#include "world/map/map_fixture.h"
#include "world/map/tile_attributes.h"

namespace world_test {
namespace {

using Shutter = MapCanvas;

// Must differ from 0, the tile a closed door cell holds, or open and closed could not be told
// apart.
constexpr int kOpenDoor = 33;

TEST_F(Shutter, ClosesFourCellsOfColumnOneAtTheRoomsRows) {
  struct Case {
    int map;
    bool bossRoom;
    int firstRow;  // screen row of the door's top; -1: the door stays open
  };
  const Case cases[] = {
      {73, true, 6},   {118, true, 4}, {40, true, 8},   {40, false, -1}, {101, true, 8},
      {102, true, -1}, {103, true, 8}, {113, true, -1}, {133, true, -1}, {144, true, -1},
      {157, true, -1}, {167, true, 8}, {168, true, -1}, {172, true, -1}, {177, true, -1},
      {178, true, 8},  {180, true, 8}, {181, true, -1}, {182, true, -1}, {183, true, 8},
  };
  for (const Case& c : cases) {
    loadMap(18, [&](int column, int row) {
      if (column == 0 && row == 0) return c.bossRoom ? 0xF0 : 1;
      return kOpenDoor;
    });
    canvas->mapNo = c.map;
    canvas->ShutterClose();
    for (int row = 0; row < 15; ++row) {
      const bool closed = c.firstRow >= 0 && row >= c.firstRow && row < c.firstRow + 4;
      // Screen row 0 is map row 4. For map 73 the door's top is screen row 6, so map rows 10 to 13
      // of column 1 must read 0.
      EXPECT_EQ(world::cellAt(*canvas, row + 4, 1), closed ? 0 : kOpenDoor)
          << "map " << c.map << " row " << row;
      EXPECT_EQ(world::cellAt(*canvas, row + 4, 2), kOpenDoor);
    }
  }
}

TEST_F(Shutter, TheDoorIsDrawnIntoTheThreeLayers) {
  loadMap(18, [](int column, int row) { return column == 0 && row == 0 ? 0xF0 : kOpenDoor; });
  canvas->mapNo = 40;
  // The layers are filled with the open door first, so the new pixels can only come from
  // ShutterClose.
  canvas->MakeMap();
  canvas->ShutterClose();
  for (int k = 0; k < 3; ++k) {
    const engine::Bitmap b = layer(k);
    // Rows 7 and 12 border the door's rows 8 to 11, so a door drawn one row too high or too long
    // fails here.
    EXPECT_EQ(at(b, 8, 7 * 16 + 8), tileColour(kOpenDoor)) << k;
    for (int row = 8; row < 12; ++row) EXPECT_EQ(at(b, 8, row * 16 + 8), tileColour(0)) << k;
    EXPECT_EQ(at(b, 8, 12 * 16 + 8), tileColour(kOpenDoor)) << k;
  }
}

// A boss room with an effect bank, on the introduction's frames around the door's sound.
class ShutterSound : public MapCanvas {
 protected:
  void writeData() override {
    audio::init({true, true});
    kelp_lib::Lib_SoundCkManager::getInstance().releaseAll();
    stage.data.write("sound/se.ckb", sound_test::bytesOf(audio::writeBank(
                                         sound_test::bankOf(20, 0.01), audio::Codec::Pcm16)));
  }
  void TearDown() override {
    MapCanvas::TearDown();
    kelp_lib::Lib_SoundCkManager::getInstance().releaseAll();
  }
};

TEST_F(ShutterSound, TheDoorSoundsOnTheSeventeenthFrameOfTheIntroduction) {
  canvas->soundPlayer.fillSoundNumbers();
  canvas->volumeLevel = 3;
  canvas->soundPlayer.setVolume(60);
  loadMap(18, [](int column, int row) { return column == 0 && row == 0 ? 0xF0 : kOpenDoor; });
  canvas->mapNo = 40;
  for (int frame : {16, 17, 18}) {
    // The log is emptied for each frame, or the sound of frame 17 would still be listed at 18.
    audio::clearStartLog();
    canvas->introTimer = frame;
    canvas->ShutterClose();
    std::vector<std::string> started;
    for (const audio::StartRecord& r : audio::startLog()) started.push_back(r.name);
    // Game sound 41 is the bank's effect 14.
    EXPECT_EQ(started, frame == 17 ? std::vector<std::string>{"sound/se.ckb#14"}
                                   : std::vector<std::string>{})
        << "frame " << frame;
  }
}

}  // namespace
}  // namespace world_test
