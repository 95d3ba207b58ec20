/*
 * Builds a canvas whose map layers can be read back and compared with the map. SetUp makes the
 * layer images and a sheet in which each tile is one flat colour, and loadMap packs a test's cells
 * and loads them as map 0. A layer's pixels are then compared with the colour of the tile that the
 * cell and GetAnimParts call for; empty text means that all points agree.
 */
#include "world/map/map_fixture.h"

#include <string>
#include <vector>

#include "formats/map_pack.h"
#include "formats/picture.h"
#include "world/map/map_view.h"
#include "world/record/data_files.h"

namespace world_test {

namespace {

// Six rows of 16 tiles. A test's tile numbers have to stay below 96, animation step included, or
// the sheet has no such tile.
constexpr int kSheetTiles = 96;
constexpr int kSheetTileColumns = 16;

}  // namespace

// Gives 0xRRGGBB, different for each tile of the sheet: tile 10 has red 28, green 245 and blue
// 0x40. Red fits its byte up to tile 123.
std::uint32_t tileColour(int tile) {
  return std::uint32_t(tile * 2 + 8) << 16 | std::uint32_t(255 - tile) << 8 | 0x40;
}

void MapCanvas::SetUp() {
  stage.open();
  writeData();
  canvas = std::make_unique<MyCanvas>();
  for (int k = 0; k < 5; ++k) {
    canvas->layerImages[k] = vantor::Image::createImage(world::kRingWidth, 240, 0);
    canvas->images[world::kFirstLayerSlot + k] = canvas->layerImages[k];
    canvas->layerGraphics[k] = canvas->layerImages[k].getGraphics();
  }
  formats::IndexedPicture sheet(kSheetTileColumns * 16, kSheetTiles / kSheetTileColumns * 16);
  for (int t = 0; t < kSheetTiles; ++t) {
    const std::uint32_t c = tileColour(t);
    sheet.setColour(t, {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), 0xFF});
    sheet.fill(t % kSheetTileColumns * 16, t / kSheetTileColumns * 16, 16, 16, std::uint8_t(t));
  }
  std::vector<std::uint8_t> png;
  std::string error;
  ASSERT_TRUE(formats::encodePicture(sheet, png, error)) << error;
  canvas->images[6] = vantor::Image::createImage(png.data(), int(png.size()));
  ASSERT_TRUE(canvas->images[6]);
  canvas->stage = 2;  // no animated tiles
}

void MapCanvas::TearDown() { stage.close(canvas); }

void MapCanvas::loadMap(int width, const std::function<int(int, int)>& cell) {
  formats::MapRecord map;
  map.tilePicture = 6;
  map.width = width;
  map.height = 20;
  // Cells are stored row by row, so the column loop has to be the inner one.
  for (int row = 0; row < map.height; ++row)
    for (int column = 0; column < width; ++column)
      map.cells.push_back(std::uint8_t(cell(column, row)));
  canvas->mapPack = formats::writeMapPack({map});
  world::loadMap(*canvas, 0, {});
  canvas->mapNo = 0;
}

engine::Bitmap MapCanvas::layer(int k) {
  GraphicsEx* g = canvas->layerGraphics[k];
  g->updateRender();
  g->renderclear();
  engine::Bitmap b;
  // A failed read is reported but does not stop the test; the bitmap is returned all the same.
  EXPECT_TRUE(canvas->layerImages[k].impl()->getIBitmap()->texture()->readPixels(b));
  return b;
}

std::uint32_t MapCanvas::at(const engine::Bitmap& b, int x, int y) {
  // The shift drops the lowest byte, alpha, so the result compares directly with tileColour.
  return b.pixel(x, b.height - 1 - y) >> 8;  // storage rows run bottom-up
}

std::string MapCanvas::misdrawn(const engine::Bitmap& b, int k, int worldX, int row) {
  const int tile = canvas->GetAnimParts(k, world::cellAtPoint(*canvas, worldX, row * 16));
  // The ring image is narrower than a map can be, so the world x is mapped into it first. The 8
  // samples the middle of the tile's height.
  const std::uint32_t got = at(b, world::ringX(worldX), row * 16 + 8);
  if (got == tileColour(tile)) return "";
  return "layer " + std::to_string(k) + " world x " + std::to_string(worldX) + " row " +
         std::to_string(row) + ": want tile " + std::to_string(tile);
}

std::string MapCanvas::visibleMisdrawn(int rows) {
  for (int k = 0; k < world::kMapLayers; ++k) {
    const engine::Bitmap b = layer(k);
    // Each visible tile at its centre, and the first and last visible pixel columns.
    for (int sx = 0; sx < 240; sx = sx == 236 ? 239 : sx + 4) {
      // sx runs 0, 4 and so on to 236, then 239, and the next step, 243, ends the loop.
      const int worldX = sx + canvas->scrollX + world::kScreenLeftMargin;
      for (int row = 0; row < rows; ++row) {
        const std::string bad = misdrawn(b, k, worldX, row);
        if (!bad.empty()) return bad + " (scrollX " + std::to_string(canvas->scrollX) + ")";
      }
    }
  }
  return "";
}

}  // namespace world_test
