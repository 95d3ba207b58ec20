#pragma once
// Where the screenshot key puts its pictures, and what it names them.
#include <ctime>
#include <string>

namespace engine {

// `picturesDir` ($XDG_PICTURES_DIR) + "/vantor/" when it is an absolute path, else
// `dataHome` + "/screenshots/": a relative or empty setting would land in whatever folder
// the game was started from.
std::string screenshotFolder(const char* picturesDir, const std::string& dataHome);
// vantor-YYYYMMDD-HHMMSS-mmm.png in local time, `millis` the milliseconds past `when`.
std::string screenshotName(std::time_t when, int millis);

}  // namespace engine
