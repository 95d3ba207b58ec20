#include "formats/source_files.h"

#include <algorithm>
#include <filesystem>

#include "formats/bytes.h"

namespace formats {

bool gatherSources(const std::vector<std::string>& paths, const std::string& extension,
                   std::vector<SourceFile>& files, std::string& error) {
  namespace fs = std::filesystem;
  for (const std::string& path : paths) {
    std::vector<std::string> found;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
      for (const fs::directory_entry& e : fs::directory_iterator(path, ec))
        if (e.is_regular_file() && e.path().extension() == extension)
          found.push_back(e.path().string());
      std::sort(found.begin(), found.end());
      if (found.empty()) {
        error = path + ": no " + extension + " files in this folder";
        return false;
      }
    } else {
      found.push_back(path);
    }
    for (const std::string& f : found) {
      SourceFile source{f, {}};
      if (!readTextFile(f, source.text)) {
        error = f + ": cannot be read";
        return false;
      }
      files.push_back(std::move(source));
    }
  }
  return true;
}

}  // namespace formats
