/*
 * Turns names into full paths and leaves the file work to engine::FileUtils: writes go under the
 * writable path, reads to an absolute path or the data folder.
 */
#include "device/lib_file_manager.h"

#include "platform/engine/files.h"

namespace kelp_lib {

std::string Lib_FileManager::getSavePathStatic(const std::string& name) {
  return engine::FileUtils::instance().writablePath() + name;
}

engine::FileRead Lib_FileManager::loadFileDataStatic(const std::string& path, std::size_t limit) {
  const engine::FileUtils& files = engine::FileUtils::instance();
  // The empty test comes first because front() needs a character. Without a data folder, "a.bin"
  // would become "/a.bin" at the root, so it is reported missing.
  if (path.empty() || (path.front() != '/' && files.dataDirectory().empty())) {
    engine::FileRead none;
    none.missing = true;
    return none;
  }
  const std::string full = path.front() == '/' ? path : files.dataDirectory() + "/" + path;
  return engine::FileUtils::readFileWithin(full, limit);
}

bool Lib_FileManager::fileWriteStatic(const std::vector<std::uint8_t>& data,
                                      const std::string& name, int* error) {
  return engine::FileUtils::writeFileAtomically(getSavePathStatic(name), data.data(), data.size(),
                                                error);
}

}  // namespace kelp_lib
