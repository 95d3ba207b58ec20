/*
 * Turns PNG bytes into a texture, recoloured on request. The create() overloads first release what
 * is held and then meet in _create, which copies the bytes, patches the copy's PLTE chunk when a
 * palette is given, and decodes the result. A non-null `bytes` marks the image as loaded:
 * release() does nothing without it, and _create refuses to run over it.
 */
#include "handset/png_image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "handset/idisplay_wrapper.h"
#include "handset/picture_file.h"
#include "handset/png_chunk.h"
#include "platform/engine/png.h"

namespace vantor {

bool PNGImage::create(std::uint16_t id) {
  release();
  const engine::Bytes file = readPicture(id);
  if (file.empty()) return false;
  _create(file.data(), static_cast<int>(file.size()), nullptr);
  imageId = id;
  return true;
}

bool PNGImage::create(std::uint16_t id, Palette& given) {
  // A copy first: `given` may be this image's own palette, which release() empties.
  Palette wanted(given);
  release();
  const engine::Bytes file = readPicture(id);
  if (file.empty()) return false;
  if (!_create(file.data(), static_cast<int>(file.size()), &wanted)) return false;
  imageId = id;
  // release() emptied the member, so it is set again once loading has worked. It keeps every entry
  // given, even those beyond the end of the file's own chunk.
  palette = wanted;
  return true;
}

bool PNGImage::create(const std::uint8_t* data, int size) {
  release();
  return _create(data, size, nullptr);
}

bool PNGImage::create(const std::uint8_t* data, int size, Palette& given) {
  release();
  return _create(data, size, &given);
}

void PNGImage::release() {
  if (bytes == nullptr) return;
  std::free(bytes);
  bytes = nullptr;
  byteCount = 0;
  // Freed at the end of the frame unless a sprite of this frame still shows it.
  if (texture != nullptr) texture->autorelease();
  texture = nullptr;
  width = 0;
  height = 0;
  colours = 0;
  palette.setEntryCount(0);
}

void PNGImage::setPalette(Palette& given) { create(static_cast<std::uint16_t>(imageId), given); }

Palette PNGImage::getPalette() {
  // An image loaded by id alone has no entries yet. A picture without a PLTE chunk stays empty
  // here and is read again on the next call.
  if (palette.getEntryCount() == 0 && imageId != NoFile) {
    palette.create(static_cast<std::uint16_t>(imageId));
  }
  return palette;
}

void PNGImage::draw(kelp_lib::Lib_Render2_Manager* pool, int x, int y, int w, int h, int sx, int sy,
                    bool flipX, bool flipY) {
  // An undecoded image has width and height 0 and no texture, so nothing is drawn for it.
  if (sx < width && sy < height && texture != nullptr) {
    IDISPLAY_WRapper::_IIMAGE_Draw(pool, texture, x, y, w, h, sx, sy, flipX, flipY);
  }
}

ImageImpl* PNGImage::clone() const {
  auto* copy = new (std::nothrow) PNGImage();
  if (copy == nullptr) return nullptr;
  copy->width = width;
  copy->height = height;
  copy->colours = colours;
  copy->imageId = imageId;
  copy->palette = palette;
  // The clone reads and decodes the file again and so gets its own bytes and texture. An empty
  // palette patches no entries, which leaves the file's colours.
  copy->create(static_cast<std::uint16_t>(imageId), copy->palette);
  return copy;
}

bool PNGImage::_create(const std::uint8_t* data, int size, Palette* given) {
  if (bytes != nullptr || data == nullptr || size <= 0) return false;
  auto* copy = static_cast<std::uint8_t*>(std::malloc(size));
  if (copy == nullptr) return false;
  std::memcpy(copy, data, size);
  // This must come before decoding, since the texture is made from the patched bytes. The result
  // is ignored: a picture without a PLTE chunk loads with its colours unchanged.
  if (given != nullptr) _setPalette(copy, size, *given);
  bytes = copy;
  byteCount = size;

  engine::Bitmap decoded;
  // Bytes that do not decode still count as loaded: they are kept, while the size stays 0 and the
  // texture null.
  if (!engine::decodePNG(bytes, byteCount, decoded)) return true;
  width = static_cast<std::uint16_t>(decoded.width);
  height = static_cast<std::uint16_t>(decoded.height);
  colours = 32;  // decoded to RGBA
  texture = engine::Texture::createWithBitmap(decoded);
  // This is the reference that release() gives up through autorelease().
  if (texture != nullptr) texture->retain();
  return true;
}

bool PNGImage::_setPalette(std::uint8_t* data, int size, Palette& given) {
  std::uint8_t* chunk = getChunk(data, size, "PLTE");
  if (chunk == nullptr) return false;
  const std::uint32_t length = readBigEndian32(chunk);
  // The shorter palette sets the limit, so later entries of the file keep their colours: 4 given
  // entries change the first 12 bytes of a 48-byte chunk. getChunk has already proved that the
  // whole chunk lies inside the data.
  const int n = std::min(static_cast<int>(length / 3), given.getEntryCount());
  std::uint8_t* rgb = chunk + 8;
  for (int i = 0; i < n; ++i) {
    const std::int32_t entry = given.entries[i];
    rgb[3 * i] = static_cast<std::uint8_t>(entry >> 16);
    rgb[3 * i + 1] = static_cast<std::uint8_t>(entry >> 8);
    rgb[3 * i + 2] = static_cast<std::uint8_t>(entry);
  }
  CRC32 crc;
  // A decoder may reject a chunk whose CRC no longer fits its data, and getChunk would not find it
  // again.
  crc.update(chunk, 4, static_cast<int>(length + 4));
  writeBigEndian32(chunk + 8 + length, crc.value);
  return true;
}

}  // namespace vantor
