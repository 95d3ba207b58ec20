/*
 * Checks where a screenshot goes and how it is named. The value cases give screenshotFolder a
 * pictures folder and a data folder and compare the whole path, closing slash included; a separate
 * test checks the name built from seconds and milliseconds.
 */
#include "platform/engine/screenshot_path.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct FolderCase {
  const char* pictures;
  const char* dataHome;
  const char* expected;
};

class ScreenshotFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ScreenshotFolderTest, PicksThePicturesFolderOnlyWhenItIsAbsolute) {
  const FolderCase& c = GetParam();
  EXPECT_EQ(engine::screenshotFolder(c.pictures, c.dataHome), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ScreenshotFolderTest,
    ::testing::Values(FolderCase{"/home/p/Pictures", "/home/p/.local/share/vantor",
                                 "/home/p/Pictures/vantor/"},
                      FolderCase{"/home/p/Pictures/", "/d", "/home/p/Pictures/vantor/"},
                      FolderCase{nullptr, "/home/p/.local/share/vantor",
                                 "/home/p/.local/share/vantor/screenshots/"},
                      FolderCase{"", "/d/", "/d/screenshots/"},
                      FolderCase{"Pictures", "/d", "/d/screenshots/"}));

TEST(ScreenshotName, IsTimeStampedInLocalTimeToTheMillisecond) {
  // The name is in local time, so the expected strings hold only with the zone pinned.
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(engine::screenshotName(0, 7), "vantor-19700101-000000-007.png");
  // 1767000000 is 20451 whole days and 33600 seconds, which is 09:20:00.
  EXPECT_EQ(engine::screenshotName(1767000000, 999), "vantor-20251229-092000-999.png");
}

}  // namespace
