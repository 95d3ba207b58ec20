#pragma once
// PNG writers for the content tools. Pictures go to memory so a pack step can compare the
// bytes with the file already in the data folder and leave an unchanged file alone.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace formats {

// An 8-bit palette picture. `indices` holds w*h palette indexes, row by row; `palette` holds
// up to 256 RGBA entries. A tRNS chunk is written when any entry's alpha is below 255, so the
// game can recolour palette entries and still keep transparent ones.
bool writeIndexedPNG(std::vector<uint8_t>& out, int w, int h, const std::vector<uint8_t>& indices,
                     const std::vector<std::array<uint8_t, 4>>& palette, std::string& error);

// A 32-bit RGBA picture; `rgba` holds w*h*4 bytes, row by row.
bool writeRGBAPNG(std::vector<uint8_t>& out, int w, int h, const std::vector<uint8_t>& rgba,
                  std::string& error);

}  // namespace formats
