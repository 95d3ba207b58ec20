// vantor-draw: draws the first versions of the numbered pictures and writes them as indexed
// PNG sources. The pack reads the sources, never this program: run it on demand to start a
// sheet again from its generator, then edit the PNG in a paint program.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/sheets.h"
#include "formats/bytes.h"
#include "formats/game_numbers.h"

namespace {

constexpr int kFirstDrawn = 2;  // picture 0 is drawn by hand, picture 1 is the font

formats::IndexedPicture drawn(int n) {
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

int usage(FILE* to) {
  std::fprintf(to,
               "usage: vantor-draw OUT_DIR [N...]\n"
               "  Writes OUT_DIR/<n>.png for pictures %d..%d (or only the listed ones),\n"
               "  overwriting the files there.\n",
               kFirstDrawn, formats::kHighestPicture);
  return to == stderr ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
    return usage(stdout);
  if (argc < 2 || argv[1][0] == '-') return usage(stderr);
  std::vector<int> pictures;
  for (int i = 2; i < argc; ++i) {
    char* end = nullptr;
    long n = std::strtol(argv[i], &end, 10);
    if (*argv[i] == 0 || *end != 0 || n < kFirstDrawn || n > formats::kHighestPicture) {
      std::fprintf(stderr, "vantor-draw: '%s' is not a picture %d..%d\n", argv[i], kFirstDrawn,
                   formats::kHighestPicture);
      return 2;
    }
    pictures.push_back(int(n));
  }
  if (pictures.empty())
    for (int n = kFirstDrawn; n <= formats::kHighestPicture; ++n) pictures.push_back(n);
  std::filesystem::path dir = argv[1];
  for (int n : pictures) {
    formats::IndexedPicture picture = drawn(n);
    std::vector<uint8_t> png;
    std::string error;
    std::string path = (dir / (std::to_string(n) + ".png")).string();
    if (!formats::encodePicture(picture, png, error) || !formats::writeFile(path, png)) {
      std::fprintf(stderr, "vantor-draw: %s: %s\n", path.c_str(),
                   error.empty() ? "cannot write" : error.c_str());
      return 1;
    }
  }
  return 0;
}
