#pragma once
// One of the files the player keeps in the save folder (the save, the unlocked achievements,
// the profile) and what the game may still do with it. A file that is there but could not be
// read is never written over: the run goes on without it. A failed write is said once for
// each kind of failure and tried again at the next write.
#include <cstddef>
#include <set>
#include <string>
#include <utility>

#include "platform/engine/files.h"

namespace engine {

class KeptFile {
 public:
  // `unread` says what the game does when the file cannot be read, `unwritten` when it
  // cannot be written, each as the end of a line ("the game plays without saving ...").
  KeptFile(std::string unread, std::string unwritten)
      : unread_(std::move(unread)), unwritten_(std::move(unwritten)) {}

  // Reads the whole file at `path`, of at most `limit` bytes, and takes the read in.
  FileRead read(const std::string& path, std::size_t limit) {
    return take(path, FileUtils::readFileWithin(path, limit));
  }
  // A read of the file at `path` made elsewhere: when the file is there but could not be
  // read, one line says why and every later write is refused. Gives the read back.
  FileRead take(const std::string& path, FileRead read);
  // A file read whole that is not what it should be (`what`, "holds 151 bytes, ..."):
  // renamed beside itself as PATH.bad-YYYYMMDD-HHMMSS, so that a fresh one can take its
  // place, and one line says so. When it cannot be renamed, the line says that instead, the
  // file stays as it is, every later write is refused, and the answer is false.
  bool setAside(const std::string& path, const std::string& what);
  // Writes the whole file at `path` (its folder made first when missing): mayWrite, the
  // write, then wrote.
  bool write(const std::string& path, const Bytes& data);
  // Whether a write may go ahead; a refused one counts as a failed one.
  bool mayWrite();
  // A write of `path` made elsewhere, and the errno it failed with: a failure prints one
  // line the first time for each errno. Gives `written` back.
  bool wrote(const std::string& path, bool written, int error);
  bool writable() const { return !refused_; }
  // Forgets what earlier reads and writes found, for a file about to be read anew.
  void reset() { *this = KeptFile(std::move(unread_), std::move(unwritten_)); }
  // True once: for the first write that failed or was refused (the player is told then).
  bool takeFirstFailure();

 private:
  std::string unread_;
  std::string unwritten_;
  bool refused_ = false;
  bool failed_ = false;
  bool failureTaken_ = false;
  std::set<int> told_;
};

// The name a file set aside at the current local time takes: PATH.bad-YYYYMMDD-HHMMSS, with
// -2, -3 ... after it when that name is taken already.
std::string setAsideName(const std::string& path);

}  // namespace engine
