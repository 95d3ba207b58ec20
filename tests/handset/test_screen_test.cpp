// The handset test screen: a fixed picture drawn through the graphics contexts headless,
// compared pixel for pixel with tests/handset/expected/test_screen.png.
//
// To make the expected picture again after a deliberate change of the drawing, run
//   VANTOR_WRITE_EXPECTED=1 test_handset --gtest_filter='TestScreen.*'
// then look at the new file (each pixel is one handset pixel) before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "handset/display_state.h"
#include "handset/graphics_brew.h"
#include "handset/graphics_ex.h"
#include "handset/graphics_helpers.h"
#include "handset/headless_screen.h"
#include "handset/image.h"
#include "handset/indexed_png.h"
#include "handset/sprite.h"
#include "handset/test_pictures.h"
#include "platform/engine/files.h"
#include "platform/engine/png.h"

namespace {

const std::string ExpectedPath =
    std::string(VANTOR_SOURCE_DIR) + "/tests/handset/expected/test_screen.png";

// A box with a white border, a dark inside and the distinct picture in its four flips.
void drawBox(GraphicsBrew& g, const vantor::Image& picture) {
  g.setColor(0xFFFFFF);
  g.drawRect(16, 16, 104, 40);
  g.setColor(0x000000);
  g.fillRect(17, 17, 103, 39);
  const std::uint16_t flips[] = {GraphicsBrew::FlipNone, GraphicsBrew::FlipBoth,
                                 GraphicsBrew::FlipVertical, GraphicsBrew::FlipHorizontal};
  for (int i = 0; i < 4; ++i) {
    g.drawFlippedImage(picture, 24 + 24 * i, 24, 8, 6, 0, 0, flips[i], GraphicsBrew::AnchorTopLeft);
  }
  // The same picture anchored by its centre and its bottom-right corner, and a region.
  g.drawImage(picture, 40, 48, GraphicsBrew::AnchorHCenter | GraphicsBrew::AnchorVCenter);
  g.drawImage(picture, 72, 54, GraphicsBrew::AnchorRight | GraphicsBrew::AnchorBottom);
  g.drawImage(picture, 96, 44, 3, 3, 4, 2, GraphicsBrew::AnchorTopLeft);
}

// A 272 x 240 layer drawn at doubled scale: checks and a picture, then shown as a band.
void drawLayer(GraphicsEx& layer, const vantor::Image& picture) {
  layer.setColor(0x203040);
  layer.fillRect(0, 0, 272, 240);
  layer.setColor(0x80A0C0);
  for (int y = 0; y < 4; ++y) {
    for (int x = (y & 1); x < 17; x += 2) layer.fillRect(x * 16, y * 16, 16, 16);
  }
  layer.drawImage(picture, 12, 4, GraphicsBrew::AnchorTopLeft);
  layer.drawFlippedImage(picture, 60, 10, GraphicsBrew::FlipHorizontal,
                         GraphicsBrew::AnchorTopLeft);
}

using TestScreen = handset_test::HeadlessScreen;

TEST_F(TestScreen, MatchesTheExpectedPicture) {
  const vantor::Image picture = handset_test::distinctPicture();
  vantor::Image layerImage = vantor::Image::createImage(272, 240, 0x111111);
  GraphicsEx* layer = layerImage.getGraphics();
  ASSERT_NE(layer, nullptr);
  drawLayer(*layer, picture);
  layer->updateRender();

  GraphicsBrew g(nullptr);
  g.clear(handset_colour::fromRGB(0x102040));
  // A render texture's rows are stored bottom-up, so source row 176 of the band is where
  // the top 64 rows of the layer lie; the blit turns them the right way up.
  drawImageBand(g, layerImage, -8, 150, 64, 176);
  drawBox(g, picture);

  vantor::Sprite sprites[2] = {vantor::Sprite(picture, 2, 1, 4, 4), vantor::Sprite(picture)};
  sprites[0].setPosition(160, 20);
  sprites[0].setFlipMode(GraphicsBrew::FlipVertical);
  sprites[1].setPosition(180, 20);
  g.drawSpriteSet(vantor::SpriteSet(sprites, 2));

  g.setClip(8, 8, 224, 224);
  g.trimming(0x404040);
  const engine::Bitmap screen = drawFrame();
  layer->renderclear();

  if (std::getenv("VANTOR_WRITE_EXPECTED") != nullptr) {
    ASSERT_TRUE(engine::writePNG(ExpectedPath, screen));
    GTEST_SKIP() << "wrote " << ExpectedPath;
  }
  const auto bytes = engine::FileUtils::readFile(ExpectedPath);
  ASSERT_TRUE(bytes.has_value()) << "missing " << ExpectedPath;
  engine::Bitmap expected;
  ASSERT_TRUE(engine::decodePNG(bytes->data(), bytes->size(), expected));
  EXPECT_EQ(handset_test::firstDifference(screen, expected), "");
}

}  // namespace
