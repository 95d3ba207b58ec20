// Pictures decoded on first use: the size is known at once, the pixels only when drawn, and
// a picture whose rows turn out damaged draws nothing and says so once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_view.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/files.h"
#include "platform/engine/png.h"
#include "platform/engine/sprite.h"
#include "support/temp_dir.h"

namespace engine_test {
namespace {

std::vector<std::uint8_t> pngOf(const engine::Bitmap& picture) {
  testing_support::TempDir dir;
  const std::string path = dir.file("picture.png");
  EXPECT_TRUE(engine::writePNG(path, picture));
  return engine::FileUtils::readFile(path).value_or(std::vector<std::uint8_t>{});
}

using PictureOnFirstUse = HeadlessView;

TEST_F(PictureOnFirstUse, IsDecodedWhenFirstDrawnAndShowsItsPixels) {
  struct Case {
    const char* what;
    bool clearTexel;           // texel (0, 0) fully transparent
    bool damaged;              // the image data cut short after a valid header
    std::uint32_t at00, at10;  // what shows at the picture's first two texels
    bool reported;
  };
  const Case cases[] = {
      {"opaque", false, false, kBlue, kBlue, false},
      {"with a clear texel", true, false, kRed, kBlue, false},
      {"damaged rows", false, true, kRed, kRed, true},
  };
  engine::DrawNode* backdrop = engine::DrawNode::create();
  const engine::Vec2 corners[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  backdrop->drawSolidPoly(corners, 4, {1, 0, 0, 1});
  scene->addChild(backdrop);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Bitmap picture = solidBitmap(3, 2, kBlue);
    if (c.clearTexel) setPixel(picture, 0, 0, 0x00000000);
    std::vector<std::uint8_t> png = pngOf(picture);
    if (c.damaged) png.resize(png.size() - 20);
    engine::Texture* texture = engine::Texture::createWithPNGWhenUsed(png, c.what);
    ASSERT_NE(texture, nullptr);
    texture->retain();  // looked at after its sprite is gone
    EXPECT_EQ(texture->contentSize(), (engine::Size{3, 2}));
    EXPECT_EQ(texture->handle(), nullptr) << "nothing decoded before it is used";
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(10, 10);
    scene->addChild(sprite);
    testing::internal::CaptureStderr();
    engine::Bitmap screen = frame();
    screen = frame();
    const std::string said = testing::internal::GetCapturedStderr();
    sprite->removeFromParent();
    EXPECT_EQ(screen.pixel(10, row(11)), c.at00);
    EXPECT_EQ(screen.pixel(11, row(11)), c.at10);
    EXPECT_EQ(texture->handle() != nullptr, !c.damaged);
    if (c.reported) {
      EXPECT_EQ(said, std::string("vantor: cannot read the picture ") + c.what + "\n")
          << "said once, under its name";
    } else {
      EXPECT_EQ(said, "");
    }
    texture->release();
  }
}

TEST_F(PictureOnFirstUse, BytesWithoutAHeaderGiveNoPicture) {
  std::vector<std::uint8_t> png = pngOf(solidBitmap(2, 2, kBlue));
  png.resize(20);
  EXPECT_EQ(engine::Texture::createWithPNGWhenUsed(png, "cut"), nullptr);
  EXPECT_EQ(engine::Texture::createWithPNGWhenUsed({}, "empty"), nullptr);
}

}  // namespace
}  // namespace engine_test
