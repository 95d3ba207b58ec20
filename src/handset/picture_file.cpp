/*
 * Turns a picture id into its path and reads that file whole, giving empty bytes for a null
 * result.
 */
#include "handset/picture_file.h"

namespace vantor {

std::string pictureFileName(std::uint16_t id) { return "png/" + std::to_string(id) + ".png"; }

engine::Bytes readPicture(std::uint16_t id) {
  auto bytes = engine::FileUtils::instance().getDataFromFile(pictureFileName(id));
  return bytes ? std::move(*bytes) : engine::Bytes();
}

}  // namespace vantor
