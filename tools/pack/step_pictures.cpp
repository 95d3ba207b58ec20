// The numbered pictures of the stages: pixel-art sources in content/sprites/<n>.art where an
// artist has drawn one, generated sheets for the rest. Picture 1 (the font) comes from its
// own step; every picture's recoloured palette entries are checked here.
#include <filesystem>

#include "formats/game_numbers.h"
#include "formats/pixel_art.h"
#include "pack/pack_step.h"
#include "pack/pictures/sheets.h"

namespace {

formats::IndexedPicture generated(int n) {
  if (n == 2) return art::playerSheet();
  if (n == 3) return art::objectSheet();
  if (n == 4) return art::frameSheet();
  if (n == 5) return art::iconSheet();
  if (n >= 6 && n <= 21) return art::tileSheet(n - 6);
  if (n >= 24 && n <= 39) return art::bossSheet(n - 24);
  if (n == 40) return art::largeFigure();
  if (n == 41 || n == 42) return art::fortressSheet(n);
  return art::panelSheet(n);
}

void buildPictures(pack::Context& context) {
  for (int n = 0; n <= formats::kHighestPicture; ++n) {
    if (n == 1) continue;
    std::string error;
    formats::IndexedPicture picture;
    std::filesystem::path source = context.content / "sprites" / (std::to_string(n) + ".art");
    if (std::filesystem::exists(source)) {
      if (!formats::loadPixelArt(source.string(), picture, error)) {
        context.error(error);
        continue;
      }
    } else {
      picture = generated(n);
    }
    std::string name = "png/" + std::to_string(n) + ".png";
    std::vector<uint8_t> png;
    if (!formats::checkPalette(picture, formats::recolouredEntries(n), error) ||
        !formats::encodePicture(picture, png, error)) {
      context.error(name + ": " + error);
      continue;
    }
    context.writeFile(name, png);
  }
}

}  // namespace

VANTOR_PACK_STEP("pictures", 10, buildPictures);
