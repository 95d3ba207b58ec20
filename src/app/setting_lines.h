#pragma once
// Rewriting a "key = value" file the player may have edited by hand: the player's comments,
// blank lines and lines for settings this version does not know stay as they were, in
// their place; only the lines of the settings the game writes change.
#include <string>
#include <vector>

namespace app {

// `old` with each line of a key in `known` given its value from `fresh` (the first such line;
// later ones for the same key go, and so does a known key `fresh` no longer has), and the
// keys `fresh` has that `old` lacks added at the end.
// With no `old`, `fresh` as it is.
std::string mergeSettingLines(const std::string& old, const std::string& fresh,
                              const std::vector<std::string>& known);

}  // namespace app
