/*
 * Keeps a player's file from being overwritten after a read or a rename has gone wrong. take and
 * setAside can raise refused_, which stays up until reset; write asks mayWrite before it touches
 * the disk and hands the outcome to wrote. Both of those raise failed_ on trouble, and
 * takeFirstFailure reports that flag a single time.
 */
#include "platform/engine/kept_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/engine/printable.h"

namespace engine {

namespace {

// lstat sees a dangling symlink as taken too. Any error but ENOENT also counts as taken, since
// rename would silently replace a file already at that name.
bool taken(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

}  // namespace

std::string setAsideName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".bad-" + stamp;
  std::string name = base;
  // The bound matters when lstat keeps failing for another reason than ENOENT: every name then
  // looks taken.
  for (int n = 2; taken(name) && n < 1000; ++n) name = base + "-" + std::to_string(n);
  return name;
}

FileRead KeptFile::take(const std::string& path, FileRead read) {
  // A missing file is no refusal, so a first write can still create it.
  if (!read.bytes && !read.missing) {
    refused_ = true;
    std::fprintf(stderr, "vantor: %s: cannot be read (%s); %s\n", printable(path).c_str(),
                 read.problem.c_str(), unread_.c_str());
  }
  return read;
}

bool KeptFile::setAside(const std::string& path, const std::string& what) {
  const std::string aside = setAsideName(path);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    refused_ = true;
    std::fprintf(stderr, "vantor: %s: %s, and cannot be kept aside (%s); %s\n",
                 printable(path).c_str(), what.c_str(), std::strerror(errno), unread_.c_str());
    return false;
  }
  std::fprintf(stderr, "vantor: %s: %s; it is kept as %s, and a fresh one takes its place\n",
               printable(path).c_str(), what.c_str(),
               printable(std::filesystem::path(aside).filename().string()).c_str());
  return true;
}

bool KeptFile::write(const std::string& path, const Bytes& data) {
  if (!mayWrite()) return false;
  FileUtils::createDirectories(std::filesystem::path(path).parent_path().string());
  int error = 0;
  const bool written = FileUtils::writeFileAtomically(path, data.data(), data.size(), &error);
  return wrote(path, written, error);
}

bool KeptFile::mayWrite() {
  if (refused_) failed_ = true;
  return !refused_;
}

bool KeptFile::wrote(const std::string& path, bool written, int error) {
  if (written) return true;
  failed_ = true;
  // Running out of space twice prints one line; a permission error after it prints another.
  // failed_ is raised either way.
  if (told_.insert(error).second) {
    std::fprintf(stderr, "vantor: %s: cannot be written (%s); %s\n", printable(path).c_str(),
                 std::strerror(error), unwritten_.c_str());
  }
  return false;
}

bool KeptFile::takeFirstFailure() {
  if (!failed_ || failureTaken_) return false;
  failureTaken_ = true;
  return true;
}

}  // namespace engine
