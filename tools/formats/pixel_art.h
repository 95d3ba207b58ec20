#pragma once
// Pixel art as text: a palette legend and character rows (layout in docs/formats.md).
//
//   # a comment
//   size 32 16
//   colour . 0 00000000      # character, palette index, RRGGBB or RRGGBBAA
//   colour k 3 202020
//   reserve 1 2              # entries the game recolours
//   at 0 0                   # rows follow, top-left corner at (0, 0), up to "end"
//   ..kk..
//   .k11k.
//   end
#include <string>

#include "formats/picture.h"

namespace formats {

// Parses `text`; `name` is used in messages, which read "name:line: what is wrong".
bool parsePixelArt(const std::string& text, const std::string& name, IndexedPicture& picture,
                   std::string& error);

// Reads and parses a file.
bool loadPixelArt(const std::string& path, IndexedPicture& picture, std::string& error);

}  // namespace formats
