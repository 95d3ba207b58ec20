// The player's profile.txt through the host's sign-in and connect: the local profile the
// player has is found, and signing in again never stops on it.
#include <cstddef>
#include <cstdint>

#include "fuzz/host_files.h"
#include "platform/host/bridge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_host::HostFiles& files = fuzz_host::HostFiles::instance();
  static const bool installed = [] {
    host::DesktopHost::instance().install();
    return true;
  }();
  (void)installed;
  files.writeSaveFile(host::kProfileFile, data, size);
  host::DesktopHost& desktop = host::DesktopHost::instance();
  desktop.connect();
  desktop.signIn();
  desktop.connect();
  desktop.waitForSignIn();
  return 0;
}
