// vantor-draw: draws the first versions of the numbered pictures and writes them as indexed
// PNG sources. The pack reads the sources, never this program: run it on demand to start a
// sheet again from its generator, then edit the PNG in a paint program.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/sheets.h"
#include "flags/flags.h"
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

}  // namespace

int main(int argc, char** argv) {
  const flags::Command command{"vantor-draw",
                               "OUT_DIR [N...]",
                               "  Writes OUT_DIR/<n>.png for pictures " +
                                   std::to_string(kFirstDrawn) + ".." +
                                   std::to_string(formats::kHighestPicture) +
                                   " (or only the listed ones), overwriting the\n"
                                   "  files there.\n",
                               {},
                               1};
  std::vector<std::string> operands;
  if (auto status = flags::parse(command, argc, argv, operands)) return *status;
  std::vector<int> pictures;
  for (size_t i = 1; i < operands.size(); ++i) {
    long n = 0;
    if (!flags::parseNumber(operands[i], kFirstDrawn, formats::kHighestPicture, n))
      return flags::usageError(command, "'" + operands[i] + "' is not a picture " +
                                            std::to_string(kFirstDrawn) + ".." +
                                            std::to_string(formats::kHighestPicture));
    pictures.push_back(int(n));
  }
  if (pictures.empty())
    for (int n = kFirstDrawn; n <= formats::kHighestPicture; ++n) pictures.push_back(n);
  std::filesystem::path dir = operands[0];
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
