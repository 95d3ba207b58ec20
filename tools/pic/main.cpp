// vantor-pic: turns a pixel-art source into a palette PNG, checking recoloured entries.
#include <cstdio>
#include <string>
#include <vector>

#include "flags/flags.h"
#include "formats/bytes.h"
#include "formats/pixel_art.h"

// The command table only collects options. The work then runs in order: load, build the output in
// memory, write. Each failure prints to stderr and exits with 1.
int main(int argc, char** argv) {
  std::vector<int> recoloured;
  long scale = 1;
  bool svg = false;
  const flags::Command command{
      "vantor-pic",
      "SOURCE.art OUT",
      "  Writes the pixel-art picture SOURCE.art as a palette PNG (or as SVG).\n",
      {{"--scale", "", "N", "write every pixel as an N x N block (1 to 64)",
        [&](const std::string& v) { return flags::parseNumber(v, 1, 64, scale); }},
       {"--svg", "", "", "write an SVG of the pixels instead of a PNG",
        [&](const std::string&) { return svg = true; }},
       {"--recolour", "", "N,N,...",
        "palette entries the game recolours in this picture; each must be reserved in the "
        "source and present in its palette",
        [&](const std::string& v) {
          // The list is read as longs and narrowed to int on insertion, which loses nothing
          // because entries are already limited to palette indexes. Inserting at the end keeps
          // entries that are already there.
          std::vector<long> entries;
          if (!flags::parseNumberList(v, 0, formats::kMaxPaletteEntries - 1, entries)) return false;
          recoloured.insert(recoloured.end(), entries.begin(), entries.end());
          return true;
        }}},
      2,
      2};
  std::vector<std::string> files;
  // A status means the run is over, and its value becomes the exit code. Below this point files[0]
  // and files[1] are read without a size check, so both operands must be present.
  if (auto status = flags::parse(command, argc, argv, files)) return *status;
  formats::IndexedPicture picture;
  std::string error;
  std::vector<uint8_t> png;
  if (!formats::loadPixelArt(files[0], picture, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // The SVG is made from the picture as loaded; the palette check and the scale apply only to the
  // PNG branch.
  if (svg) {
    const std::string text = formats::pictureSvg(picture);
    png.assign(text.begin(), text.end());
  } else if (!formats::checkPalette(picture, recoloured, error) ||
             !formats::encodePicture(formats::magnified(picture, int(scale)), png, error)) {
    std::fprintf(stderr, "vantor-pic: %s: %s\n", files[0].c_str(), error.c_str());
    return 1;
  }
  // Reached only once the whole output is in memory, so a failed check or encoding never touches
  // the output file.
  if (!formats::writeFile(files[1], png)) {
    std::fprintf(stderr, "vantor-pic: cannot write %s\n", files[1].c_str());
    return 1;
  }
  return 0;
}
