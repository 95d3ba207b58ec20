#pragma once
// The pad's buttons as the desktop keys, controllers and input scripts name them.
#include <string>

namespace input {

enum class PadRole { Up, Down, Left, Right, Ok, Back, Jump, Shot, Weapon, Menu, Option, Count };
inline constexpr int kPadRoles = int(PadRole::Count);

// "up", "down", "left", "right", "ok", "back", "jump", "shot", "weapon", "menu", "option".
const char* padRoleName(PadRole role);
bool padRoleFromName(const std::string& name, PadRole& out);

}  // namespace input
