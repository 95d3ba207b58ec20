#include "platform/engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include "platform/engine/printable.h"

namespace fs = std::filesystem;

namespace engine {

#ifndef VANTOR_INSTALL_DATA_DIR
#define VANTOR_INSTALL_DATA_DIR "/usr/local/share/vantor"
#endif

FileUtils& FileUtils::instance() {
  static FileUtils utils;
  return utils;
}

static FileFault& faultHook() {
  static FileFault hook;
  return hook;
}

void FileUtils::setFault(FileFault fault) { faultHook() = std::move(fault); }

// The errno the fault hook gives this step (then also left in errno), or 0.
static int injected(FileStep step, const std::string& path) {
  const int error = faultHook() ? faultHook()(step, path) : 0;
  if (error != 0) errno = error;
  return error;
}

static bool isDirectory(const std::string& path) {
  // The error_code form makes a folder that cannot be examined count as absent instead of
  // throwing.
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

std::string FileUtils::findDataDirectory(const std::string& explicitDir,
                                         const std::string& programDir) {
  // An explicit folder that does not exist ends the search with "" and the later places are not
  // tried; the same holds for VANTOR_DATA below.
  if (!explicitDir.empty()) return isDirectory(explicitDir) ? explicitDir : std::string();
  if (const char* env = std::getenv("VANTOR_DATA"); env != nullptr && *env != '\0') {
    return isDirectory(env) ? std::string(env) : std::string();
  }
  if (!programDir.empty()) {
    // A program in /opt/vantor/bin gives /opt/vantor/data. The ".." is folded as text, without
    // following links.
    std::string beside = (fs::path(programDir) / ".." / "data").lexically_normal().string();
    if (isDirectory(beside)) return beside;
    // Installed under any prefix: <prefix>/bin/vantor reads <prefix>/share/vantor.
    std::string installed =
        (fs::path(programDir) / ".." / "share" / "vantor").lexically_normal().string();
    if (isDirectory(installed)) return installed;
  }
  return isDirectory(VANTOR_INSTALL_DATA_DIR) ? std::string(VANTOR_INSTALL_DATA_DIR)
                                              : std::string();
}

std::string FileUtils::findWritableDirectory(const std::string& explicitDir) {
  if (!explicitDir.empty()) return absoluteDirectory(explicitDir);
  // Only an absolute XDG_DATA_HOME counts; a relative one is passed over in favour of HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return (fs::path(xdg) / "vantor").string();
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return absoluteDirectory((fs::path(home) / ".local" / "share" / "vantor").string());
  }
  return absoluteDirectory("vantor-data");
}

std::string FileUtils::configPath(const std::string& name) {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::string(xdg) + "/vantor/" + name;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::string(home) + "/.config/vantor/" + name;
  }
  return "";
}

std::string FileUtils::absoluteDirectory(const std::string& dir) {
  if (dir.empty()) return dir;
  std::error_code ec;
  const fs::path absolute = fs::absolute(dir, ec);
  return ec ? dir : absolute.lexically_normal().string();
}

std::string FileUtils::writablePath() const {
  std::string dir = writableDir_.empty() ? findWritableDirectory("") : writableDir_;
  // The result is not checked: if the folder cannot be made, the path is returned all the same and
  // the later write fails. back() below needs a non-empty string, which holds because an empty
  // writableDir_ is replaced by findWritableDirectory(), whose every branch yields a name.
  createDirectories(dir);
  if (dir.back() != '/') dir += '/';
  return dir;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  std::error_code ec;
  if (name.front() == '/') return fs::is_regular_file(name, ec) ? name : std::string();
  if (dataDir_.empty()) return {};
  std::string path = (fs::path(dataDir_) / name).string();
  return fs::is_regular_file(path, ec) ? path : std::string();
}

std::optional<Bytes> FileUtils::getDataFromFile(const std::string& name, std::size_t limit) const {
  std::string path = fullPathForFilename(name);
  if (path.empty()) return std::nullopt;
  FileRead read = readFileWithin(path, limit);
  if (!read.bytes) {
    static std::mutex mutex;
    static std::set<std::string> told;
    std::lock_guard<std::mutex> lock(mutex);
    if (told.insert(path).second) {
      std::fprintf(stderr, "vantor: %s: cannot be read (%s); the game goes on without it\n",
                   printable(path).c_str(),
                   read.missing ? "gone since the start" : read.problem.c_str());
    }
  }
  return std::move(read.bytes);
}

std::optional<Bytes> FileUtils::readFile(const std::string& path) {
  return readFileWithin(path, kLargestFile).bytes;
}

static std::string sizeText(std::size_t bytes) {
  if (bytes >= (std::size_t(1) << 20) && bytes % (std::size_t(1) << 20) == 0) {
    return std::to_string(bytes >> 20) + " MiB";
  }
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

FileRead FileUtils::readFileWithin(const std::string& path, std::size_t limit) {
  FileRead result;
  const int fd =
      injected(FileStep::Open, path) != 0 ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.missing = errno == ENOENT || errno == ENOTDIR;
    if (!result.missing) result.problem = std::strerror(errno);
    return result;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    result.problem = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    result.problem = "is a folder";
  } else if (S_ISREG(st.st_mode) && std::uintmax_t(st.st_size) > limit) {
    result.problem = "is larger than " + sizeText(limit);
  }
  if (!result.problem.empty()) {
    ::close(fd);
    return result;
  }
  // A regular file's size is known; a device or a pipe is read in steps up to one byte past
  // the limit, which is how one that never ends is caught.
  Bytes data(S_ISREG(st.st_mode) ? std::size_t(st.st_size) + 1 : std::size_t(64) << 10);
  std::size_t used = 0;
  for (;;) {
    if (used == data.size()) {
      if (used > limit) break;
      data.resize(std::min(limit + 1, data.size() * 2));
    }
    const ssize_t n = injected(FileStep::Read, path) != 0
                          ? -1
                          : ::read(fd, data.data() + used, data.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.problem = std::strerror(errno);
      break;
    }
    if (n == 0) break;
    used += std::size_t(n);
  }
  ::close(fd);
  if (result.problem.empty() && used > limit) result.problem = "is larger than " + sizeText(limit);
  if (!result.problem.empty()) return result;
  data.resize(used);
  result.bytes = std::move(data);
  return result;
}

// Flushes a folder's list of names to the disk.
static bool flushFolder(const fs::path& folder, const std::string& forPath) {
  if (injected(FileStep::FlushFolder, forPath) != 0) return false;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

bool FileUtils::createDirectories(const std::string& path) {
  if (isDirectory(path)) return true;
  std::error_code ec;
  // The folders not there yet, deepest first.
  std::vector<fs::path> made;
  for (fs::path p = fs::path(path).lexically_normal(); !p.empty() && !fs::exists(p, ec);
       p = p.parent_path()) {
    made.push_back(p);
    if (p == p.parent_path()) break;
  }
  fs::create_directories(path, ec);
  if (!isDirectory(path)) return false;
  // A new folder's name lives in its parent: until that reaches the disk, a crash can lose
  // the folder with everything saved in it since.
  for (auto p = made.rbegin(); p != made.rend(); ++p) flushFolder(p->parent_path(), path);
  return true;
}

// The mode a file made the ordinary way gets (0644 under the usual umask). Read once,
// before main and its threads, since asking changes the umask for a moment.
static const mode_t kNormalFileMode = [] {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // A umask of 022 gives 0644, one of 077 gives 0600.
  return mode_t(0666 & ~mask);
}();

static bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    // write() may take fewer bytes than asked: if 4096 of 10000 go out, the loop carries on with
    // the other 5904. A call interrupted by a signal is repeated.
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= std::size_t(n);
  }
  return true;
}

// A writer killed between making its temporary file and the rename leaves the file behind;
// it is never read, and the next whole write of the same file removes it.
static void removeTemporariesOf(const fs::path& folder, const std::string& prefix,
                                const std::string& keep) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    // For save.dat the prefix is ".save.dat.", 10 characters, so only names of 16 match. The
    // length test spares ".save.dat.bak.Ab12Cd", a temporary of save.dat.bak, which starts the
    // same way but has 20.
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
        e.path().string() != keep) {
      fs::remove(e.path(), ec);
    }
  }
}

// The temporary files of `path` are named after it: a dot, its name, a dot, six characters.
static fs::path folderOf(const fs::path& target) {
  // A bare file name has an empty parent, which could be neither listed nor opened.
  return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}
static std::string temporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".";
}

void FileUtils::removeLeftoverTemporaries(const std::string& path) {
  const fs::path target(path);
  removeTemporariesOf(folderOf(target), temporaryPrefix(target), "");
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::uint8_t* data,
                                    std::size_t size, int* error) {
  auto fail = [error](int e) {
    if (error != nullptr) *error = e;
    return false;
  };
  const fs::path target(path);
  const fs::path folder = folderOf(target);
  const std::string prefix = temporaryPrefix(target);
  std::string temp = (folder / (prefix + "XXXXXX")).string();
  int fd = injected(FileStep::CreateTemporary, path) != 0 ? -1 : ::mkstemp(temp.data());
  if (fd < 0) return fail(errno);
  // mkstemp makes the file private (0600); what lands here (saves, pictures, dumps) is
  // the player's own ordinary file.
  bool ok = ::fchmod(fd, kNormalFileMode) == 0 &&
            (injected(FileStep::Write, path) == 0 && writeAll(fd, data, size)) &&
            (injected(FileStep::Flush, path) == 0 && ::fsync(fd) == 0);
  int failure = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok &&
      (injected(FileStep::Rename, path) != 0 || std::rename(temp.c_str(), path.c_str()) != 0)) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return fail(failure);
  }
  removeTemporariesOf(folder, prefix, temp);
  // The rename is only durable once the folder itself reaches the disk.
  if (!flushFolder(folder, path)) return fail(errno);
  if (error != nullptr) *error = 0;
  return true;
}

}  // namespace engine
