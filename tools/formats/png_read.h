#pragma once
// Reads a PNG far enough to know the game can use it: it decodes, and for a palette picture
// how many palette entries its PLTE chunk holds.
#include <string>

#include "formats/bytes.h"

namespace formats {

struct PngInfo {
  int width = 0;
  int height = 0;
  bool indexed = false;
  int paletteEntries = 0;  // PLTE entries, 0 without a PLTE chunk
};

bool inspectPNG(const Bytes& bytes, PngInfo& info, std::string& error);

// Decodes to RGBA (for tests and previews).
bool decodePNGToRGBA(const Bytes& bytes, int& w, int& h, Bytes& rgba, std::string& error);

}  // namespace formats
