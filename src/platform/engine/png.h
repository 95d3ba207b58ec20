#pragma once
// PNG through libpng: decoding bytes to RGBA, and writing RGBA pictures (screenshots).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/texture.h"

namespace engine {

// False (and `out` empty) when the bytes are not a PNG that libpng accepts, including a
// chunk whose CRC does not match.
bool decodePNG(const std::uint8_t* data, std::size_t size, Bitmap& out);
bool writePNG(const std::string& path, const Bitmap& bitmap);

}  // namespace engine
