/*
 * Translates between PadRole values and names by index, so kNames must keep the order of PadRole.
 * Count gives an empty string, and an unknown name leaves out unchanged.
 */
#include "input/pad_role.h"

#include <array>

namespace input {

namespace {
constexpr std::array<const char*, kPadRoles> kNames = {
    "up", "down", "left", "right", "ok", "back", "jump", "shot", "weapon", "menu", "option"};
}

const char* padRoleName(PadRole role) {
  const auto i = std::size_t(role);
  return i < kNames.size() ? kNames[i] : "";
}

bool padRoleFromName(const std::string& name, PadRole& out) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (name == kNames[i]) {
      out = PadRole(i);
      return true;
    }
  }
  return false;
}

}  // namespace input
