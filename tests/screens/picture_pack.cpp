/*
 * Makes the data for picture tests and compares the drawn screen with a stored PNG. writeCellPack
 * compiles one plain tileset and map for maps 0 to 196 and writes them with a text file and sheets
 * of numbered, coloured cells. bootToTitle creates the canvas and runs frames until the title, and
 * expectScreen reads back what was drawn last. cellColour gives the colour of a sheet cell, so a
 * test can also look for a single cell.
 */
#include "screens/picture_pack.h"

#include <array>
#include <cstdlib>
#include <sstream>

#include "formats/map_pack.h"
#include "formats/map_source.h"
#include "formats/png_write.h"
#include "handset/render_manager.h"
#include "platform/engine/files.h"

namespace screens_test {

namespace {

constexpr const char* kPlainTiles = R"(tileset panel
block 0
picture 6
maps 0-196
tile . 1 empty
)";

// The grid is 18 by 20 tiles, one screen wide, so no map scrolls sideways.
constexpr const char* kPlainMaps = R"(map 0-196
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
)";

// Channels stay within 40..255, so no cell is black. Cell 0 gives i = 1 and the colour 77, 131,
// 93; cell 250 gives the same again.
std::array<std::uint8_t, 4> cellRGBA(int n) {
  const int i = 1 + n % 250;
  return {std::uint8_t(40 + i * 37 % 216), std::uint8_t(40 + i * 91 % 216),
          std::uint8_t(40 + i * 53 % 216), 255};
}

}  // namespace

// Red is in the top byte and alpha in the lowest: cell 0 is 0x4D835DFF.
std::uint32_t cellColour(int n) {
  const std::array<std::uint8_t, 4> c = cellRGBA(n);
  return std::uint32_t(c[0]) << 24 | std::uint32_t(c[1]) << 16 | std::uint32_t(c[2]) << 8 | 0xFF;
}

std::vector<std::uint8_t> cellSheet(int width, int height, int cw, int ch) {
  std::vector<std::uint8_t> indices(std::size_t(width * height), 0);
  const int columns = width / cw;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The first row and column of each cell keep index 0, which is transparent, so neighbouring
      // cells stay apart.
      if (x % cw == 0 || y % ch == 0) continue;
      // Cells count along the rows: in a 256 wide sheet of 8 pixel cells, pixel 9,9 is in cell 1 *
      // 32 + 1 = 33 and gets index 34.
      const int cell = (y / ch) * columns + x / cw;
      indices[std::size_t(y * width + x)] = std::uint8_t(1 + cell % 250);
    }
  std::vector<std::array<std::uint8_t, 4>> palette(251);
  palette[0] = {0, 0, 0, 0};
  for (int n = 0; n < 250; ++n) palette[std::size_t(1 + n)] = cellRGBA(n);
  std::vector<std::uint8_t> png;
  std::string error;
  EXPECT_TRUE(formats::writeIndexedPNG(png, width, height, indices, palette, error)) << error;
  return png;
}

std::vector<std::uint8_t> textFileOf(const std::vector<std::string>& lines) {
  std::string text;
  // The file has 240 lines whatever is passed: missing ones are empty and those past 240 are
  // dropped.
  for (std::size_t k = 0; k < 240; ++k) text += (k < lines.size() ? lines[k] : "") + "\r\n";
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string firstMismatch(const engine::Bitmap& got, const engine::Bitmap& want) {
  // Sizes come first, so the loops below read only pixels that both bitmaps have.
  if (got.width != want.width || got.height != want.height) {
    std::ostringstream out;
    out << "size " << got.width << "x" << got.height << ", expected " << want.width << "x"
        << want.height;
    return out.str();
  }
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x)
      if (got.pixel(x, y) != want.pixel(x, y)) {
        std::ostringstream out;
        out << "first difference at " << x << "," << y << ": " << std::hex << got.pixel(x, y)
            << ", expected " << want.pixel(x, y);
        return out.str();
      }
  return "";
}

void PictureTest::writeCellPack(const std::vector<std::string>& lines) {
  formats::MapBuild maps;
  std::vector<std::string> errors;
  ASSERT_TRUE(formats::compileMaps({{"panel.tiles", kPlainTiles}}, {{"panel.map", kPlainMaps}},
                                   formats::MapBuildOptions{}, maps, errors))
      << (errors.empty() ? "" : errors[0]);
  writeData("map/map.pac", formats::writeMapPack(maps.maps));
  writeData("bin/all.mhd", maps.attributes);
  writeData("bin/haichi.d", formats::writePlacements(maps.placements));
  writeData("txt/t.txt", textFileOf(lines));
  writeData("png/1.png", cellSheet(256, 64, 8, 8));
  writeData("png/2.png", cellSheet(256, 256, 16, 16));
  writeData("png/5.png", cellSheet(256, 32, 16, 16));
}

void PictureTest::bootToTitle() {
  makeCanvas();
  // The limit turns a boot that never reaches the title into a failure instead of an endless loop.
  for (int guard = 0; guard < 400 && canvas->gameState != world::state::kTitle; ++guard) frame();
  ASSERT_EQ(canvas->gameState, world::state::kTitle);
}

void PictureTest::expectScreen(const std::string& name) {
  const std::string path = std::string(VANTOR_SOURCE_DIR) + "/tests/screens/expected/" + name;
  engine::Bitmap screen;
  ASSERT_TRUE(kelp_lib::Lib_Render_Manager::getInstance()->readScreen(screen));
  // Being set is enough, whatever the value. The screen then becomes the expected picture, and the
  // skip keeps such a run from counting as a comparison; it returns from this function only.
  if (std::getenv("VANTOR_WRITE_EXPECTED") != nullptr) {
    ASSERT_TRUE(engine::writePNG(path, screen));
    GTEST_SKIP() << "wrote " << path;
  }
  const auto bytes = engine::FileUtils::readFile(path);
  ASSERT_TRUE(bytes.has_value()) << "missing " << path;
  engine::Bitmap expected;
  ASSERT_TRUE(engine::decodePNG(bytes->data(), bytes->size(), expected));
  EXPECT_EQ(firstMismatch(screen, expected), "") << name;
}

}  // namespace screens_test
