#pragma once
// Gathers source files for the tools: a file as given, or every file with the extension in a
// folder, sorted by name so a build never depends on directory order.
#include <string>
#include <vector>

#include "formats/motion_source.h"

namespace formats {

// One line of a source file, split into words at blanks.
struct SourceLine {
  const SourceFile* file;
  int number;  // from 1
  std::vector<std::string> words;
};

// Every line of `f`. With `stripComments`, text from '#' on is dropped and lines left
// without words are skipped.
std::vector<SourceLine> splitSourceLines(const SourceFile& f, bool stripComments);

bool gatherSources(const std::vector<std::string>& paths, const std::string& extension,
                   std::vector<SourceFile>& files, std::string& error);

}  // namespace formats
