#include "world/hit/damage_table.h"

#include "world/record/game_record.h"

namespace world {

int GameRecord::damageUnsigned(long long damageClass, int byte) const {
  if (byte < 0 || byte >= damage::kRowBytes) {
    checked::outOfRange("damage row byte", byte, damage::kRowBytes);
    return 0;
  }
  // A class with no row reads past the table, which the byte access reports.
  return damageByte(damageClass * damage::kRowBytes + byte);
}

int GameRecord::damageSigned(long long damageClass, int byte) const {
  return static_cast<std::int8_t>(damageUnsigned(damageClass, byte));
}

}  // namespace world
