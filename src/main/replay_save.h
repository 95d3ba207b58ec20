#pragma once
// A recording keeps the save block its run started from, and a replay plays on a private
// copy of it: a folder of its own, removed at the end, so that a replay neither depends on
// nor touches the player's own save.
#include <string>

namespace vantor_main {

// Registers the "save" setting of recordings: the block in hex, or "none" when the save
// folder holds no block of the right size (the game starts from a fresh one then).
void registerSaveSetting();
// Moves the save folder to a new private one holding the block `value` names. False with a
// reason when `value` names no block.
bool usePrivateSave(const std::string& value, std::string& error);
// Removes the private folder, when one was made.
void removePrivateSave();

}  // namespace vantor_main
