/*
 * Turns the save block into text and back, so that a recording can carry the save its run began
 * with. currentBlock reads the present save as hex; usePrivateSave decodes such text into a new
 * temporary folder and makes that the engine's writable directory. privateFolder remembers the
 * folder between calls, so that removePrivateSave can delete it.
 */
#include "main/replay_save.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/harness_hooks.h"
#include "device/lib_file_manager.h"
#include "platform/engine/files.h"
#include "platform/engine/printable.h"
#include "world/record/save_layout.h"

namespace vantor_main {

namespace {

constexpr const char* kSaveName = "scratchpad";
constexpr const char* kNoBlock = "none";
constexpr const char* kDigits = "0123456789abcdef";

std::string privateFolder;

// The save the game starts from, as a recording's header keeps it. One the game cannot use
// (the game says why) is recorded as none: the replay starts from a fresh block, as the
// game does.
std::string currentBlock() {
  const std::string path = kelp_lib::Lib_FileManager::getSavePathStatic(kSaveName);
  // Twice the block's size is enough to tell a save of the wrong size.
  const engine::FileRead read =
      engine::FileUtils::readFileWithin(path, 2 * std::size_t(world::save::kBytes));
  if (!read.bytes && !read.missing) {
    std::fprintf(stderr,
                 "vantor: %s: cannot be read for the recording (%s); it is recorded as starting "
                 "from a fresh save\n",
                 engine::printable(path).c_str(), read.problem.c_str());
  }
  if (!read.bytes || read.bytes->size() != std::size_t(world::save::kBytes)) return kNoBlock;
  std::string hex;
  for (std::uint8_t b : *read.bytes) {
    // High half first: the byte 47 is 2 * 16 + 15 and becomes "2f".
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

// Takes only the lower-case digits that currentBlock writes: 'b' gives 11, 'B' gives -1.
int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "none" succeeds and leaves the block empty, which the caller takes as no file to write. On false
// the block may be partly filled and must not be used.
bool parseBlock(const std::string& value, std::vector<std::uint8_t>& block) {
  if (value == kNoBlock) return true;
  if (value.size() != std::size_t(2 * world::save::kBytes)) return false;
  for (std::size_t i = 0; i < value.size(); i += 2) {
    const int high = digitValue(value[i]);
    const int low = digitValue(value[i + 1]);
    if (high < 0 || low < 0) return false;
    block.push_back(std::uint8_t(high * 16 + low));
  }
  return true;
}

}  // namespace

void registerSaveSetting() { app::registerRecordedSetting({"save", currentBlock, usePrivateSave}); }

bool usePrivateSave(const std::string& value, std::string& error) {
  std::vector<std::uint8_t> block;
  if (!parseBlock(value, block)) {
    error = "expected the 150-byte save block in hex, or none";
    return false;
  }
  // mkdtemp replaces the six X characters in place, so afterwards this string holds the real
  // folder name.
  std::string folder = (std::filesystem::temp_directory_path() / "vantor-replay-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    error = "cannot make a private save folder under " +
            std::filesystem::temp_directory_path().string();
    return false;
  }
  // The earlier private folder goes only once the new one exists, so a failed mkdtemp leaves it in
  // use.
  removePrivateSave();
  privateFolder = folder;
  const std::string file = folder + "/" + kSaveName;
  if (!block.empty() && !engine::FileUtils::writeFileAtomically(file, block.data(), block.size())) {
    error = "cannot write the save block into " + folder;
    return false;
  }
  engine::FileUtils::instance().setWritableDirectory(folder);
  return true;
}

void removePrivateSave() {
  if (privateFolder.empty()) return;
  std::error_code ec;
  // The error code keeps a failed removal from throwing during shutdown.
  std::filesystem::remove_all(privateFolder, ec);
  privateFolder.clear();
}

}  // namespace vantor_main
