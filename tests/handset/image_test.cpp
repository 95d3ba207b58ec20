// Pictures of the data pack: loading by number, the palette swap end to end, the image
// handle, sprites cut from pictures, and the long-lived engine sprites and rectangles.
#include "handset/image.h"

#include <gtest/gtest.h>

#include <string>

#include "handset/graphics_brew.h"
#include "handset/headless_screen.h"
#include "handset/indexed_png.h"
#include "handset/lib_2d_sprite.h"
#include "handset/lib_graphics.h"
#include "handset/png_image.h"
#include "handset/sprite.h"
#include "platform/engine/files.h"
#include "support/temp_dir.h"

using handset_test::opaque;
using vantor::Image;
using vantor::Palette;

namespace {

// The file name comes from this number: writePicture stores it as png/7.png.
constexpr std::uint16_t PictureId = 7;

// A data folder holding picture 7: 4 x 1 pixels of entries 0, 1, 2, 3.
class DataPictures : public handset_test::HeadlessScreen {
 protected:
  // The base set-up comes first because drawing needs its targets. The data directory belongs to a
  // shared engine object, so the old one is saved for TearDown to put back.
  void SetUp() override {
    HeadlessScreen::SetUp();
    picture.width = 4;
    picture.height = 1;
    picture.palette = {0x000000, 0x112233, 0x445566, 0x778899};
    picture.pixels = {0, 1, 2, 3};
    writePicture(PictureId, picture);
    savedDataDir = engine::FileUtils::instance().dataDirectory();
    engine::FileUtils::instance().setDataDirectory(folder.path());
  }
  void TearDown() override {
    // Restored before anything else, so later tests do not look for their files in this test's
    // temporary folder.
    engine::FileUtils::instance().setDataDirectory(savedDataDir);
    HeadlessScreen::TearDown();
  }
  // Writes the picture where createImage(id) will look for it. Writing an id again replaces the
  // file for later loads.
  void writePicture(std::uint16_t id, const handset_test::IndexedPicture& p) {
    const handset_test::Bytes png = handset_test::indexedPNG(p);
    folder.write("png/" + std::to_string(id) + ".png", std::string(png.begin(), png.end()));
  }
  // The picture's pixels on row 0 of the screen.
  std::vector<std::uint32_t> drawnRow(const Image& image, int n) {
    // Draws the image at the screen's top left and reads the first n pixels of row 0. The frame is
    // ended before returning, so a second call in the same test does not draw the first image
    // again.
    GraphicsBrew g(nullptr);
    g.drawImage(image, 0, 0, GraphicsBrew::AnchorTopLeft);
    const engine::Bitmap screen = drawFrame();
    endFrame();
    std::vector<std::uint32_t> row;
    for (int x = 0; x < n; ++x) row.push_back(screen.pixel(x, 0));
    return row;
  }

  testing_support::TempDir folder;
  std::string savedDataDir;
  handset_test::IndexedPicture picture;
};

TEST_F(DataPictures, RecolouringGoesThroughThePLTEChunk) {
  Image image = Image::createImage(PictureId);
  ASSERT_EQ(image.getWidth(), 4);
  Palette palette = image.getPalette();
  ASSERT_EQ(palette.getEntryCount(), 4);
  EXPECT_EQ(palette.getEntry(2), 0x445566);

  // Only entries 1 and 3 change. Entries 0 and 2 must come out in the file's own colours, black
  // and 0x445566.
  palette.setEntry(1, 0xFF0000);
  palette.setEntry(3, 0x00FF00);
  image.setPalette(palette);
  EXPECT_EQ(drawnRow(image, 4), (std::vector<std::uint32_t>{opaque(0), opaque(0xFF0000),
                                                            opaque(0x445566), opaque(0x00FF00)}));
  // The image remembers the palette it was given.
  EXPECT_EQ(image.getPalette().getEntry(1), 0xFF0000);

  // A palette shorter than the file's replaces only the entries it has. Entry 0 becomes blue and
  // entry 1, never set, is 0 and so black, while entries 2 and 3 keep the file's colours.
  Palette two;
  two.setEntryCount(2);
  two.setEntry(0, 0x0000FF);
  const Image paletted = Image::createPalettedImage(PictureId, two);
  EXPECT_EQ(drawnRow(paletted, 4),
            (std::vector<std::uint32_t>{opaque(0x0000FF), opaque(0), opaque(0x445566),
                                        opaque(0x778899)}));
}

// A count of 256 does not fit in a byte, and index 255 is the last one a byte can hold, so both
// limits are met here.
TEST_F(DataPictures, TheLastOfTwoHundredFiftySixEntriesCanBeRecoloured) {
  handset_test::IndexedPicture full = handset_test::diagonalPicture(16, 16, 256);
  // The diagonal pattern of a 16 x 16 picture only reaches index 30, so each pixel gets its own
  // index instead. Index 255 then lies at (15, 15) and index 254 at (14, 15).
  for (int i = 0; i < 256; ++i) full.pixels[std::size_t(i)] = std::uint8_t(i);
  writePicture(8, full);
  Image image = Image::createImage(8);
  Palette palette = image.getPalette();
  ASSERT_EQ(palette.getEntryCount(), 256);
  palette.setEntry(255, 0xFF00FF);
  image.setPalette(palette);
  GraphicsBrew g(nullptr);
  g.drawImage(image, 0, 0, GraphicsBrew::AnchorTopLeft);
  const engine::Bitmap screen = drawFrame();
  EXPECT_EQ(screen.pixel(15, 15), opaque(0xFF00FF));
  EXPECT_EQ(screen.pixel(14, 15), opaque(full.palette[254]));
}

// A missing file still gives a handle that tests true. Callers have to look at the width to learn
// that nothing was loaded, and drawing such an image, or an empty handle, adds nothing to the
// pool.
TEST_F(DataPictures, MissingFilesLeaveEmptyImagesAndPalettes) {
  Image missing = Image::createImage(99);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing.getWidth(), 0);
  Palette palette;
  EXPECT_FALSE(palette.create(std::uint16_t(99)));
  vantor::PNGImage png;
  // Loaded with a good picture first, so the failed create below has something to release.
  ASSERT_TRUE(png.create(PictureId));
  EXPECT_FALSE(png.create(std::uint16_t(99), palette));
  EXPECT_EQ(png.width, 0);  // released even though the file was missing
  EXPECT_EQ(png.texture, nullptr);
  GraphicsBrew g(nullptr);
  g.drawImage(missing, 0, 0, GraphicsBrew::AnchorTopLeft);
  g.drawImage(Image(), 0, 0, GraphicsBrew::AnchorTopLeft);
  EXPECT_TRUE(manager().pool.empty());
}

TEST_F(DataPictures, BytesThatDoNotDecodeGiveAnImageOfNoSize) {
  handset_test::Bytes png = handset_test::indexedPNG(picture);
  // The last 20 bytes are the 12 of the IEND chunk, the 4 of the IDAT chunk's CRC and the 4 of the
  // zlib checksum.
  png.resize(png.size() - 20);  // the image data cut short
  Image broken = Image::createImage(png.data(), int(png.size()));
  EXPECT_EQ(broken.getWidth(), 0);
  auto* impl = static_cast<vantor::PNGImage*>(broken.impl());
  EXPECT_EQ(impl->texture, nullptr);
  EXPECT_NE(impl->bytes, nullptr);                                    // the bytes are kept
  EXPECT_FALSE(impl->_create(png.data(), int(png.size()), nullptr));  // already holds bytes
}

// Recolouring an image made by number reloads its file. One made from bytes has no number, so its
// palette reads as empty, and setting even a valid palette leaves it with no size.
TEST_F(DataPictures, APictureFromBytesHasNoFileToRecolourFrom) {
  const handset_test::Bytes png = handset_test::indexedPNG(picture);
  Image image = Image::createImage(png.data(), int(png.size()));
  ASSERT_EQ(image.getWidth(), 4);
  EXPECT_EQ(image.getPalette().getEntryCount(), 0);  // no file number to read it from
  Palette palette;
  ASSERT_TRUE(palette.create(png.data(), int(png.size())));
  image.setPalette(palette);
  EXPECT_EQ(image.getWidth(), 0);
}

// Copying the handle only adds a reference, while clone() makes a second picture with the same
// number and palette and a texture of its own. The clone is never put in a handle, so the test
// deletes it.
TEST_F(DataPictures, ACloneReloadsWithTheSamePalette) {
  Palette palette;
  palette.setEntryCount(1);
  palette.setEntry(0, 0xABCDEF);
  Image image = Image::createPalettedImage(PictureId, palette);
  Image copy(image);
  EXPECT_EQ(image.refCount(), 2);
  vantor::ImageImpl* made = image.impl()->clone();
  ASSERT_NE(made, nullptr);
  auto* png = static_cast<vantor::PNGImage*>(made);
  EXPECT_EQ(png->imageId, PictureId);
  EXPECT_EQ(png->palette.getEntry(0), 0xABCDEF);
  ASSERT_NE(png->texture, nullptr);
  delete made;
}

// An off-screen image ignores setPalette and keeps its size, where a picture from bytes would lose
// it. In turn, a picture from a file gives no graphics context to draw into.
TEST_F(DataPictures, OffScreenImagesHaveNoPalette) {
  Image layer = Image::createImage(8, 8, 0xFFFFFF);
  EXPECT_TRUE(layer.impl()->isMutable());
  EXPECT_EQ(layer.impl()->colours, 1 << 24);
  Palette palette;
  palette.setEntryCount(4);
  layer.setPalette(palette);
  EXPECT_EQ(layer.getWidth(), 8);
  EXPECT_EQ(layer.getPalette().getEntryCount(), 0);
  EXPECT_EQ(Image::createImage(PictureId).getGraphics(), nullptr);
}

// Even null data gives a handle with a picture object behind it, which is enough to count
// references without files or a screen.
TEST(HandsetImage, HandlesShareAndFreeTheirPicture) {
  Image a = Image::createImage(nullptr, 0);
  ASSERT_TRUE(a);
  EXPECT_EQ(a.refCount(), 1);
  {
    Image b = a;
    Image c;
    c = b;
    EXPECT_EQ(a.refCount(), 3);
    // Assigning a handle to itself must leave the count at 3; letting go of the old picture before
    // taking the new one could free it.
    Image& same = c;
    c = same;
    EXPECT_EQ(a.refCount(), 3);
  }
  EXPECT_EQ(a.refCount(), 1);
  // After reset the handle is false but can still be asked for its width, which is 0.
  a.reset();
  EXPECT_FALSE(a);
  EXPECT_EQ(a.getWidth(), 0);
  Image empty;
  Image copy = empty;
  EXPECT_FALSE(copy);
}

using Sprites = DataPictures;

// The region's start may equal the picture's size but not pass it: with a 4 x 1 picture (4, 1) is
// taken, while x 5 or y 2 is refused. A negative start or a zero width or height is refused too. A
// refused call leaves the sprite without an image instead of keeping the old one.
TEST_F(Sprites, SetImageTakesARegionOnlyInsideThePicture) {
  const Image image = Image::createImage(PictureId);
  struct Case {
    int sx, sy, w, h;
    bool taken;
  } cases[] = {{0, 0, 2, 1, true},   {4, 1, 2, 2, true},   {0, 0, 0, 16, false},
               {0, 0, 16, 0, false}, {-1, 0, 2, 1, false}, {0, -1, 2, 1, false},
               {5, 0, 1, 1, false},  {0, 2, 1, 1, false}};
  for (const Case& c : cases) {
    vantor::Sprite sprite;
    sprite.setPosition(9, 9);
    sprite.setFlipMode(2);
    sprite.setImage(image, c.sx, c.sy, c.w, c.h);
    const auto* d = sprite.data();
    EXPECT_EQ(bool(d->image), c.taken) << c.sx << "," << c.sy << " " << c.w << "x" << c.h;
    EXPECT_EQ(d->width, c.taken ? c.w : 0);
    EXPECT_EQ(d->srcX, c.taken ? c.sx : 0);
    EXPECT_EQ(d->flipMode, 0);  // cleared either way
    EXPECT_EQ(d->x, 9);         // the position is kept
  }
  // Without a region the sprite takes the whole picture as its frame.
  const vantor::Sprite whole(image);
  EXPECT_EQ(whole->frameWidth, 4);
  EXPECT_EQ(whole->height, 1);
}

// An unknown code leaves the mode as it was: 5 after 4 keeps 4, and 7 and then -1 after 6 keep 6.
// Code 3 is kept here, although drawFlippedImage draws nothing for it.
TEST_F(Sprites, FlipModeTakesOnlyKnownCodes) {
  vantor::Sprite sprite;
  const struct {
    int mode;
    int kept;
  } steps[] = {{4, 4}, {5, 4}, {6, 6}, {7, 6}, {-1, 6}, {0, 0}, {3, 3}};
  for (const auto& s : steps) {
    sprite.setFlipMode(s.mode);
    EXPECT_EQ(sprite->flipMode, s.kept) << "after " << s.mode;
  }
}

// The set refers to the sprites' data, so a move made after the set was built shows through it.
// Index 3 is one past the end and gives a sprite without an image.
TEST_F(Sprites, ASetSharesItsSpritesData) {
  vantor::Sprite sprites[3];
  const vantor::SpriteSet set(sprites, 3);
  EXPECT_EQ(set.getCount(), 3);
  sprites[1].setPosition(40, 50);
  EXPECT_EQ(set.getSprite(1)->x, 40);
  EXPECT_EQ(vantor::SpriteSet().getCount(), 0);
  EXPECT_EQ(set.getSprite(3).data()->image.impl(), nullptr);
}

using EngineHelpers = DataPictures;

// The rectangle's first pair is its centre, which becomes the node's position. A second call on
// the same object must leave one child in the layer, not two.
TEST_F(EngineHelpers, FillRectNodeIsCentredAndReplaced) {
  kelp_lib::Lib_Graphics fade;
  fade.setFillRect(gameLayer, {{640, 360}, {1280, 720}}, 5, {0, 0, 0, 1}, true);
  ASSERT_NE(fade.node, nullptr);
  EXPECT_EQ(fade.node->parent(), gameLayer);
  EXPECT_EQ(fade.node->position(), (engine::Vec2{640, 360}));
  EXPECT_EQ(fade.node->localZOrder(), 5);
  fade.setFillRect(gameLayer, {{10, 10}, {4, 4}}, 6, {1, 1, 1, 1}, false);
  EXPECT_EQ(gameLayer->children().size(), 1u);
  EXPECT_FALSE(fade.node->isVisible());
  EXPECT_EQ(fade.size, (engine::Size{4, 4}));

  engine::DrawNode* dot =
      kelp_lib::Lib_Graphics::drawPoint(gameLayer, 1, 2, 3, {1, 0, 0, 1}, true, 9);
  EXPECT_EQ(dot->parent(), gameLayer);
  EXPECT_EQ(dot->localZOrder(), 0);
}

// The path is relative to the data directory the fixture set. The last argument is the visibility,
// and release() also takes the sprite out of the layer.
TEST_F(EngineHelpers, LoadFromFilePlacesThePictureInTheScene) {
  kelp_lib::Lib_2DSprite background;
  background.LoadFromFile(gameLayer, "png/7.png", 3, false);
  ASSERT_NE(background.sprite, nullptr);
  EXPECT_EQ(background.sprite->parent(), gameLayer);
  EXPECT_EQ(background.size, (engine::Size{4, 1}));
  EXPECT_FALSE(background.sprite->isVisible());
  EXPECT_EQ(background.sprite->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
  background.setPos(640, 360);
  EXPECT_EQ(background.sprite->position(), (engine::Vec2{640, 360}));
  EXPECT_EQ(background.x, 640);
  background.release();
  EXPECT_TRUE(gameLayer->children().empty());
}

}  // namespace
