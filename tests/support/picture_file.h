#pragma once
// A PNG the program wrote (a --screenshot or --screen-shot), decoded; an empty picture when
// the file is missing or does not decode.
#include <string>

#include "platform/engine/files.h"
#include "platform/engine/png.h"

namespace testing_support {

inline engine::Bitmap readPicture(const std::string& path) {
  engine::Bitmap picture;
  auto png = engine::FileUtils::readFile(path);
  if (png) engine::decodePNG(png->data(), png->size(), picture);
  return picture;
}

}  // namespace testing_support
