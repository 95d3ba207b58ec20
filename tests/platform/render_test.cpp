// Headless pixel checks of the engine's drawing: render-texture storage rows, sprites with
// mirrors and texture rectangles, polygons, and filtering when magnified.
#include <gtest/gtest.h>

#include <algorithm>

#include "headless_view.h"
#include "platform/engine/director.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/sprite.h"

namespace engine_test {
namespace {

using engine::Vec2;

using RenderTextureTest = HeadlessView;

// Drawing goes to the target between beginWithClear and end; visit draws the band directly,
// without it being in the scene. The stored rows are read first, then the same target is shown on
// the screen, because the two have opposite vertical order.
TEST_F(RenderTextureTest, StoresRowsBottomUpAndShowsRightWayUp) {
  engine::RenderTexture* target = engine::RenderTexture::create(32, 32);
  ASSERT_NE(target->texture(), nullptr);
  // A band along the top of the target in engine space (y 24 to 32).
  engine::DrawNode* band = filledBox(0, 24, 32, 32, {1, 0, 0, 1});
  target->beginWithClear({0, 0, 0, 0});
  band->visit();
  target->end();

  engine::Bitmap storage;
  ASSERT_TRUE(target->texture()->readPixels(storage));
  ASSERT_EQ(storage.width, 32);
  ASSERT_EQ(storage.height, 32);
  // Engine y is the storage row, so the band is in the last rows read from the top.
  for (int y = 0; y < 32; ++y) {
    EXPECT_EQ(storage.pixel(5, y), y >= 24 ? kRed : 0u) << "storage row " << y;
  }

  // Shown as a node (centred on its position) the band is at the top again.
  target->setPosition(100, 100);
  scene->addChild(target);
  const engine::Bitmap screen = frame();
  // A 32-pixel target centred on 100 covers 84 to 115, so the band from engine y 24 starts at 84 +
  // 24 = 108.
  for (int y = 84; y < 116; ++y) {
    EXPECT_EQ(screen.pixel(90, row(y)), y >= 108 ? kRed : kBlack) << "design y " << y;
  }
}

// begin, unlike beginWithClear, must leave the target's contents alone: the blue from the first
// pass has to survive outside the 2 x 2 green corner drawn in the second.
TEST_F(RenderTextureTest, DrawingWithoutClearKeepsEarlierPictures) {
  engine::RenderTexture* target = engine::RenderTexture::create(8, 8);
  target->beginWithClear({0, 0, 1, 1});
  target->end();
  engine::DrawNode* corner = filledBox(0, 0, 2, 2, {0, 1, 0, 1});
  target->begin();
  corner->visit();
  target->end();
  engine::Bitmap storage;
  ASSERT_TRUE(target->texture()->readPixels(storage));
  EXPECT_EQ(storage.pixel(0, 0), kGreen);
  EXPECT_EQ(storage.pixel(7, 7), kBlue);
}

// The colours expected on the screen at the sprite's four corners, after mirroring.
struct FlipCase {
  bool flipX;
  bool flipY;
  std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
};

// HeadlessView already derives from Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class SpriteFlipTest : public HeadlessView, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(SpriteFlipTest, ShowsTheTextureRectMirrored) {
  // A 4 x 2 picture; the texture rect (1, 0, 2, 2) picks   G B / R G   from it.
  engine::Bitmap picture = solidBitmap(4, 2, kWhite);
  setPixel(picture, 0, 0, kRed);
  setPixel(picture, 1, 0, kGreen);
  setPixel(picture, 2, 0, kBlue);
  setPixel(picture, 0, 1, kBlack);
  setPixel(picture, 1, 1, kRed);
  setPixel(picture, 2, 1, kGreen);
  setPixel(picture, 3, 1, kBlue);
  engine::Texture* texture = engine::Texture::createWithBitmap(picture);
  ASSERT_NE(texture, nullptr);
  engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, {{1, 0}, {2, 2}});
  EXPECT_EQ(sprite->contentSize(), (engine::Size{2, 2}));
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(10, 10);
  sprite->setFlippedX(GetParam().flipX);
  sprite->setFlippedY(GetParam().flipY);
  scene->addChild(sprite);

  const engine::Bitmap screen = frame();
  // The sprite covers design y 10 and 11, and y points up, so row(11) is its upper row. The two
  // black checks below make sure that it is no larger than 2 x 2.
  EXPECT_EQ(screen.pixel(10, row(11)), GetParam().topLeft);
  EXPECT_EQ(screen.pixel(11, row(11)), GetParam().topRight);
  EXPECT_EQ(screen.pixel(10, row(10)), GetParam().bottomLeft);
  EXPECT_EQ(screen.pixel(11, row(10)), GetParam().bottomRight);
  EXPECT_EQ(screen.pixel(12, row(10)), kBlack);
  EXPECT_EQ(screen.pixel(10, row(12)), kBlack);
}

// Green stands at the same two corners in the unmirrored and the doubly mirrored case; blue and
// red on the other diagonal tell them apart.
INSTANTIATE_TEST_SUITE_P(Mirrors, SpriteFlipTest,
                         ::testing::Values(FlipCase{false, false, kGreen, kBlue, kRed, kGreen},
                                           FlipCase{true, false, kBlue, kGreen, kGreen, kRed},
                                           FlipCase{false, true, kRed, kGreen, kGreen, kBlue},
                                           FlipCase{true, true, kGreen, kRed, kBlue, kGreen}));

using TextureRegionTest = HeadlessView;

// A region that runs past the picture maps texel for texel; its part beyond the edge
// repeats the edge texels, as a clamped texture does, instead of squeezing the picture.
TEST_F(TextureRegionTest, ARegionPastTheEdgeRepeatsTheEdgeTexels) {
  // A 4 x 3 picture in which every texel has a colour of its own.
  engine::Bitmap picture = solidBitmap(4, 3, kBlack);
  // Red encodes the column and green the row, both counted from 1 so that no texel equals the
  // black background. Texel (3, 2) is 0x403000FF.
  auto colourOf = [](int x, int y) {
    return 0x10000000u * std::uint32_t(x + 1) | 0x100000u * std::uint32_t(y + 1) | 0xFF;
  };
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) setPixel(picture, x, y, colourOf(x, y));
  engine::Texture* texture = engine::Texture::createWithBitmap(picture);
  ASSERT_NE(texture, nullptr);
  // Nearest filtering keeps each texel's colour exact, which the comparison below depends on.
  texture->setAliasTexParameters();
  texture->retain();  // outlives each case's sprite
  // The region's origin and size are in texels of the 4 x 3 picture; the origin may be negative or
  // lie beyond the edge.
  struct Case {
    const char* what;
    int sx, sy, w, h;
    bool flipX, flipY;
  };
  const Case cases[] = {
      {"inside", 1, 1, 2, 2, false, false},
      {"up to the edge", 2, 1, 2, 2, false, false},
      {"one past the right edge", 2, 0, 3, 3, false, false},
      {"past the right and bottom edges", 2, 1, 5, 4, false, false},
      {"before the left and top edges", -2, -1, 4, 3, false, false},
      {"wholly past the right edge", 6, 0, 2, 2, false, false},
      {"past the edge, mirrored", 2, 1, 5, 4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(
        texture, {{float(c.sx), float(c.sy)}, {float(c.w), float(c.h)}});
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    scene->addChild(sprite);
    const engine::Bitmap screen = frame();
    // Taken out before the next case, whose frame must show its own sprite alone.
    sprite->removeFromParent();
    // Region texel (x, y), counted from its top-left, shows at design (100 + x, 100 + h - 1 - y).
    for (int y = -1; y <= c.h; ++y) {
      for (int x = -1; x <= c.w; ++x) {
        const bool inside = x >= 0 && x < c.w && y >= 0 && y < c.h;
        // Mirroring happens within the region first and the clamping to the picture comes after.
        // With sx 2 and w 5, a mirrored x of 0 gives 2 + 4 = 6, clamped to column 3, while x 4
        // gives column 2. Unmirrored with sx -2, x from 0 to 3 gives columns 0, 0, 0, 1.
        const int tx = std::clamp(c.sx + (c.flipX ? c.w - 1 - x : x), 0, 3);
        const int ty = std::clamp(c.sy + (c.flipY ? c.h - 1 - y : y), 0, 2);
        ASSERT_EQ(screen.pixel(100 + x, row(100 + c.h - 1 - y)), inside ? colourOf(tx, ty) : kBlack)
            << "region texel " << x << "," << y;
      }
    }
  }
  texture->release();
}

using DrawNodeTest = HeadlessView;

// The box is checked pixel by pixel on both axes, with its upper bounds excluded. The triangle and
// the dot are sampled well away from their edges, so the result does not depend on how those edges
// are rasterised.
TEST_F(DrawNodeTest, FillsRectanglesExactlyAndPolygonsAndDotsInside) {
  scene->addChild(filledBox(50, 50, 60, 60, {0, 0, 1, 1}));
  engine::DrawNode* shapes = engine::DrawNode::create();
  const Vec2 triangle[] = {{0, 0}, {40, 0}, {0, 40}};
  shapes->drawSolidPoly(triangle, 3, {0, 1, 0, 1});
  shapes->drawDot({100, 0}, 10, {1, 0, 0, 1});
  shapes->setPosition(200, 200);
  scene->addChild(shapes);

  const engine::Bitmap screen = frame();
  for (int x = 48; x <= 61; ++x) {
    const bool inside = x >= 50 && x < 60;
    EXPECT_EQ(screen.pixel(x, row(55)), inside ? kBlue : kBlack) << "x " << x;
    EXPECT_EQ(screen.pixel(55, row(x)), inside ? kBlue : kBlack) << "y " << x;
  }
  // Relative to the node at (200, 200) the triangle's slanted side is x + y = 40: (5, 5) and (15,
  // 15) lie inside it and (35, 35) outside. The dot's centre is at x 300 with radius 10, so 307 is
  // inside and 313 outside.
  EXPECT_EQ(screen.pixel(205, row(205)), kGreen);
  EXPECT_EQ(screen.pixel(215, row(215)), kGreen);
  EXPECT_EQ(screen.pixel(235, row(235)), kBlack);
  EXPECT_EQ(screen.pixel(300, row(200)), kRed);
  EXPECT_EQ(screen.pixel(307, row(200)), kRed);
  EXPECT_EQ(screen.pixel(313, row(200)), kBlack);
}

// The parameter is true for nearest filtering and false for the texture's default filtering.
class FilteringTest : public HeadlessView, public ::testing::WithParamInterface<bool> {};

TEST_P(FilteringTest, NearestKeepsHardEdgesAtScaleThree) {
  const bool nearest = GetParam();
  engine::Bitmap picture = solidBitmap(2, 1, kBlack);
  setPixel(picture, 1, 0, kWhite);
  engine::Texture* texture = engine::Texture::createWithBitmap(picture);
  ASSERT_NE(texture, nullptr);
  if (nearest) texture->setAliasTexParameters();
  engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(400, 400);
  sprite->setScale(3);
  scene->addChild(sprite);

  const engine::Bitmap screen = frame();
  int between = 0;
  // Two texels at scale 3 fill x 400 to 405, with the edge between them at 403.
  for (int x = 400; x < 406; ++x) {
    const std::uint32_t p = screen.pixel(x, row(401));
    if (nearest) {
      EXPECT_EQ(p, x < 403 ? kBlack : kWhite) << "x " << x;
    }
    if (p != kBlack && p != kWhite) ++between;
  }
  if (!nearest) {
    EXPECT_GT(between, 0) << "linear filtering should blend across the edge";
  }
}

INSTANTIATE_TEST_SUITE_P(NearestAndLinear, FilteringTest, ::testing::Bool());

using SpriteTintTest = HeadlessView;

TEST_F(SpriteTintTest, TintsAndBlendsOverWhatIsBelow) {
  engine::Texture* texture = engine::Texture::createWithBitmap(solidBitmap(4, 4, kWhite));
  ASSERT_NE(texture, nullptr);
  engine::Sprite* below = engine::Sprite::createWithTexture(texture);
  // The texture is white, so the tint alone decides the sprite's colour.
  below->setColor({0, 0, 1, 1});
  below->setPosition(50, 50);
  scene->addChild(below);
  engine::Sprite* above = engine::Sprite::createWithTexture(texture);
  above->setColor({1, 0, 0, 0.5f});
  above->setPosition(51, 50);
  scene->addChild(above);

  const engine::Bitmap screen = frame();
  // Allows a difference of 2 in red, green and blue, since half of 255 may round either way; the
  // shifts start at 8, which leaves alpha out.
  auto near = [](std::uint32_t p, std::uint32_t want) {
    for (int shift = 8; shift <= 24; shift += 8) {
      if (std::abs(int((p >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 2) return false;
    }
    return true;
  };
  // Sprites are centred on their position: x 48 to 51 blue, 49 to 52 half red on top.
  EXPECT_EQ(screen.pixel(48, row(50)), kBlue);
  // At x 50 both sprites overlap, so half red mixes with half of the blue below; at x 52 there is
  // just black underneath, which leaves half red.
  EXPECT_TRUE(near(screen.pixel(50, row(50)), 0x800080FF)) << std::hex << screen.pixel(50, row(50));
  EXPECT_TRUE(near(screen.pixel(52, row(50)), 0x800000FF)) << std::hex << screen.pixel(52, row(50));
}

}  // namespace
}  // namespace engine_test
