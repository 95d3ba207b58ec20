// bin/all.mhd, the tile attribute blocks: a fixed room whose cells use every tile number
// is loaded with each of a few blocks the map header can name (the last past any real
// file), every mover's test is asked of every tile under each gate state, and the player
// then runs and jumps through the room for a while under changing keys.
#include <cstddef>
#include <cstdint>

#include "fuzz/canvas_host.h"
#include "world/map/tile_attributes.h"
#include "world/record/data_files.h"

namespace {

constexpr int kWidth = 32;
constexpr int kRows = 15;
constexpr int kFrames = 120;
constexpr int kKeysEvery = 10;
constexpr std::uint8_t kBlocks[] = {0, 1, 3, 255};

// One map of the pack layout: length, header (tile picture, attribute block), size, cells,
// the six trailer bytes and the start point.
world::Bytes roomPack(std::uint8_t block) {
  const int cells = kWidth * (kRows + 4);
  world::Bytes pack;
  const std::uint32_t length = 15 + std::uint32_t(cells);
  for (int shift = 24; shift >= 0; shift -= 8) pack.push_back(std::uint8_t(length >> shift));
  pack.insert(pack.end(), {0, 1, block, kWidth, kRows + 4});
  for (int i = 0; i < cells; ++i) pack.push_back(std::uint8_t(i * 7 + i / kWidth));
  pack.insert(pack.end(), {0, 0, 0, 0, 0, 0, 64, 0, 96, 0});
  return pack;
}

int askEveryTest(const MyCanvas& c) {
  int sum = 0;
  for (int t = 0; t < 256; ++t) {
    const int a = world::attrOf(c, t);
    sum += world::blocksWalking(c, a) + world::blocksRising(a) + world::isFloor(c, a) +
           world::blocksSlideEnd(c, a) + world::blocksObjects(c, a) +
           world::blocksObjectsLeft(c, a) + world::isSlowFloor(8, a) +
           world::isWater(c.stage, c.mapNo, t) + world::gateActive(c, a);
  }
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_host::CanvasHost& host = fuzz_host::CanvasHost::instance();
  const world::Bytes attributes(data, data + size);
  std::unique_ptr<MyCanvas> canvas = host.makeCanvas();
  MyCanvas& c = *canvas;
  fuzz_host::CanvasHost::putInPlay(c);
  std::uint32_t keys = std::uint32_t(size) * 2654435761u;
  int sum = 0;
  for (std::uint8_t block : kBlocks) {
    c.stage = block % 13;
    c.mapPack = roomPack(block);
    world::loadMap(c, 0, attributes);
    for (int gate = 0; gate < 3; ++gate) {
      for (int g = 0; g < 4; ++g) c.gateFlags[g] = gate;
      sum += askEveryTest(c);
    }
    world::ObjectRecord& player = c.objects[0];
    player.x() = c.startX;
    player.y() = c.startY;
    player.energy() = 28;
    c.jumpState = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      fuzz_host::CanvasHost::holdKeys(c, keys, frame, kKeysEvery);
      c.PlayerFrame();
      sum += world::safeFromSpikes(c, player.x(), player.y());
    }
  }
  volatile int sink = sum;
  (void)sink;
  host.endCanvas(canvas);
  return 0;
}
