#pragma once
// The numbered pictures of the data pack: "png/<id>.png".
#include <cstdint>
#include <string>

#include "platform/engine/files.h"

namespace vantor {

std::string pictureFileName(std::uint16_t id);
// The whole file; empty when it is missing or empty.
engine::Bytes readPicture(std::uint16_t id);

}  // namespace vantor
