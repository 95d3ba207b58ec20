#pragma once
// What the desktop host needs around it inside a fuzz target: a data folder holding a good
// achievement list and a save folder of its own, made once per process, and the host's
// methods on the bridge.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/files.h"
#include "platform/host/desktop_host.h"

namespace fuzz_host {

class HostFiles {
 public:
  HostFiles() {
    // As in canvas_host.h: the folder goes where scripts/fuzz.sh points TMPDIR.
    const char* tmp = getenv("TMPDIR");
    std::string folder =
        std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/vantor-fuzz-host.XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) abort();
    root_ = folder;
    std::filesystem::create_directories(root_ / "data" / "cfg");
    std::filesystem::create_directories(root_ / "save");
    std::ofstream list(root_ / "data" / "cfg" / "achievements.txt");
    for (int i = 0; i < 20; ++i) list << "fuzz_" << i << " Achievement " << i << "\n";
    list.close();
    engine::FileUtils::instance().setDataDirectory((root_ / "data").string());
    engine::FileUtils::instance().setWritableDirectory((root_ / "save").string());
  }

  static HostFiles& instance() {
    static HostFiles files;
    return files;
  }

  // Replaces a file of the save folder.
  void writeSaveFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(root_ / "save" / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }

  std::string savePath(const std::string& name) const { return (root_ / "save" / name).string(); }

 private:
  std::filesystem::path root_;
};

}  // namespace fuzz_host
