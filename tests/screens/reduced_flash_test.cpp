// The reduced flashes: a white flash of play becomes a dim tint over the picture instead of
// a white screen, and without the setting the screen turns white as it always has.
#include "handset/render_manager.h"
#include "screens/picture_pack.h"

namespace screens_test {
namespace {

class ReducedFlash : public PictureTest {
 protected:
  // A frame of play with the screen flash's first white frame or, while a refill holds it,
  // the flash mode's colour.
  engine::Bitmap playScreen(int screenFlash, int flashMode, bool reduced) {
    canvas->reduceFlashes = reduced;
    canvas->screenFlash = screenFlash;
    canvas->flashMode = flashMode;
    canvas->energyRefill = flashMode != 0 ? 1 : 0;
    frame();
    engine::Bitmap screen;
    EXPECT_TRUE(kelp_lib::Lib_Render_Manager::getInstance()->readScreen(screen));
    return screen;
  }
};

struct FlashCase {
  const char* name;
  int screenFlash;
  int flashMode;
  std::uint32_t colour;  // what the full flash fills the play area with
};

class ReducedFlashes : public ReducedFlash, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(ReducedFlashes, TintThePictureInsteadOfReplacingIt) {
  const FlashCase& k = GetParam();
  writeCellPack(std::vector<std::string>(240));
  bootToTitle();
  ASSERT_TRUE(canvas->StartStageAt(0, 1));
  for (int i = 0; i < 3; ++i) frame();
  const engine::Bitmap plain = playScreen(0, 0, false);
  const engine::Bitmap full = playScreen(k.screenFlash, k.flashMode, false);
  const engine::Bitmap soft = playScreen(k.screenFlash, k.flashMode, true);
  int filled = 0;
  int tinted = 0;
  int samples = 0;
  for (int y = 0; y < 180; y += 5) {
    for (int x = 0; x < 240; x += 5, ++samples) {
      if (full.pixel(x, y) == k.colour) ++filled;
      const std::uint32_t p = plain.pixel(x, y);
      const std::uint32_t s = soft.pixel(x, y);
      if (p != k.colour && s != k.colour && s != p) ++tinted;
    }
  }
  // The objects are drawn over either flash.
  EXPECT_GT(filled, samples * 9 / 10) << "the full flash fills the play area";
  EXPECT_GT(tinted, samples / 2) << "the reduced one only shades the picture under it";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReducedFlashes,
                         ::testing::Values(FlashCase{"ScreenFlashWhite", 60, 0, 0xFFFFFFFF},
                                           FlashCase{"FlashModeWhite", 0, 2, 0xFFFFFFFF},
                                           FlashCase{"FlashModeRed", 0, 3, 0xFF0000FF}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace screens_test
