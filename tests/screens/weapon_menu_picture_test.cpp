// The weapon menu drawn from a fixture pack whose pictures are numbered colour blocks, one
// colour a cell, so every icon, digit, bar and mark lands on a place of its own. The 240 x 240
// game screen is compared with tests/screens/expected/weapon_menu.png, on a frame where the
// description (system-font text) is not shown.
//
// To draw the expected picture again after a deliberate change of the menu's drawing, run
//   VANTOR_WRITE_EXPECTED=1 build/bin/test_screens --gtest_filter='WeaponMenuPicture*'
// and look at it before committing it.
#include <cstdlib>
#include <sstream>

#include "formats/map_pack.h"
#include "formats/map_source.h"
#include "formats/png_write.h"
#include "handset/render_manager.h"
#include "platform/engine/files.h"
#include "platform/engine/png.h"
#include "screens/canvas_fixture.h"

namespace screens_test {
namespace {

const std::string kExpectedMenu =
    std::string(VANTOR_SOURCE_DIR) + "/tests/screens/expected/weapon_menu.png";

constexpr const char* kPanelTiles = R"(tileset panel
block 0
picture 6
maps 0-196
tile . 1 empty
)";

constexpr const char* kPanelMaps = R"(map 0-196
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

// The colour of cell n of every sheet.
std::array<std::uint8_t, 4> cellRGBA(int n) {
  const int i = 1 + n % 250;
  return {std::uint8_t(40 + i * 37 % 216), std::uint8_t(40 + i * 91 % 216),
          std::uint8_t(40 + i * 53 % 216), 255};
}

std::uint32_t cellColour(int n) {
  const std::array<std::uint8_t, 4> c = cellRGBA(n);
  return std::uint32_t(c[0]) << 24 | std::uint32_t(c[1]) << 16 | std::uint32_t(c[2]) << 8 | 0xFF;
}

// A sheet of w x h cells, each filled with a colour of its own but for its top row and
// left column, which stay transparent so neighbouring cells stand apart.
std::vector<std::uint8_t> cellSheet(int width, int height, int cw, int ch) {
  std::vector<std::uint8_t> indices(std::size_t(width * height), 0);
  const int columns = width / cw;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (x % cw == 0 || y % ch == 0) continue;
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

std::vector<std::uint8_t> textFile() {
  std::vector<std::string> lines(240);
  lines[0] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const char* names[] = {"RING", "SEEKER", "GUARD", "ORB", "FLASH", "STORM", "TIMER", "SCRAP"};
  for (int i = 0; i < 8; ++i) lines[std::size_t(170 + i)] = names[i];
  const char* second[] = {"ARM", "COIL", "TIDE", "BOARD", "WIRE", "FLOAT"};
  for (int i = 0; i < 6; ++i) lines[std::size_t(192 + i)] = second[i];
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string firstMismatch(const engine::Bitmap& got, const engine::Bitmap& want) {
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

class WeaponMenuPicture : public CanvasTest {
 protected:
  void writePack() {
    formats::MapBuild maps;
    std::vector<std::string> errors;
    ASSERT_TRUE(formats::compileMaps({{"panel.tiles", kPanelTiles}}, {{"panel.map", kPanelMaps}},
                                     formats::MapBuildOptions{}, maps, errors))
        << (errors.empty() ? "" : errors[0]);
    writeData("map/map.pac", formats::writeMapPack(maps.maps));
    writeData("bin/all.mhd", maps.attributes);
    writeData("bin/haichi.d", formats::writePlacements(maps.placements));
    writeData("txt/t.txt", textFile());
    writeData("png/1.png", cellSheet(256, 64, 8, 8));
    writeData("png/2.png", cellSheet(256, 256, 16, 16));
    writeData("png/5.png", cellSheet(256, 32, 16, 16));
  }
};

TEST_F(WeaponMenuPicture, GridBarsTanksLivesCursorAndFigure) {
  writePack();
  makeCanvas();
  for (int guard = 0; guard < 400 && canvas->gameState != world::state::kTitle; ++guard) frame();
  ASSERT_EQ(canvas->gameState, world::state::kTitle);

  // Weapons 0, 1, 2, 5, 6, 9 and 12 and the tank row, with bars of every length rule.
  canvas->progressBits = 0x4000u | 1u | 2u | 4u | 0x20u | 0x40u | 0x200u | 0x1000u;
  const int energies[] = {0, 112, 5, 60, 0, 17, 4, 0, 0, 111, 0, 0, 1};
  for (int w = 0; w < 13; ++w) canvas->weaponEnergy[w] = energies[w];
  canvas->objects[0].energy() = 20;
  canvas->tankCount = 3;
  canvas->gameFile = 1;
  canvas->lives = 7;
  canvas->weapon = 2;
  canvas->mapNo = 30;
  canvas->prevState = world::state::kPlay;
  canvas->gameState = world::state::kWeaponMenu;
  canvas->subState = 0;
  canvas->keyLatch = 0;
  canvas->keyInput.reset(0);
  frame();
  press(canvas->bindDown);  // 2 -> 4 not owned -> 6
  frame();
  release(canvas->bindDown);
  frame();
  ASSERT_EQ(canvas->weapon, 6);
  ASSERT_LT(canvas->descDelay, 3) << "the shot must come before the description returns";

  engine::Bitmap screen;
  ASSERT_TRUE(kelp_lib::Lib_Render_Manager::getInstance()->readScreen(screen));
  if (std::getenv("VANTOR_WRITE_EXPECTED") != nullptr) {
    ASSERT_TRUE(engine::writePNG(kExpectedMenu, screen));
    GTEST_SKIP() << "wrote " << kExpectedMenu;
  }
  const auto bytes = engine::FileUtils::readFile(kExpectedMenu);
  ASSERT_TRUE(bytes.has_value()) << "missing " << kExpectedMenu;
  engine::Bitmap expected;
  ASSERT_TRUE(engine::decodePNG(bytes->data(), bytes->size(), expected));
  EXPECT_EQ(firstMismatch(screen, expected), "");
}

TEST_F(WeaponMenuPicture, TheEndingScoreLeavesOutLeadingZerosButNotTheLast) {
  writePack();
  makeCanvas();
  for (int guard = 0; guard < 400 && canvas->gameState != world::state::kTitle; ++guard) frame();
  ASSERT_EQ(canvas->gameState, world::state::kTitle);
  struct Case {
    int score;
    const char* shown;  // the digit at each of the eight places from x 116, '.' for none
  };
  const Case cases[] = {
      {0, ".......0"}, {7, ".......7"}, {12345678, "12345678"}, {10203, "...10203"}};
  for (const Case& c : cases) {
    canvas->gameState = world::state::kFinalEnding;
    canvas->subState = 0;
    canvas->keyLatch = 1;
    canvas->menuCursor = 1;
    canvas->score = c.score;
    frame();
    canvas->scriptVars[169] = 1;
    frame();
    engine::Bitmap screen;
    ASSERT_TRUE(kelp_lib::Lib_Render_Manager::getInstance()->readScreen(screen));
    for (int i = 0; i < 8; ++i) {
      const std::uint32_t got = screen.pixel(116 + 8 * i + 4, 148);
      const std::uint32_t want =
          c.shown[i] == '.' ? 0x000000FFu : cellColour(27 + c.shown[i] - '0');
      EXPECT_EQ(got, want) << "score " << c.score << ", place " << i;
    }
  }
}

}  // namespace
}  // namespace screens_test
