/*
 * Passes whole-file reads and writes to the engine's file utilities, with writes going under the
 * writable folder.
 */
#include "device/lib_file_manager.h"

#include "platform/engine/files.h"

namespace kelp_lib {

std::string Lib_FileManager::getSavePathStatic(const std::string& name) {
  return engine::FileUtils::instance().writablePath() + name;
}

std::vector<std::uint8_t> Lib_FileManager::loadFileDataStatic(const std::string& path) {
  std::optional<engine::Bytes> bytes = engine::FileUtils::instance().getDataFromFile(path);
  // A missing file and an empty one look the same to the caller, so an empty result does not prove
  // absence.
  return bytes ? std::move(*bytes) : std::vector<std::uint8_t>();
}

bool Lib_FileManager::fileWriteStatic(const std::vector<std::uint8_t>& data,
                                      const std::string& name) {
  return engine::FileUtils::writeFileAtomically(getSavePathStatic(name), data.data(), data.size());
}

}  // namespace kelp_lib
