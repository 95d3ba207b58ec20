#pragma once
// A picture decoded from PNG bytes into one texture. Recolouring rewrites the PLTE chunk
// of a private copy of the file and decodes that copy once.
#include <cstdint>

#include "handset/image.h"
#include "handset/palette.h"
#include "platform/engine/texture.h"

namespace vantor {

class PNGImage : public ImageImpl {
 public:
  static constexpr std::int32_t NoFile = -1;

  PNGImage() = default;
  ~PNGImage() override { release(); }

  // Picture `id` of the data pack; false (and empty) when the file is missing or empty.
  bool create(std::uint16_t id);
  bool create(std::uint16_t id, Palette& palette);
  bool create(const std::uint8_t* data, int size);
  bool create(const std::uint8_t* data, int size, Palette& palette);
  void release();
  // Reads the file again and decodes it through `palette`.
  void setPalette(Palette& palette) override;
  // The palette last given, or the file's own, read on the first call.
  Palette getPalette() override;

  void draw(kelp_lib::Lib_Render2_Manager* pool, int x, int y, int w, int h, int sx, int sy,
            bool flipX, bool flipY) override;
  ImageImpl* clone() const override;

  bool _create(const std::uint8_t* data, int size, Palette* palette);
  // Writes the palette's entries over the PLTE chunk's and renews the chunk's CRC.
  static bool _setPalette(std::uint8_t* data, int size, Palette& palette);

  std::int32_t imageId = NoFile;
  std::uint8_t* bytes = nullptr;  // with the palette patched in
  std::int32_t byteCount = 0;
  engine::Texture* texture = nullptr;  // one reference held
  Palette palette;
};

}  // namespace vantor
