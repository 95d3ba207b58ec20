#pragma once
// Whole-file reads and writes: the save file in the player's data folder and the data
// files of the pack.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/files.h"

namespace kelp_lib {

class Lib_FileManager {
 public:
  // The writable folder with `name` appended directly.
  static std::string getSavePathStatic(const std::string& name);
  // The whole file of at most `limit` bytes, at a full path or under the data folder: its
  // bytes, or whether it is missing, or why it cannot be read.
  static engine::FileRead loadFileDataStatic(const std::string& path,
                                             std::size_t limit = engine::kLargestFile);
  // Replaces getSavePathStatic(name) as a whole, through a temporary file: on failure the
  // old file stays as it was, the answer is false and `error` (when given) holds the
  // system's errno.
  static bool fileWriteStatic(const std::vector<std::uint8_t>& data, const std::string& name,
                              int* error = nullptr);
};

}  // namespace kelp_lib
