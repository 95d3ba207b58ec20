#pragma once
// The harness around the program's frame loop: scripted input before a frame; recordings,
// state hashes, pictures and state dumps after it.
#include <string>

#include "app/harness/input_script.h"
#include "app/harness/options.h"
#include "platform/engine/application.h"

namespace app {

// A hash over every file of a data folder (names and bytes), as hex.
std::string hashDataFolder(const std::string& dir);

// The state dump: frame number, design size and every registered section.
std::string dumpStateJson(long long frame);

// Runs the frame loop (windowed at the game's own rate, or headless and uncapped) until the
// window closes, the game ends, --frames is reached or (headless, without --frames) the
// input script is over. Returns the program's exit status.
int runFrames(const Options& options, engine::Application& application, InputScript& script);

}  // namespace app
