#pragma once
// --watch: the pack author's loop. A thread of its own looks at the content sources and the
// data folder a few times a second. A changed source is built again by the pack builder
// beside the game (only the steps that read it); a changed data file is checked as the
// whole-pack check checks it and handed to the world, which takes it in at its next safe
// frame. What does not build leaves the game on its last good data, with the error in one
// line on the terminal and in a caption on the screen.
#include <string>

namespace vantor_main {

struct WatchPlan {
  std::string dataDir;
  std::string contentDir;   // "": only the data folder is watched
  std::string packProgram;  // vantor-pack beside the game
};

// The plan for this run: the sources are `contentDir` when given, else those the built pack
// beside the program was made from (`builtPackDir`, `builtContentDir`) when the data folder
// is that pack and the pack builder is beside the program (else only the data folder is
// watched). False, with a reason, for a content folder given that is not there or that no
// pack builder beside the program can build.
bool planWatch(const std::string& dataDir, const std::string& contentDir,
               const std::string& programDir, const std::string& builtContentDir, WatchPlan& plan,
               std::string& error);

// Looks at the folders once (the state the game starts from), says what is watched, and
// starts the watching thread.
void startWatching(const WatchPlan& plan);
// Stops the thread and any build it started.
void stopWatching();

}  // namespace vantor_main
