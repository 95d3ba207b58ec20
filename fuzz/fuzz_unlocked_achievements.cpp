// The player's achievements.txt (the unlocked set) read by the host, one more unlock that
// rewrites it, and the file read again: every achievement the player had is still there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "fuzz/host_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_host::HostFiles& files = fuzz_host::HostFiles::instance();
  files.writeSaveFile(host::kAchievementFile, data, size);
  host::DesktopHost& desktop = host::DesktopHost::instance();
  desktop.install();
  const std::set<std::string> before = desktop.unlocked();
  const std::string id = "fuzz_" + std::to_string(size % 20);
  desktop.unlock(id);
  for (const host::Achievement& a : desktop.achievements()) (void)desktop.isUnlocked(a.id);
  desktop.install();
  const std::set<std::string> after = desktop.unlocked();
  for (const std::string& kept : before) {
    if (after.count(kept) == 0) std::abort();
  }
  if (after.count(id) == 0) std::abort();
  return 0;
}
