/*
 * Turns the paths given to a tool into loaded source files, and a loaded file into numbered lines
 * of words; each line points back at its SourceFile, which must stay in place while the lines are
 * used.
 */
#include "formats/source_files.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "formats/bytes.h"

namespace formats {

std::vector<SourceLine> splitSourceLines(const SourceFile& f, bool stripComments) {
  std::vector<SourceLine> out;
  std::istringstream in(f.text);
  std::string raw;
  int n = 0;
  while (std::getline(in, raw)) {
    ++n;
    // Without a '#', find gives npos and min keeps the whole line.
    if (stripComments) raw.resize(std::min(raw.size(), raw.find('#')));
    SourceLine line{&f, n, {}};
    std::istringstream words(raw);
    for (std::string w; words >> w;) line.words.push_back(w);
    if (!stripComments || !line.words.empty()) out.push_back(std::move(line));
  }
  return out;
}

// Appends to `files` in the order of `paths`; a failure leaves those already loaded in place.
bool gatherSources(const std::vector<std::string>& paths, const std::string& extension,
                   std::vector<SourceFile>& files, std::string& error) {
  namespace fs = std::filesystem;
  for (const std::string& path : paths) {
    std::vector<std::string> found;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
      // A folder that cannot be listed yields no entries here and ends in the error below.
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
