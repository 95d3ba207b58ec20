/*
 * Builds a screenshot's folder and file name as plain strings; nothing here touches the disk or
 * creates the folder.
 */
#include "platform/engine/screenshot_path.h"

#include <cstdio>

namespace engine {

std::string screenshotFolder(const char* picturesDir, const std::string& dataHome) {
  if (picturesDir != nullptr && picturesDir[0] == '/') {
    std::string folder = picturesDir;
    if (folder.back() != '/') folder += '/';
    return folder + "vantor/";
  }
  std::string folder = dataHome;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + "screenshots/";
}

std::string screenshotName(std::time_t when, int millis) {
  std::tm local{};
  localtime_r(&when, &local);
  char name[64];
  // tm_year counts from 1900 and tm_mon from 0. A `millis` of 1042 prints as 042, with no carry
  // into the seconds.
  std::snprintf(name, sizeof name, "vantor-%04d%02d%02d-%02d%02d%02d-%03d.png",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec, millis % 1000);
  return name;
}

}  // namespace engine
