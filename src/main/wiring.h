#pragma once
// Hands the higher layers to the lower ones before the first frame: the canvas factory,
// the scene's start hooks, the sound kit and the host, and the harness sections of the
// layers that cannot see the harness themselves.
#include <string>

#include "app/harness/options.h"

namespace vantor_main {

// Before the input script is read (the script may use the layers' event kinds); makes the
// port's own services first, in the order written there. False, with a reason, when a
// setting is refused.
bool wireLayers(const app::Options& options, std::string& error);
// After the frame loop: releases the last frame's drawing, stops the sound and lets the host
// finish its threads.
void unwireLayers();

}  // namespace vantor_main
