// The map pack and bin/all.mhd through the canvas: the first two bytes give the attribute
// file's length, the rest is split between it and the pack. Every map number the pack
// could name is loaded with Load_Map (which reads bin/all.mhd from the data folder) and
// drawn with MakeMap at a scroll position taken from the map's own start, then every
// cell's attribute is read.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz/canvas_host.h"
#include "world/map/tile_attributes.h"

namespace {

constexpr int kLastMap = 24;
// The tile pictures a map header can name, as blank off-screen images of the size the
// stage pictures have, so that MakeMap cuts real patterns out of them.
constexpr int kTileSlots = 14;
constexpr int kTileSheet = 256;

void giveLayersAndTiles(MyCanvas& c) {
  for (int k = 0; k < 3; ++k) {
    c.layerImages[k] = vantor::Image::createImage(c.viewWidth, c.viewHeight, 0);
    c.layerGraphics[k] = c.layerImages[k].getGraphics();
  }
  for (int s = 0; s < kTileSlots; ++s)
    c.images[s] = vantor::Image::createImage(kTileSheet, kTileSheet, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  fuzz_host::CanvasHost& host = fuzz_host::CanvasHost::instance();
  const std::size_t split = std::min<std::size_t>(std::size_t(data[0] | data[1] << 8), size - 2);
  host.writeDataFile("bin/all.mhd", data + 2, split);
  std::unique_ptr<MyCanvas> canvas = host.makeCanvas();
  MyCanvas& c = *canvas;
  giveLayersAndTiles(c);
  c.mapPack.assign(data + 2 + split, data + size);
  for (int m = -1; m <= kLastMap; ++m) {
    c.Load_Map(m);
    c.scrollX = std::max(0, int(c.startX));
    c.MakeMap();
    kelp_lib::Lib_Render_Manager::getInstance()->clear();
    int sum = 0;
    for (int row = -1; row < 20; ++row) {
      for (int column = -1; column < 260; column += 7) sum += world::attrAt(c, row, column);
    }
    volatile int sink = sum + world::isBossRoom(c);
    (void)sink;
  }
  host.endCanvas(canvas);
  return 0;
}
