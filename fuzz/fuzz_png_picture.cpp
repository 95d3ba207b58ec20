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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The game's own decoded-pixel limit keeps every picture small enough to decode here.
  if (size > (1u << 18)) return 0;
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
