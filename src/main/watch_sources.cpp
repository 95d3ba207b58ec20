/*
 * Compares snapshots of a folder tree and turns the differences into builder steps. lookAt takes a
 * snapshot, changedFiles compares two of them, and stepsFor looks up the top folder of each
 * changed file in a fixed table. The caller keeps the snapshots between looks.
 */
#include "main/watch_sources.h"

#include <algorithm>
#include <filesystem>

namespace vantor_main {

namespace {

struct SourceFolder {
  const char* folder;
  std::vector<const char*> steps;
};

// Each content folder and the pack steps that read it (tools/pack/*_step.cpp).
const std::vector<SourceFolder>& sourceFolders() {
  static const std::vector<SourceFolder> table = {
      {"maps", {"maps"}},        {"tiles", {"maps"}},          {"motions", {"motions"}},
      {"sprites", {"pictures"}}, {"damage", {"damage"}},       {"font", {"font", "text"}},
      {"text", {"text"}},        {"logo", {"logo"}},           {"pad", {"pad"}},
      {"sound", {"sounds"}},     {"config", {"achievements"}},
  };
  return table;
}

}  // namespace

// A folder that cannot be opened gives an empty look, and an error during the walk ends it with
// the files found so far; neither throws.
FolderLook lookAt(const std::string& dir) {
  namespace fs = std::filesystem;
  FolderLook look;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    std::error_code fileError;
    if (!it->is_regular_file(fileError)) continue;
    FileStamp stamp;
    stamp.time = it->last_write_time(fileError).time_since_epoch().count();
    stamp.size = it->file_size(fileError);
    if (fileError) continue;
    look[fs::relative(it->path(), dir, fileError).generic_string()] = stamp;
  }
  return look;
}

std::vector<std::string> changedFiles(const FolderLook& before, const FolderLook& now) {
  std::vector<std::string> changed;
  for (const auto& [name, stamp] : now) {
    auto old = before.find(name);
    if (old == before.end() || !(old->second == stamp)) changed.push_back(name);
  }
  // The first loop cannot see files that are gone, so they are added here, and the sort then
  // merges both groups into name order.
  for (const auto& [name, stamp] : before) {
    if (now.count(name) == 0) changed.push_back(name);
  }
  std::sort(changed.begin(), changed.end());
  return changed;
}

std::vector<std::string> stepsFor(const std::vector<std::string>& files) {
  std::vector<std::string> steps;
  for (const std::string& file : files) {
    // "font/a.png" gives "font". A file directly in the content folder has no slash, so top equals
    // the whole name and it is skipped.
    const std::string top = file.substr(0, file.find('/'));
    if (top == file) continue;
    for (const SourceFolder& source : sourceFolders()) {
      if (top != source.folder) continue;
      for (const char* step : source.steps) {
        // Changes in both maps and tiles ask for "maps" once; a change in font asks for "font",
        // then "text".
        if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
      }
    }
  }
  return steps;
}

}  // namespace vantor_main
