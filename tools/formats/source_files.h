#pragma once
// Gathers source files for the tools: a file as given, or every file with the extension in a
// folder, sorted by name so a build never depends on directory order.
#include <string>
#include <vector>

#include "formats/motion_source.h"

namespace formats {

bool gatherSources(const std::vector<std::string>& paths, const std::string& extension,
                   std::vector<SourceFile>& files, std::string& error);

}  // namespace formats
