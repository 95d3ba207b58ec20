#pragma once
// The source of a numbered picture, as a modder keeps it: an indexed PNG saved by any paint
// program (`<n>.png`) or text pixel art (`<n>.art`, see pixel_art.h).
#include <string>

#include "formats/bytes.h"
#include "formats/picture.h"

namespace formats {

// Decodes a palette PNG of any bit depth into indexes and its palette (alpha from tRNS).
// Every entry of a PNG keeps its place, so every entry counts as reserved. Pictures that
// are not palette pictures are refused with a reason a modder can act on.
bool decodeIndexedPNG(const Bytes& png, IndexedPicture& picture, std::string& error);

// Reads `path` by its extension (.png or .art); messages start with the path.
bool loadPictureSource(const std::string& path, IndexedPicture& picture, std::string& error);

}  // namespace formats
