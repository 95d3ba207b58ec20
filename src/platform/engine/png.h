#pragma once
// PNG through libpng: decoding bytes to RGBA, and writing RGBA pictures (screenshots).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/texture.h"

namespace engine {

// The most pixels a picture may decode to: 8 Mi pixels (4096 x 2048, 32 MiB of RGBA),
// twice the largest picture the game has (the pad's sheet). One past it is refused before any
// pixel is allocated, with one line on stderr for each size refused; a picture's header of
// a few bytes could otherwise ask for a gigabyte.
inline constexpr std::size_t kLargestPicturePixels = std::size_t(1) << 23;
// True when a picture of that size may be decoded (sides from 1 to 16384, pixels within the
// budget).
bool pictureSizeAllowed(std::uint32_t width, std::uint32_t height);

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
