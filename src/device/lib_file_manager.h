#pragma once
// Whole-file reads and writes: the save file in the player's data folder and the data
// files of the pack.
#include <cstdint>
#include <string>
#include <vector>

namespace kelp_lib {

class Lib_FileManager {
 public:
  // The writable folder with `name` appended directly.
  static std::string getSavePathStatic(const std::string& name);
  // The whole file, looked up in the data folder or as a full path; empty when missing.
  static std::vector<std::uint8_t> loadFileDataStatic(const std::string& path);
  // Replaces getSavePathStatic(name) as a whole, through a temporary file: on failure the
  // old file stays as it was and the answer is false.
  static bool fileWriteStatic(const std::vector<std::uint8_t>& data, const std::string& name);
};

}  // namespace kelp_lib
