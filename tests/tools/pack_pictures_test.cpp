// The pack builder turns picture sources into the pack's pictures with no code in between:
// editing one colour of a source, as a modder would, changes the built picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/bytes.h"
#include "formats/game_numbers.h"
#include "formats/picture_source.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::binPath;
using testing_support::runProgram;
using testing_support::TempDir;

constexpr int kEdited = 5;

// Every numbered picture as a 2 x 1 pixel-art source whose palette holds all the entries any
// picture has recoloured, so each one passes the builder's palette check.
void writeFixtureSprites(const TempDir& t) {
  std::string art = "size 2 1\ncolour . 0 00000000\n";
  for (int i = 1; i <= 17; ++i)
    art += "colour " + std::string(1, char('a' + i)) + " " + std::to_string(i) + " 102030\n";
  art += "reserve 1 2 3 4 5 6 7 16 17\nat 0 0\nb.\nend\n";
  for (int n = 0; n <= formats::kHighestPicture; ++n)
    if (n != 1) t.write("content/sprites/" + std::to_string(n) + ".art", art);
}

formats::Bytes buildPicture(const TempDir& t, int n) {
  auto r = runProgram({binPath("vantor-pack"), "--content", t.file("content"), "--out",
                       t.file("data"), "--only", "pictures"});
  EXPECT_EQ(r.status, 0) << r.err;
  formats::Bytes png;
  formats::readFile(t.file("data/png/" + std::to_string(n) + ".png"), png);
  return png;
}

formats::Rgba firstPixelColour(const formats::Bytes& png) {
  formats::IndexedPicture picture;
  std::string error;
  EXPECT_TRUE(formats::decodeIndexedPNG(png, picture, error)) << error;
  return picture.pixels.empty() ? formats::Rgba{} : picture.palette.at(picture.pixels[0]);
}

// The edited picture saved by a paint program: the fixture's picture with entry 1 `colour`.
void writePNGSource(const std::string& path, formats::Rgba colour) {
  formats::IndexedPicture picture(2, 1);
  picture.setColour(0, {0, 0, 0, 0});
  for (int i = 1; i <= 17; ++i) picture.setColour(i, {0x10, 0x20, 0x30, 0xFF});
  picture.setColour(1, colour);
  picture.pixels = {1, 0};
  formats::Bytes png;
  std::string error;
  ASSERT_TRUE(formats::encodePicture(picture, png, error)) << error;
  ASSERT_TRUE(formats::writeFile(path, png));
}

TEST(PackPictures, EditingOneColourOfASourceChangesTheBuiltPicture) {
  const formats::Rgba drawn{0x10, 0x20, 0x30, 0xFF}, edited{0xF0, 0x80, 0x10, 0xFF};
  for (bool asPNG : {false, true}) {
    TempDir t;
    writeFixtureSprites(t);
    const std::string source = t.file("content/sprites/" + std::to_string(kEdited));
    if (asPNG) {
      std::filesystem::remove(source + ".art");
      writePNGSource(source + ".png", drawn);
    }
    const formats::Bytes before = buildPicture(t, kEdited);
    const formats::Bytes untouched = buildPicture(t, kEdited + 1);
    ASSERT_EQ(firstPixelColour(before), drawn) << asPNG;

    if (asPNG) {
      writePNGSource(source + ".png", edited);
    } else {
      std::string art = testing_support::readText(source + ".art");
      art.replace(art.find("colour b 1 102030"), 17, "colour b 1 f08010");
      t.write("content/sprites/" + std::to_string(kEdited) + ".art", art);
    }
    const formats::Bytes after = buildPicture(t, kEdited);
    EXPECT_FALSE(after == before) << asPNG;
    EXPECT_EQ(firstPixelColour(after), edited) << asPNG;
    EXPECT_TRUE(buildPicture(t, kEdited + 1) == untouched) << asPNG;
  }
}

TEST(PackPictures, APictureWithNoSourceOrTwoSourcesFailsTheBuild) {
  for (bool both : {false, true}) {
    TempDir t;
    writeFixtureSprites(t);
    const std::string art = t.file("content/sprites/7.art");
    if (both)
      std::filesystem::copy_file(art, t.file("content/sprites/7.png"));
    else
      std::filesystem::remove(art);
    auto r = runProgram({binPath("vantor-pack"), "--content", t.file("content"), "--out",
                         t.file("data"), "--only", "pictures"});
    EXPECT_EQ(r.status, 1) << both;
    EXPECT_NE(r.err.find(both ? "png/7.png: two sources" : "png/7.png: no source"),
              std::string::npos)
        << r.err;
  }
}

// The title sprite is drawn over the screen, so a title whose hero reaches into the exit
// dialog's box would hide the dialog: the pack refuses it.
TEST(PackPictures, ATitleThatCoversTheExitDialogFailsTheBuild) {
  const struct {
    int heroWidth;
    bool builds;
  } cases[] = {{23, true}, {24, false}};
  for (const auto& c : cases) {
    TempDir t;
    const std::string art = "size 2 1\ncolour . 0 00000000\ncolour k 1 ffffff\nat 0 0\nkk\nend\n";
    t.write("content/logo/orvela_logo.txt", art);
    t.write("content/logo/title_name.txt", art);
    // Opaque from its first column: the step draws the hero 6 times larger against the
    // right edge, so 23 columns stay right of the box and 24 reach into it.
    std::string hero = "size " + std::to_string(c.heroWidth) + " 1\ncolour k 1 ffffff\nat 0 0\n" +
                       std::string(size_t(c.heroWidth), 'k') + "\nend\n";
    t.write("content/logo/hero.txt", hero);
    auto r = runProgram({binPath("vantor-pack"), "--content", t.file("content"), "--out",
                         t.file("data"), "--only", "logo"});
    EXPECT_EQ(r.status, c.builds ? 0 : 1) << c.heroWidth << r.err;
    EXPECT_EQ(r.err.find("covers the exit dialog's box") == std::string::npos, c.builds) << r.err;
    EXPECT_EQ(std::filesystem::exists(t.file("data/title.png")), c.builds) << c.heroWidth;
  }
}

}  // namespace
