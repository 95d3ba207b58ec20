// Pixels of the handset screen and overlay, drawn headless through the graphics contexts.
#include <gtest/gtest.h>

#include <string>

#include "app/harness_hooks.h"
#include "handset/display_state.h"
#include "handset/graphics_brew.h"
#include "handset/graphics_ex.h"
#include "handset/headless_screen.h"
#include "handset/image.h"
#include "handset/indexed_png.h"
#include "handset/mutable_image.h"
#include "handset/test_pictures.h"
#include "platform/engine/director.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/label.h"
#include "support/label_font.h"

using handset_test::HeadlessScreen;
using handset_test::opaque;
using handset_test::Transparent;
using vantor::Image;

namespace {

using handset_test::distinctPicture;
using handset_test::plainPicture;
using handset_test::sourceColour;

using ScreenPixels = HeadlessScreen;

// The rectangle is half-open: x runs from 10 to 10 + 30 - 1 = 39 and y from 20 to 20 + 40 - 1 =
// 59. Two opposite corners inside and one pixel beyond each of the four sides pin its edges, so a
// shift or a size wrong by one fails here.
TEST_F(ScreenPixels, FillRectCoversExactlyItsRectangle) {
  GraphicsBrew g(nullptr);
  g.setColor(0xFF8000);
  g.fillRect(10, 20, 30, 40);
  const engine::Bitmap screen = drawFrame();
  ASSERT_EQ(screen.width, 240);
  ASSERT_EQ(screen.height, 240);
  EXPECT_EQ(screen.pixel(10, 20), opaque(0xFF8000));
  EXPECT_EQ(screen.pixel(39, 59), opaque(0xFF8000));
  EXPECT_EQ(screen.pixel(9, 20), Transparent);
  EXPECT_EQ(screen.pixel(40, 20), Transparent);
  EXPECT_EQ(screen.pixel(10, 19), Transparent);
  EXPECT_EQ(screen.pixel(10, 60), Transparent);
}

// A tint of 64 puts white over black at 64 / 255, so red should come out at 255 * 64 / 255 = 64.
// The tolerance of 2 leaves room for rounding in the blend. The tint covers 5 to 14 each way,
// which makes (4, 5) and (15, 15) the untouched neighbours.
TEST_F(ScreenPixels, TintRectBlendsItsColourOverWhatIsThere) {
  GraphicsBrew g(nullptr);
  g.setColor(0x000000);
  g.fillRect(0, 0, 20, 20);
  g.setColor(0xFFFFFF);
  g.tintRect(5, 5, 10, 10, 64);
  const engine::Bitmap screen = drawFrame();
  EXPECT_EQ(screen.pixel(4, 5), opaque(0x000000));
  const std::uint32_t tinted = screen.pixel(5, 5);
  const std::uint32_t red = tinted >> 24;
  EXPECT_NEAR(int(red), 64, 2) << std::hex << tinted;
  EXPECT_EQ(tinted & 0xFF, 0xFFu) << "the screen stays opaque";
  EXPECT_EQ(screen.pixel(15, 15), opaque(0x000000));
}

// With a size of 3 x 2 and a translation of (5, 6), the filled pixels are x 5 to 8 and y 6 to 8,
// which is 4 x 3. Callers that want an exact size use fillRect, whose far edge is one pixel
// nearer.
TEST_F(ScreenPixels, DrawRectFillsOneMoreEachWayAndTranslationMoves) {
  GraphicsBrew g(nullptr);
  g.translateX = 5;
  g.translateY = 6;
  g.setColor(0xFFFFFF);
  g.drawRect(0, 0, 3, 2);
  const engine::Bitmap screen = drawFrame();
  EXPECT_EQ(screen.pixel(5, 6), opaque(0xFFFFFF));
  EXPECT_EQ(screen.pixel(8, 8), opaque(0xFFFFFF));
  EXPECT_EQ(screen.pixel(9, 8), Transparent);
  EXPECT_EQ(screen.pixel(8, 9), Transparent);
  EXPECT_EQ(screen.pixel(4, 6), Transparent);
}

TEST_F(ScreenPixels, ClearUsesTheDisplayColourAndStartsTransparent) {
  GraphicsBrew g(nullptr);
  EXPECT_EQ(drawFrame().pixel(120, 120), Transparent);
  g.clear(handset_colour::fromRGB(0x204060));
  // The clear was issued before this call and is still expected in the next draw. The clear colour
  // must therefore survive the freeing of a frame's drawings.
  endFrame();
  const engine::Bitmap screen = drawFrame();
  EXPECT_EQ(screen.pixel(0, 0), opaque(0x204060));
  EXPECT_EQ(screen.pixel(239, 239), opaque(0x204060));
}

// The screen as the canvas shows it, magnified over a red backdrop lower on the game layer.
TEST_F(ScreenPixels, TheScreenCoversWhatLiesBelowOnceTheGameClearsIt) {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(gameLayer);
  engine::DrawNode* backdrop = engine::DrawNode::create();
  const engine::Vec2 corners[] = {{0, 0}, {1280, 0}, {1280, 720}, {0, 720}};
  backdrop->drawSolidPoly(corners, 4, {1, 0, 0, 1});
  gameLayer->addChild(backdrop, 0);
  // The higher order, 100 against 0, puts the handset screen in front of the backdrop, so red is
  // seen just where the screen is transparent.
  gameLayer->addChild(manager().screen, 100);
  engine::Director& director = engine::Director::instance();
  director.runWithScene(scene);
  // Composes the whole scene again and reads one handset pixel from it. It does not draw the pool,
  // so the fixture's drawFrame has to run first to bring the screen target up to date.
  auto shown = [&](int handsetX, int handsetY) {
    engine::Bitmap design;
    director.drawFrame();
    EXPECT_TRUE(director.readScreen(design));
    // The 240-pixel screen is shown three times larger, 720 wide, centred in 1280: (1280 - 720) /
    // 2 = 280. The added 1 takes the middle of the 3 x 3 block, away from its edges. Handset (5,
    // 5) is read at (296, 16).
    return design.pixel(280 + 3 * handsetX + 1, 3 * handsetY + 1);
  };
  GraphicsBrew g(nullptr);
  g.setColor(0x00FF00);
  g.fillRect(0, 0, 10, 10);
  drawFrame();
  EXPECT_EQ(shown(5, 5), opaque(0x00FF00));
  EXPECT_EQ(shown(20, 20), opaque(0xFF0000)) << "before any clear the backdrop shows through";
  EXPECT_FALSE(manager().screen->texture()->isOpaque());
  endFrame();
  // Covered from edge to edge, it is opaque even before a clear: the backdrop is hidden.
  g.setColor(0x0000FF);
  // One rectangle over the full 240 x 240 is enough for the target to report itself opaque. That
  // report is what lets it hide what lies below.
  g.fillRect(0, 0, 240, 240);
  drawFrame();
  EXPECT_TRUE(manager().screen->texture()->isOpaque());
  EXPECT_EQ(shown(20, 20), opaque(0x0000FF));
  endFrame();
  // Rows 0 to 238 are filled and row 239 is left out, so the opaque state of the previous frame
  // has to be given up again. The probe at y 239 looks through that one row.
  g.fillRect(0, 0, 240, 239);
  drawFrame();
  EXPECT_FALSE(manager().screen->texture()->isOpaque()) << "one row left clear";
  EXPECT_EQ(shown(20, 239), opaque(0xFF0000));
  endFrame();
  // After a clear the small green rectangle no longer decides opacity: the pixels around it show
  // the clear colour instead of the backdrop.
  g.clear(handset_colour::fromRGB(0x204060));
  g.setColor(0x00FF00);
  g.fillRect(0, 0, 10, 10);
  drawFrame();
  EXPECT_EQ(shown(5, 5), opaque(0x00FF00));
  EXPECT_EQ(shown(20, 20), opaque(0x204060));
  EXPECT_EQ(shown(239, 239), opaque(0x204060));
  EXPECT_TRUE(manager().screen->texture()->isOpaque());
  // The screen node belongs to the shared render manager, not to this scene, so it is taken out
  // before the scene is dropped.
  manager().screen->removeFromParent();
  director.runWithScene(nullptr);
}

// One row of the flip table. The offsets are written out by hand from the translation and the
// anchor, so the expected place does not come from the code under test.
struct FlipCase {
  std::uint16_t flip;
  int anchorFlags;
  int dx, dy;  // where the region's top-left lands, from the point given
  bool mirrorX, mirrorY;
};

TEST_F(ScreenPixels, ImageRegionWithEachFlipAndAnchor) {
  // The region of 4 x 3 at (2, 1) covers source x 2 to 5 and y 1 to 3, well inside the 8 x 6
  // picture. Each pixel's own colour shows both a wrong source offset and a wrong mirror.
  const Image picture = distinctPicture();
  ASSERT_EQ(picture.getWidth(), 8);
  constexpr int W = 4, H = 3, SX = 2, SY = 1, X = 100, Y = 50, TX = 7, TY = 3;
  // The anchor and translation apply only without a flip.
  const FlipCase cases[] = {
      {0, GraphicsBrew::AnchorTopLeft, TX, TY, false, false},
      {0, GraphicsBrew::AnchorHCenter | GraphicsBrew::AnchorVCenter, TX - W / 2, TY - H / 2, false,
       false},
      {0, GraphicsBrew::AnchorRight | GraphicsBrew::AnchorBottom, TX - W, TY - H, false, false},
      {0, GraphicsBrew::AnchorRight | GraphicsBrew::AnchorVCenter, TX - W, TY - H / 2, false,
       false},
      {2, GraphicsBrew::AnchorTopLeft, 0, 0, true, true},
      {4, GraphicsBrew::AnchorTopLeft, 0, 0, false, true},
      {6, GraphicsBrew::AnchorTopLeft, 0, 0, true, false},
      {6, GraphicsBrew::AnchorHCenter | GraphicsBrew::AnchorBottom, 0, 0, true, false},
  };
  // The translation is set for each case, including the flipped ones, where it must have no
  // effect. Unflipped with the top-left anchor the region lands at (107, 53); centred it lands at
  // (105, 52), because 3 / 2 is 1; with any flip in the table it lands at (100, 50).
  for (const FlipCase& c : cases) {
    GraphicsBrew g(nullptr);
    g.translateX = TX;
    g.translateY = TY;
    g.drawFlippedImage(picture, X, Y, W, H, SX, SY, c.flip, c.anchorFlags);
    const engine::Bitmap screen = drawFrame();
    const int left = X + c.dx;
    const int top = Y + c.dy;
    // Starting at -1 and ending at W and H adds a ring one pixel wide around the region. The ring
    // must be transparent, which catches a region drawn too large or one pixel off.
    for (int y = -1; y <= H; ++y) {
      for (int x = -1; x <= W; ++x) {
        const bool inside = x >= 0 && x < W && y >= 0 && y < H;
        // A mirrored axis reads the source from its far end. For flip 6 the top-left pixel comes
        // from source x 2 + 4 - 1 = 5 and y 1, which is the colour (150, 40, 200).
        const std::uint32_t want = inside ? opaque(sourceColour(SX + (c.mirrorX ? W - 1 - x : x),
                                                                SY + (c.mirrorY ? H - 1 - y : y)))
                                          : Transparent;
        ASSERT_EQ(screen.pixel(left + x, top + y), want)
            << "flip " << c.flip << " anchor " << c.anchorFlags << " at " << x << "," << y;
      }
    }
    // Without this the picture of one case would still be in the pool for the next and could fill
    // its transparent ring.
    endFrame();
  }
}

// The pool is checked instead of the pixels: flips 1 and 3 must not even add an entry. The call
// with flip 0 shows that the same picture and anchor do add one.
TEST_F(ScreenPixels, AnUnknownFlipDrawsNothing) {
  const Image picture = distinctPicture();
  GraphicsBrew g(nullptr);
  g.drawFlippedImage(picture, 0, 0, 1, GraphicsBrew::AnchorTopLeft);
  g.drawFlippedImage(picture, 0, 0, 3, GraphicsBrew::AnchorTopLeft);
  EXPECT_TRUE(manager().pool.empty());
  g.drawFlippedImage(picture, 0, 0, 0, GraphicsBrew::AnchorTopLeft);
  EXPECT_EQ(manager().pool.size(), 1u);
}

TEST_F(ScreenPixels, WholeImageAndSpriteSet) {
  const Image picture = distinctPicture();
  GraphicsBrew g(nullptr);
  // The 8 x 6 picture is centred on x 20 and stands on y 30, so it covers x 20 - 4 = 16 to 23 and
  // y 30 - 6 = 24 to 29. The two probes below are its first and last pixels.
  g.drawImage(picture, 20, 30, GraphicsBrew::AnchorHCenter | GraphicsBrew::AnchorBottom);
  // The first sprite shows the 2 x 2 region at (1, 2), the second the whole picture. With flip 6
  // the region's columns swap, so its left column shows source x 2 and its right column source x
  // 1, while the rows stay.
  vantor::Sprite sprites[2] = {vantor::Sprite(picture, 1, 2, 2, 2), vantor::Sprite(picture)};
  sprites[0].setPosition(200, 200);
  sprites[0].setFlipMode(6);
  sprites[1].setPosition(0, 0);
  sprites[1].setVisible(false);
  g.drawSpriteSet(vantor::SpriteSet(sprites, 2));
  const engine::Bitmap screen = drawFrame();
  EXPECT_EQ(screen.pixel(16, 24), opaque(sourceColour(0, 0)));
  EXPECT_EQ(screen.pixel(23, 29), opaque(sourceColour(7, 5)));
  EXPECT_EQ(screen.pixel(200, 200), opaque(sourceColour(2, 2)));  // mirrored across
  EXPECT_EQ(screen.pixel(201, 201), opaque(sourceColour(1, 3)));
  EXPECT_EQ(screen.pixel(0, 0), Transparent);  // the hidden sprite
}

// The three shapes overlap in pairs: red over x 0 to 9, blue over 5 to 14, red over 12 to 21.
// Mixing images with a rectangle shows that the drawing keeps the order of the calls and does not
// group entries by kind.
TEST_F(ScreenPixels, PoolOrderIsDrawOrder) {
  const Image red = plainPicture(10, 10, 0xFF0000);
  GraphicsBrew g(nullptr);
  g.drawImage(red, 0, 0, GraphicsBrew::AnchorTopLeft);
  g.setColor(0x0000FF);
  g.fillRect(5, 0, 10, 10);
  g.drawImage(red, 12, 0, GraphicsBrew::AnchorTopLeft);
  const engine::Bitmap screen = drawFrame();
  EXPECT_EQ(screen.pixel(2, 2), opaque(0xFF0000));
  EXPECT_EQ(screen.pixel(7, 2), opaque(0x0000FF));   // the rectangle covers the image
  EXPECT_EQ(screen.pixel(13, 2), opaque(0xFF0000));  // and the later image covers it
}

TEST_F(ScreenPixels, TrimmingPaintsOutsideTheClip) {
  GraphicsBrew g(nullptr);
  g.setClip(10, 20, 30, 40);
  g.trimming(0x00FF00);
  engine::Bitmap screen = drawFrame();
  EXPECT_EQ(screen.pixel(10, 20), Transparent);
  EXPECT_EQ(screen.pixel(39, 59), Transparent);
  // The first four probes lie one pixel beyond the left, right, top and bottom of the clip, which
  // spans x 10 to 39 and y 20 to 59. The last two are opposite corners of the screen.
  for (auto [x, y] : {std::pair{9, 30}, {40, 30}, {20, 19}, {20, 60}, {0, 0}, {239, 239}}) {
    EXPECT_EQ(screen.pixel(x, y), opaque(0x00FF00)) << x << "," << y;
  }
  endFrame();

  // A clip outside the screen is empty: the bottom band then covers everything.
  g.setClip(300, 0, 10, 10);
  g.trimming(0x00FF00);
  screen = drawFrame();
  // A grid of every seventh pixel, 35 x 35 probes, samples the whole screen. The assertion stops
  // at the first miss instead of reporting hundreds.
  for (int y = 0; y < 240; y += 7) {
    for (int x = 0; x < 240; x += 7) ASSERT_EQ(screen.pixel(x, y), opaque(0x00FF00));
  }
}

TEST_F(ScreenPixels, TheClipCutsNoDrawing) {
  GraphicsBrew g(nullptr);
  g.setClip(0, 0, 10, 10);
  g.setColor(0xFFFFFF);
  g.fillRect(0, 0, 50, 50);
  // The pixel (40, 40) is inside the 50 x 50 rectangle but far outside the 10 x 10 clip. Setting a
  // clip does not limit fillRect; in these tests trimming is what hides the area around it.
  EXPECT_EQ(drawFrame().pixel(40, 40), opaque(0xFFFFFF));
}

TEST_F(ScreenPixels, OffScreenContextDoublesWhatTheScreenContextDraws) {
  // The picture is 40 x 40 so that a region of 32 x 32 fits in it. Its seven greys repeat along
  // diagonals, so a shift of one pixel or a stretched copy changes the result.
  handset_test::IndexedPicture pattern = handset_test::diagonalPicture(40, 40, 7);
  const handset_test::Bytes png = handset_test::indexedPNG(pattern);
  const Image picture = Image::createImage(png.data(), int(png.size()));

  Image layer = Image::createImage(240, 240, 0);
  GraphicsEx* ex = layer.getGraphics();
  ASSERT_NE(ex, nullptr);
  EXPECT_EQ(ex->shift, 1);
  EXPECT_EQ(layer.getGraphics(), ex);  // made once
  // With a shift of 1 the position, the size and the source region are all doubled: (8, 8) with 16
  // x 16 becomes (16, 16) with 32 x 32 source pixels. The picture itself is not magnified, which
  // is why the plain on-screen call below gives the same pixels.
  ex->drawImage(picture, 8, 8, 16, 16, 0, 0, GraphicsBrew::AnchorTopLeft);
  // An off-screen context also collects its drawings first, and this call puts them into the
  // layer's texture. Read before it, the texture would lack the picture.
  ex->updateRender();
  engine::Bitmap offScreen;
  ASSERT_TRUE(kelp_lib::readRenderTexture(*layer.impl()->getIBitmap(), offScreen));

  GraphicsBrew g(nullptr);
  g.drawImage(picture, 16, 16, 32, 32, 0, 0, GraphicsBrew::AnchorTopLeft);
  const engine::Bitmap screen = drawFrame();
  EXPECT_EQ(handset_test::firstDifference(offScreen, screen), "");
  EXPECT_EQ(screen.pixel(16, 16), opaque(pattern.palette[0]));
  EXPECT_EQ(screen.pixel(48, 16), Transparent);
  ex->renderclear();
}

TEST_F(ScreenPixels, OffScreenFillRectIsNotScaled) {
  Image layer = Image::createImage(272, 240, 0x111111);
  GraphicsEx* ex = layer.getGraphics();
  ex->setColor(0x808080);
  ex->fillRect(0, 0, 272, 240);
  ex->updateRender();
  engine::Bitmap pixels;
  ASSERT_TRUE(kelp_lib::readRenderTexture(*layer.impl()->getIBitmap(), pixels));
  ASSERT_EQ(pixels.width, 272);
  // The corners and the centre must hold the rectangle's grey and not the 0x111111 given at
  // creation, so the rectangle reaches each side of the layer.
  for (auto [x, y] : {std::pair{0, 0}, {271, 0}, {0, 239}, {271, 239}, {136, 120}}) {
    EXPECT_EQ(pixels.pixel(x, y), opaque(0x808080)) << x << "," << y;
  }
  ex->renderclear();
}

TEST_F(ScreenPixels, OffScreenImageComesOutTheRightWayUp) {
  Image layer = Image::createImage(240, 240, 0);
  GraphicsEx* ex = layer.getGraphics();
  // Different colours at the top and the bottom make an upside-down result visible; with one
  // colour both bands would look right either way.
  ex->setColor(0xFF0000);
  ex->fillRect(0, 0, 240, 10);
  ex->setColor(0x0000FF);
  ex->fillRect(0, 230, 240, 10);
  ex->updateRender();
  // This drops the layer's finished drawings but not its pixels, which stay in the texture. The
  // layer can therefore be shown below, and its pool then has nothing to update.
  ex->renderclear();

  GraphicsBrew g(nullptr);
  g.drawImage(layer, 0, 0, GraphicsBrew::AnchorTopLeft);
  engine::Bitmap screen = drawFrame();
  EXPECT_EQ(screen.pixel(0, 0), opaque(0xFF0000));
  EXPECT_EQ(screen.pixel(239, 9), opaque(0xFF0000));
  EXPECT_EQ(screen.pixel(0, 230), opaque(0x0000FF));
  EXPECT_EQ(screen.pixel(120, 120), Transparent);
  endFrame();

  // A frame that draws nothing into the layer keeps what it holds.
  EXPECT_FALSE(ex->pool->update());
  g.drawImage(layer, 0, 0, GraphicsBrew::AnchorTopLeft);
  EXPECT_EQ(drawFrame().pixel(0, 0), opaque(0xFF0000));
  endFrame();

  // Until it is cleaned.
  ex->cleanRender();
  g.drawImage(layer, 0, 0, GraphicsBrew::AnchorTopLeft);
  screen = drawFrame();
  EXPECT_EQ(screen.pixel(0, 0), Transparent);
  EXPECT_EQ(screen.pixel(0, 230), Transparent);
}

TEST_F(ScreenPixels, AClonedOffScreenImageIsBlank) {
  Image layer = Image::createImage(16, 16, 0x123456);
  GraphicsEx* ex = layer.getGraphics();
  ex->setColor(0xFFFFFF);
  ex->fillRect(0, 0, 16, 16);
  ex->updateRender();
  ex->renderclear();
  // An image made from a size and a colour holds a MutableImage, which makes these casts valid.
  // The clone comes back as a bare pointer that the test owns and deletes at the end.
  auto* copy = static_cast<vantor::MutableImage*>(layer.impl()->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->width, 16);
  EXPECT_EQ(copy->fillColour, static_cast<vantor::MutableImage*>(layer.impl())->fillColour);
  engine::Bitmap pixels;
  ASSERT_TRUE(kelp_lib::readRenderTexture(*copy->bitmap, pixels));
  // The original is solid white by now, so a transparent pixel shows that the clone has a texture
  // of its own and took over the size and fill colour but not the drawing.
  EXPECT_EQ(pixels.pixel(0, 0), Transparent);
  delete copy;
}

TEST_F(ScreenPixels, TheHarnessReadsTheScreenTarget) {
  GraphicsBrew g(nullptr);
  g.setColor(0x00FFFF);
  g.fillRect(0, 0, 1, 1);
  const engine::Bitmap screen = drawFrame();
  engine::Bitmap shot;
  // The harness hook reads the same target as the fixture, so both pictures must agree in size,
  // row order and content. The single pixel in a corner would move if one of them were upside
  // down.
  ASSERT_TRUE(app::readGameScreen(shot));
  EXPECT_EQ(handset_test::firstDifference(shot, screen), "");
  EXPECT_EQ(shot.pixel(0, 0), opaque(0x00FFFF));
}

// The box around every pixel of the picture that is not fully transparent.
struct Box {
  // The starting values lie beyond any real coordinate, so the first pixel found sets all four
  // sides. The sides are inclusive: one pixel at (3, 4) gives left and right 3, top and bottom 4.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};

Box inkBox(const engine::Bitmap& b) {
  Box box;
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      // The low byte of a pixel is its alpha. Testing that alone counts black text and
      // half-transparent glyph edges as ink.
      if ((b.pixel(x, y) & 0xFF) == 0) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

using OverlayText = HeadlessScreen;

TEST_F(OverlayText, TextLandsInTheOverlayAtThreeTimesThePosition) {
  testing_support::useBlockLabelFont();
  GraphicsBrew g(nullptr);
  g.setColor(0xFFFFFF);
  // drawString places text 24 left and 8 up of the point given: handset (40, 30).
  g.drawString("HH", 64, 38, 1, 12);
  const engine::Bitmap screen = drawFrame();
  EXPECT_EQ(screen.pixel(40, 30), Transparent);  // nothing on the screen target
  const Box box = inkBox(overlayPixels());
  ASSERT_FALSE(box.empty());
  // Handset (40, 30) is overlay (120, 90). The upper limits leave some room because a glyph's ink
  // may start a little inside its cell.
  EXPECT_GE(box.left, 120);
  EXPECT_LT(box.left, 130);
  EXPECT_GE(box.top, 90);
  EXPECT_LT(box.top, 110);
  EXPECT_LT(box.bottom, 90 + 36);  // a 36-point line
  EXPECT_EQ(push_rgb, handset_colour::fromRGB(0xFFFFFF));
}

// The overlay is only composed while it holds text, and text never outlives its frame.
TEST_F(OverlayText, TheOverlayShowsTextOnlyInTheFramesThatDrawIt) {
  testing_support::useBlockLabelFont();
  GraphicsBrew g(nullptr);
  g.setColor(0xFFFFFF);
  // The sequence covers each change: text at once, text gone, still none, text back, text kept for
  // a second frame, and gone again.
  const bool frames[] = {true, false, false, true, true, false};
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE(testing::Message() << "frame " << i);
    if (frames[i]) g.drawString("HH", 64, 38, 1, 12);
    drawFrame();
    // Both checks are needed: a hidden overlay could still hold old text, and a visible one could
    // be blank.
    EXPECT_EQ(manager().overlay->isVisible(), frames[i]);
    EXPECT_EQ(inkBox(overlayPixels()).empty(), !frames[i]);
    endFrame();
  }
}

TEST_F(OverlayText, CentredTextIgnoresX) {
  testing_support::useBlockLabelFont();
  GraphicsBrew g(nullptr);
  g.setColor(0xFFFFFF);
  // The fourth argument is 0 here and 1 in the tests that place text by its x. The two x values, 5
  // and 200, lie far apart, so any influence of x would move the ink.
  g.drawString("HH", 5, 100, 0, 12);
  drawFrame();
  const Box left = inkBox(overlayPixels());
  endFrame();
  g.drawString("HH", 200, 100, 0, 12);
  drawFrame();
  const Box right = inkBox(overlayPixels());
  ASSERT_FALSE(left.empty());
  EXPECT_EQ(left.left, right.left);
  EXPECT_EQ(left.right, right.right);
  EXPECT_NEAR((left.left + left.right) / 2, 360, 3);  // the middle of handset x 120
}

TEST_F(OverlayText, ClippedTextIsCutToItsBox) {
  testing_support::useBlockLabelFont();
  GraphicsBrew g(nullptr);
  g.setColor(0xFFFFFF);
  // Text at handset y 200 is drawn at 720 - 3 * 192 = 144 inside a box 3 * 60 high, placed
  // with its top-left at (3 * 10, 3 * 60) in the overlay.
  g.drawStringClip("HHHHHHHHHHHH", 24, 200, 10, 0, 20, 60);
  drawFrame();
  const Box box = inkBox(overlayPixels());
  ASSERT_FALSE(box.empty());
  EXPECT_GE(box.left, 30);
  // The box is 60 overlay pixels wide from 30, so its last column is 89. Twelve letters at 36
  // points are much wider than that, so the right side is really cut.
  EXPECT_LT(box.right, 30 + 60);  // cut at 3 * 20 wide
  // The string makes one entry of its own kind, not one entry for each letter.
  EXPECT_EQ(manager().pool.size(), 1u);
  EXPECT_EQ(manager().pool[0].kind, kelp_lib::_RENDER_OBJECT::ClipText);
}

TEST_F(OverlayText, AnEmptyClipBoxDrawsNothing) {
  struct Case {
    int clipW, clipH;
    std::size_t entries;
  };
  // Zero or negative in either direction adds no entry, while 1 x 1 is the smallest box that does.
  const Case cases[] = {{0, 60, 0}, {20, 0, 0}, {-5, 60, 0}, {20, -1, 0}, {0, 0, 0}, {1, 1, 1}};
  GraphicsBrew g(nullptr);
  g.setColor(0xFFFFFF);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clipW << " x " << c.clipH);
    g.drawStringClip("HH", 24, 200, 10, 0, c.clipW, c.clipH);
    // The pool is counted before drawing, and the frame is then drawn and ended so that the next
    // case starts from an empty pool.
    EXPECT_EQ(manager().pool.size(), c.entries);
    drawFrame();
    endFrame();
  }
}

}  // namespace
