#pragma once
// The frame loop of the program: windowed at the game's own frame rate, or headless and
// uncapped, with scripted input, recordings, pictures and state dumps at chosen frames.
#include <string>

#include "app/harness/input_script.h"
#include "app/harness/options.h"
#include "platform/engine/application.h"

namespace app {

// A hash over every file of a data folder (names and bytes), as hex.
std::string hashDataFolder(const std::string& dir);

// The state dump: frame number, design size and every registered section.
std::string dumpStateJson(long long frame);

// Runs frames until the window closes, the game ends, --frames is reached or (headless,
// without --frames) the input script is over. Returns the program's exit status.
int runFrames(const Options& options, engine::Application& application, InputScript& script);

}  // namespace app
