#pragma once
// What the watcher looks at: a folder's files with their times and sizes, what changed
// between two looks, and which pack steps a changed source asks for.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vantor_main {

struct FileStamp {
  std::int64_t time = 0;  // modification time, in the file system's own ticks
  std::uintmax_t size = 0;
  bool operator==(const FileStamp&) const = default;
};

// Every regular file under `dir`, by its path relative to `dir` ('/' between names).
using FolderLook = std::map<std::string, FileStamp>;
FolderLook lookAt(const std::string& dir);

// The files added, changed or gone between two looks, in name order.
std::vector<std::string> changedFiles(const FolderLook& before, const FolderLook& now);

// The pack builder's steps that build from the sources `files` (relative to the content
// folder), in the order given, each once; a file no step reads gives none.
std::vector<std::string> stepsFor(const std::vector<std::string>& files);

}  // namespace vantor_main
