#pragma once
// A data folder with an achievement list and a save folder, both the test's own, and the
// desktop host installed over them.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/files.h"
#include "platform/engine/ref.h"
#include "platform/host/desktop_host.h"
#include "support/temp_dir.h"

namespace device_test {

inline std::string achievementListText() {
  std::string text = "# test list\n";
  for (int i = 0; i < 20; ++i) {
    text += "test.ach." + std::to_string(i) + "  Feat number " + std::to_string(i) + "\n";
  }
  return text;
}

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.write("cfg/achievements.txt", achievementListText());
    engine::FileUtils::instance().setDataDirectory(data.path());
    engine::FileUtils::instance().setWritableDirectory(save.path());
    host::DesktopHost::instance().closeOverlay();
    host::DesktopHost::instance().install();
  }
  void TearDown() override {
    host::DesktopHost::instance().closeOverlay();
    host::DesktopHost::instance().setOverlayParent(nullptr);
    // What the overlay made is the frame's to free, as the director would at a frame's end.
    engine::AutoreleasePool::instance().drain();
  }

  testing_support::TempDir data;
  testing_support::TempDir save;
};

}  // namespace device_test
