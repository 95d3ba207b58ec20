/*
 * Loads sprites from picture files and checks both the sprite and the pixels it leaves in a frame.
 * The fixture points the engine's data folder at a temporary one, so the relative names given to
 * createWithFile are looked up among files each test has just written.
 */
#include <gtest/gtest.h>

#include <string>

#include "headless_view.h"
#include "platform/engine/files.h"
#include "platform/engine/png.h"
#include "platform/engine/sprite.h"
#include "support/temp_dir.h"

namespace engine_test {
namespace {

class SpriteFileTest : public HeadlessView {
 protected:
  void SetUp() override {
    HeadlessView::SetUp();
    saved = engine::FileUtils::instance().dataDirectory();
    engine::FileUtils::instance().setDataDirectory(data.path());
  }
  void TearDown() override {
    // The FileUtils instance outlives the test, so without this later tests would look in this
    // test's folder.
    engine::FileUtils::instance().setDataDirectory(saved);
    HeadlessView::TearDown();
  }
  testing_support::TempDir data;
  std::string saved;
};

TEST_F(SpriteFileTest, LoadsAPictureFromTheDataFolderAndShowsIt) {
  engine::Bitmap picture = solidBitmap(6, 4, kGreen);
  // One odd corner shows a flipped picture: bitmap row 0 must come out at the top, y 53.
  setPixel(picture, 0, 0, kRed);
  ASSERT_TRUE(engine::FileUtils::createDirectories(data.file("pad/tex")));
  ASSERT_TRUE(engine::writePNG(data.file("pad/tex/bg.png"), picture));
  engine::Sprite* sprite = engine::Sprite::createWithFile("pad/tex/bg.png");
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(sprite->texture(), nullptr);
  EXPECT_EQ(sprite->contentSize(), (engine::Size{6, 4}));
  EXPECT_EQ(sprite->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
  sprite->setPosition(103, 52);
  scene->addChild(sprite);
  const engine::Bitmap screen = frame();
  // Centred on its position: the picture covers x 100 to 105, y 50 to 53.
  EXPECT_EQ(screen.pixel(100, row(53)), kRed);
  EXPECT_EQ(screen.pixel(105, row(50)), kGreen);
  // One column past the last one, so a picture drawn too wide fails here.
  EXPECT_EQ(screen.pixel(106, row(50)), kBlack);
}

TEST_F(SpriteFileTest, AMissingOrBrokenFileGivesASpriteWithoutPicture) {
  // The eight signature bytes are right and only the rest is not PNG data, so looking at the
  // signature alone would not reject it.
  data.write("broken.png", "\x89PNG\r\n\x1a\n not really");
  for (const char* name : {"no/such.png", "broken.png"}) {
    engine::Sprite* sprite = engine::Sprite::createWithFile(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_EQ(sprite->texture(), nullptr) << name;
    EXPECT_EQ(sprite->contentSize(), (engine::Size{0, 0})) << name;
    // Added to the scene so that the frame below has to cope with sprites that hold no texture.
    scene->addChild(sprite);
  }
  EXPECT_EQ(frame().pixel(640, 360), kBlack);
}

}  // namespace
}  // namespace engine_test
