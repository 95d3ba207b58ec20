// The numbered pictures of the stages, each from its source in content/sprites/: an indexed
// PNG (<n>.png) or text pixel art (<n>.art). Picture 1 (the font) comes from its own step.
// Every picture is written again through the one encoder, so the pack does not depend on
// how a paint program saved it, and the entries the game recolours are checked here.
#include <filesystem>

#include "formats/game_numbers.h"
#include "formats/picture_source.h"
#include "pack/pack_step.h"

namespace {

void buildPictures(pack::Context& context) {
  for (int n = 0; n <= formats::kHighestPicture; ++n) {
    if (n == 1) continue;
    std::string name = "png/" + std::to_string(n) + ".png";
    std::filesystem::path folder = context.content / "sprites";
    std::filesystem::path png = folder / (std::to_string(n) + ".png");
    std::filesystem::path art = folder / (std::to_string(n) + ".art");
    bool havePng = std::filesystem::exists(png), haveArt = std::filesystem::exists(art);
    if (havePng == haveArt) {
      context.error(name + (havePng ? ": two sources, " : ": no source, ") + png.string() +
                    (havePng ? " and " : " or ") + art.string());
      continue;
    }
    std::string error;
    formats::IndexedPicture picture;
    if (!formats::loadPictureSource((havePng ? png : art).string(), picture, error)) {
      context.error(error);
      continue;
    }
    std::vector<uint8_t> bytes;
    if (!formats::checkPalette(picture, formats::recolouredEntries(n), error) ||
        !formats::encodePicture(picture, bytes, error)) {
      context.error(name + ": " + error);
      continue;
    }
    context.writeFile(name, bytes);
  }
}

}  // namespace

VANTOR_PACK_STEP("pictures", 10, buildPictures);
