// A picture file the whole way the game takes it: the chunk search, the palette read from
// PLTE, the decode into a texture, and a recolour that patches a private copy's PLTE
// (entries taken from the file's own palette, turned and cut short) and decodes again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/canvas_host.h"
#include "handset/image.h"
#include "handset/palette.h"
#include "handset/png_chunk.h"
#include "handset/png_image.h"

namespace {

// The decoder takes sides up to 16384; a picture that large is a gigabyte of pixels and
// says nothing about the reader, so the target looks at the sizes the pack really uses.
constexpr std::uint32_t kLargestSide = 1024;

bool sideTooLarge(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t* header = vantor::getChunk(data, int(size), "IHDR");
  if (header == nullptr || vantor::readBigEndian32(header) < 8) return false;
  return vantor::readBigEndian32(header + 8) > kLargestSide ||
         vantor::readBigEndian32(header + 12) > kLargestSide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > (1u << 18) || sideTooLarge(data, size)) return 0;
  fuzz_host::CanvasHost::instance();
  const int n = int(size);
  {
    vantor::Palette own;
    own.create(data, n);
    vantor::Image plain = vantor::Image::createImage(data, n);
    vantor::Palette fromImage = plain.getPalette();

    vantor::Palette turned;
    const int count = own.getEntryCount();
    std::vector<std::int32_t> entries(std::size_t(count > 0 ? count : 1), 0x00FF00FF);
    for (int i = 0; i < count; ++i)
      entries[std::size_t(i)] = own.getEntry(std::uint8_t((i + 1) % count));
    turned.create(entries.data(), int(entries.size()));
    vantor::Image recoloured = vantor::Image::createPalettedImage(data, n, turned);
    turned.setEntryCount(std::uint8_t(count / 2));
    recoloured.setPalette(turned);

    std::vector<std::uint8_t> copy(data, data + size);
    vantor::PNGImage::_setPalette(copy.data(), n, turned);
    volatile int sink = plain.getWidth() + recoloured.getHeight() + fromImage.getEntryCount();
    (void)sink;
  }
  fuzz_host::CanvasHost::endInput();
  return 0;
}
