// bin/allscript.d run, not only loaded: a fixed small room with a player, sixteen objects
// on the pack's first motions, and three hundred play frames of the object pass and the
// player's turn under keys that change as the frames go. Every few frames the objects are
// drawn, so the pictures and sizes the motions name are read as well.
#include <cstddef>
#include <cstdint>

#include "fuzz/canvas_host.h"
#include "world/record/data_files.h"

namespace {

constexpr int kFrames = 300;
constexpr int kObjects = 16;
constexpr int kWidth = 40;
constexpr int kDrawEvery = 50;
constexpr int kKeysEvery = 12;

// Floor, a ledge with a ladder, spikes, blocks and a gate: one of every attribute the
// movers read differently.
constexpr const char* kRoom[] = {
    "........................................", "........................................",
    "........................................", "........................................",
    ".....................#####..............", ".......................3................",
    ".......................3................", "..........5............3.......b........",
    "..........5............3.......b........", "########################....############",
    "########################4444############",
};

void drawRoom(MyCanvas& c) {
  constexpr int kRows = sizeof(kRoom) / sizeof(kRoom[0]);
  c.mapWidth = kWidth;
  c.mapHeight = 4 + kRows;
  c.mapCells.fill(0);
  for (int t = 0; t < 256; ++t) c.tileAttr[t] = std::uint8_t(t < 16 ? t : 0);
  for (int r = 0; r < kRows; ++r) {
    for (int col = 0; col < kWidth; ++col) {
      const char ch = kRoom[r][col];
      const int tile = ch == '.' ? 0 : ch == 'b' ? 11 : ch - '0';
      c.mapCells[(r + 4) * kWidth + col] = std::uint8_t(tile);
    }
  }
  c.gateFlags[0] = 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_host::CanvasHost& host = fuzz_host::CanvasHost::instance();
  std::unique_ptr<MyCanvas> canvas = host.makeCanvas();
  MyCanvas& c = *canvas;
  if (world::readMotionPack(c, world::Bytes(data, data + size))) {
    fuzz_host::CanvasHost::putInPlay(c);
    drawRoom(c);
    world::ObjectRecord& player = c.objects[0];
    player.x() = 48;
    player.y() = 128;
    player.energy() = 28;
    for (int i = 1; i <= kObjects; ++i) {
      world::ObjectRecord& o = c.objects[i];
      o.clear();
      o.motion() = i;
      o.x() = 24 * i;
      o.y() = 96 + (i % 3) * 16;
    }
    std::uint32_t keys = std::uint32_t(size) * 2654435761u;
    for (int frame = 0; frame < kFrames; ++frame) {
      fuzz_host::CanvasHost::holdKeys(c, keys, frame, kKeysEvery);
      c.PlayObjectPass();
      c.PlayerFrame();
      if (frame % kDrawEvery == kDrawEvery - 1) {
        c.DrawScript();
        kelp_lib::Lib_Render_Manager::getInstance()->clear();
      }
    }
  }
  host.endCanvas(canvas);
  return 0;
}
