// vantor-pic: turns a pixel-art source into a palette PNG, checking recoloured entries.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "formats/bytes.h"
#include "formats/pixel_art.h"

static int usage(FILE* to) {
  std::fprintf(to,
               "usage: vantor-pic [--recolour N,N,...] SOURCE.art OUT.png\n"
               "  Writes the pixel-art picture SOURCE.art as a palette PNG.\n"
               "  --recolour   palette entries the game recolours in this picture; each must\n"
               "               be reserved in the source and present in its palette\n");
  return to == stderr ? 2 : 0;
}

int main(int argc, char** argv) {
  std::vector<std::string> files;
  std::vector<int> recoloured;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
      return usage(stdout);
    if (std::strcmp(argv[i], "--recolour") == 0 && i + 1 < argc) {
      std::istringstream list(argv[++i]);
      for (std::string item; std::getline(list, item, ',');) {
        char* end = nullptr;
        long v = std::strtol(item.c_str(), &end, 10);
        if (item.empty() || *end != 0 || v < 0 || v > 254) {
          std::fprintf(stderr, "vantor-pic: --recolour: '%s' is not an entry 0..254\n",
                       item.c_str());
          return 2;
        }
        recoloured.push_back(int(v));
      }
    } else if (argv[i][0] == '-') {
      std::fprintf(stderr, "vantor-pic: unknown option '%s'\n", argv[i]);
      return usage(stderr);
    } else {
      files.push_back(argv[i]);
    }
  }
  if (files.size() != 2) return usage(stderr);
  formats::IndexedPicture picture;
  std::string error;
  std::vector<uint8_t> png;
  if (!formats::loadPixelArt(files[0], picture, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (!formats::checkPalette(picture, recoloured, error) ||
      !formats::encodePicture(picture, png, error)) {
    std::fprintf(stderr, "vantor-pic: %s: %s\n", files[0].c_str(), error.c_str());
    return 1;
  }
  if (!formats::writeFile(files[1], png)) {
    std::fprintf(stderr, "vantor-pic: cannot write %s\n", files[1].c_str());
    return 1;
  }
  return 0;
}
