#pragma once
// The whole-pack check: every file the program reads is present and decodes, every number
// the program can ask for exists, and every reference inside the pack resolves.
#include <string>
#include <vector>

namespace formats {

// Appends one line per problem ("file: reason"); returns true when there is none.
bool validatePack(const std::string& dataDir, std::vector<std::string>& problems);

}  // namespace formats
