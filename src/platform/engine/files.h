#pragma once
// File access: read-only data from the data directory, the player's writable directory,
// whole-file reads and whole-file writes that never leave a torn file.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// The largest file any reader takes (a music stream a player dropped in); each reader that
// knows its format asks for less.
inline constexpr std::size_t kLargestFile = std::size_t(64) << 20;
// The player's own text files (keys, settings, controller mappings, profile, input scripts
// and recordings): far above any one a person writes or a long recording makes.
inline constexpr std::size_t kPlayerTextLimit = std::size_t(4) << 20;

struct FileRead {
  std::optional<Bytes> bytes;
  // No file there: for most of the player's files simply the defaults, so not a problem.
  bool missing = false;
  // Otherwise why there are no bytes, as a phrase: "is a folder", "is larger than 4 MiB",
  // the system's reason.
  std::string problem;
};

// The steps of a whole-file read or write that the system can refuse.
enum class FileStep { Open, Read, CreateTemporary, Write, Flush, Rename, FlushFolder };
// Asked before each step with the file's path; a non-zero answer is the errno the step
// fails with. The tests use it for what root or an ordinary disk cannot be made to do.
using FileFault = std::function<int(FileStep step, const std::string& path)>;

class FileUtils {
 public:
  static FileUtils& instance();
  // Replaces the fault hook (an empty one injects nothing). Before any file is used.
  static void setFault(FileFault fault);

  // The data directory: `explicitDir` (from --data) when set, else $VANTOR_DATA, else the
  // pack built beside the program (<program dir>/../data), else the pack installed with it
  // (<program dir>/../share/vantor), else the compiled-in share directory. Returns the directory
  // chosen, or "" when none of them exists.
  static std::string findDataDirectory(const std::string& explicitDir,
                                       const std::string& programDir);
  void setDataDirectory(std::string dir) { dataDir_ = std::move(dir); }
  const std::string& dataDirectory() const { return dataDir_; }

  // The user's data directory: `explicitDir` (from --save-dir) when set, else
  // $XDG_DATA_HOME/vantor, else ~/.local/share/vantor, else vantor-data in the working
  // folder; always as an absolute path, so the save is never looked up like a data file.
  static std::string findWritableDirectory(const std::string& explicitDir);
  // Stored absolute: a relative folder is resolved against the working folder now, once.
  void setWritableDirectory(const std::string& dir) { writableDir_ = absoluteDirectory(dir); }
  // With a trailing '/', created on first use.
  std::string writablePath() const;

  // A name relative to the data directory, or an absolute path, to a full path; "" when
  // no such file exists.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
  // A data file of at most `limit` bytes. One that is there but cannot be read (refused by
  // the system, past the limit, gone since it was found) gives nothing, as a missing one
  // does, with one line on stderr the first time.
  std::optional<Bytes> getDataFromFile(const std::string& name,
                                       std::size_t limit = kLargestFile) const;

  // Reads a whole file at a full path, of at most kLargestFile bytes; nothing when it
  // cannot (readFileWithin says why).
  static std::optional<Bytes> readFile(const std::string& path);
  // Reads a whole file of at most `limit` bytes. Never throws: a folder, a file the system
  // refuses or fails to read, one that went away and one past the limit give no bytes and
  // a reason. A device or pipe that never ends stops at the limit too.
  static FileRead readFileWithin(const std::string& path, std::size_t limit);
  // Writes a whole file: a temporary file in the same folder, flushed to disk, renamed
  // over the old file, then the folder flushed. On failure false is returned with the
  // system's errno in `error` when given: the old file is untouched, unless only the last
  // flush of the folder failed, when the new content is in place but may not outlive a
  // crash. A success also removes the temporary files of earlier writes of the same file
  // that were killed before their rename.
  static bool writeFileAtomically(const std::string& path, const std::uint8_t* data,
                                  std::size_t size, int* error = nullptr);
  // Removes what such killed writes of `path` left behind, for a reader that starts up and
  // may not write the file for a long while.
  static void removeLeftoverTemporaries(const std::string& path);
  // Makes the folder and any missing folder above it, each new one flushed into its
  // parent so that it outlives a crash. False when the folder is not there afterwards.
  static bool createDirectories(const std::string& path);
  // The player's settings file `name`: $XDG_CONFIG_HOME/vantor/<name>, else
  // ~/.config/vantor/<name>; "" when neither variable is set.
  static std::string configPath(const std::string& name);
  // `dir` made absolute against the working folder ("" and a folder that cannot be
  // resolved stay as they are).
  static std::string absoluteDirectory(const std::string& dir);

 private:
  std::string dataDir_;
  std::string writableDir_;
};

}  // namespace engine
