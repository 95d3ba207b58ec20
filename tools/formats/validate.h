#pragma once
// The whole-pack check: every file the program reads is present and decodes, every number
// the program can ask for exists, and every reference inside the pack resolves.
#include <cstddef>
#include <string>
#include <vector>

namespace formats {

// Appends one line per problem ("file: reason"); returns true when there is none.
// `filesChecked`, when given, receives the number of files the check read.
bool validatePack(const std::string& dataDir, std::vector<std::string>& problems,
                  std::size_t* filesChecked = nullptr);

// The files the game reads by name, relative to the data folder.
const std::vector<std::string>& packFiles();
// Those of them that are not in `dataDir` (a quick look, nothing is read).
std::vector<std::string> missingPackFiles(const std::string& dataDir);

}  // namespace formats
