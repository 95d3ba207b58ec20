#pragma once
// PNG through libpng: decoding bytes to RGBA, and writing RGBA pictures (screenshots).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/texture.h"

namespace engine {

// False (and `out` empty) when the bytes are not a PNG that libpng accepts, including a
// chunk whose CRC does not match.
bool decodePNG(const std::uint8_t* data, std::size_t size, Bitmap& out);
// Decodes a band of rows at a time, so a large picture never lies whole in memory beside
// what it is decoded into: `begin` is told the size first, then `band` gets the rows from
// the top, `count` at a time (an interlaced picture comes as one band). Either may stop the
// decoding by returning false. False when the bytes do not decode or a callback stopped;
// the bands given by then are not the whole picture.
using PNGBegin = std::function<bool(int width, int height)>;
using PNGBand = std::function<bool(int firstRow, int count, const std::uint8_t* rgba)>;
bool decodePNGBands(const std::uint8_t* data, std::size_t size, const PNGBegin& begin,
                    const PNGBand& band);
// The picture's size from its header alone; false when the header does not decode.
bool readPNGSize(const std::uint8_t* data, std::size_t size, int& width, int& height);
bool writePNG(const std::string& path, const Bitmap& bitmap);

}  // namespace engine
