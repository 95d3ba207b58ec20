/*
 * Builds and resets the game record and keeps two of its stores in step: the working fields and
 * the save block. The constructor labels the tables and copies in the constant ones, while
 * fillTables adds the jump, animation and shot tables and the key bindings. FlagInit then resets
 * the stage and player fields. The records tables and defaults reach the save block through set,
 * which changes memory only; nothing here writes a file. Out-of-range save offsets and damage
 * indexes are reported, then ignored or read as 0.
 */
#include "world/record/game_record.h"

#include <cstring>

#include "world/record/save_layout.h"

namespace world {

GameRecord::GameRecord() {
  scriptVars.name("script variable");
  weaponEnergy.name("weapon energy");
  balloonSlot.name("balloon slot");
  keyCodeTable.name("key code table");
  jumpTable.name("jump table");
  jumpLength.name("jump length");
  mapAnimTable.name("map animation table");
  weaponShotLimit.name("weapon shot limit");
  placements.name("placement");
  placementGone.name("placement gone");
  bossBeaten.name("boss beaten");
  digitBuffer.name("digit buffer");
  mapHeader.name("map header");
  mapCells.name("map cell");
  tileAttr.name("tile attribute");
  mapTrailer.name("map exit");
  objects.name("object");
  motionIndex.name("motion index");
  textLines.name("text line");
  mapSection.name("map section");
  weaponTexts.name("weapon text");
  weaponTextWidth.name("weapon text width");
  records.name("records");
  for (auto& row : jumpTable) row.name("jump row");
  std::memcpy(mapSection.data(), mapSectionTable(), sizeof(std::int32_t) * kMapCount);
  for (int w = 0; w < kWeaponCount; ++w) {
    std::array<char, kWeaponTextBytes>& text = weaponTexts.data()[w];
    text.fill(0);
    // Copying at most kWeaponTextBytes - 1 characters into the zeroed buffer leaves its last byte
    // 0, so even a text that is too long stays terminated.
    std::strncpy(text.data(), kWeaponTexts[w], kWeaponTextBytes - 1);
  }
}

void GameRecord::set(int offset, std::int32_t value) {
  // A word needs four bytes, so the last valid offset is kSaveBytes - 4. Subtracting from the
  // limit, and not adding to offset, keeps a huge offset from overflowing the test.
  if (offset < 0 || offset > kSaveBytes - 4) {
    checked::outOfRange("save area", offset, kSaveBytes);
    return;
  }
  // Shifting the unsigned form gives the same bytes for negative values: 0x01020304 is stored as
  // 01 02 03 04, and -1 as four FF bytes.
  const auto u = static_cast<std::uint32_t>(value);
  saveArea[offset] = static_cast<std::uint8_t>(u >> 24);
  saveArea[offset + 1] = static_cast<std::uint8_t>(u >> 16);
  saveArea[offset + 2] = static_cast<std::uint8_t>(u >> 8);
  saveArea[offset + 3] = static_cast<std::uint8_t>(u);
}

std::int32_t GameRecord::get(int offset) const {
  if (offset < 0 || offset > kSaveBytes - 4) {
    checked::outOfRange("save area", offset, kSaveBytes);
    return 0;
  }
  const std::uint32_t u = std::uint32_t(saveArea[offset]) << 24 |
                          std::uint32_t(saveArea[offset + 1]) << 16 |
                          std::uint32_t(saveArea[offset + 2]) << 8 | saveArea[offset + 3];
  return static_cast<std::int32_t>(u);
}

void GameRecord::fillTables(const DefaultKeys& keys) {
  // The tables are fixed members here, so building them cannot fail part way.
  for (int r = 0; r < kJumpRows; ++r)
    for (int i = 0; i < kJumpRowLength; ++i) jumpTable.data()[r].data()[i] = VT_TMP_jmp[r][i];
  // The sizes come from the source tables, so each destination member must be at least as large as
  // its constant table.
  std::memcpy(jumpLength.data(), VT_TMP_jmp_length, sizeof VT_TMP_jmp_length);
  std::memcpy(mapAnimTable.data(), VT_TMP_MapAnim, sizeof VT_TMP_MapAnim);
  std::memcpy(weaponShotLimit.data(), VT_TMP_MAXwepon, sizeof VT_TMP_MAXwepon);
  // An empty pack is what makes the loading state read the map file again.
  mapPack.clear();
  chargeTimer = 0;
  frameSkip = 0;
  inFrame = 0;
  pendingScore = 0;
  pendingScore2 = 0;
  bindUp = bindUpAlt = keys.up;
  bindDown = bindDownAlt = keys.down;
  bindLeft = keys.left;
  bindRight = keys.right;
  bindWeapon = keys.num6;
  bindShot = keys.num9;
  bindJump = keys.pound;
}

void GameRecord::changeState(std::int32_t code) {
  // This must come first, since the next line overwrites the state being left.
  prevState = gameState;
  gameState = code;
  keyLatch = 1;
}

void GameRecord::FlagInit() {
  ObjectRecord& player = objects.data()[0];
  player.hurtTimer() = 0;
  introTimer = 0;
  weapon = 0;
  facing = 1;
  sliding = 0;
  lossCounter = 0;
  shootPose = 0;
  bossEnergy = 0;
  scrollX = 0;
  controlLock = 0;
  supportObj = 0;
  springObj = 0;
  rideObj = 0;
  carriedObj = 0;
  shutterStep = 0;
  inputLock = 0;
  scrollLock = 0;
  screenFlash = 0;
  player.y() = 0;
  readyTimer = 30;
  player.energy() = 28;
  playerFrame = 0;
  chargeTimer = 0;
  waterOffset = 0;
  waterDirection = 0;
  onLadder = 0;
  wireActive = 0;
  wireObj = 0;
  // A loss the beam-out cut short must not end the next life on its first frame.
  lossFlag = 0;
  // Variables from 100 up last for one stage only: they include bossAlive, the gate flags, the
  // balloon variables and the captions. Those below 100, such as lives and stage, keep their
  // values unless reset by name above.
  for (int i = 100; i < kScriptVars; ++i) scriptVars.data()[i] = 0;
}

void GameRecord::hiscore(int value) {
  bool changed = false;
  for (int place = 1; place <= 5; ++place) {
    if (records.data()[place] < value) {
      // The displaced score becomes the value to place next, so lower entries move down one. With
      // 50, 40, 30, 20, 10, a 35 gives 50, 40, 35, 30, 20 and the 10 drops out. An equal score
      // does not displace an older one.
      std::swap(records.data()[place], value);
      changed = true;
    }
  }
  // A score below the whole table leaves the save block untouched.
  if (!changed) return;
  for (int place = 1; place <= 5; ++place) set(save::recordPlace(place), records.data()[place]);
}

void GameRecord::hiscore2(int value) {
  bool changed = false;
  for (int place = 7; place <= 11; ++place) {
    if (records.data()[place] < value) {
      std::swap(records.data()[place], value);
      changed = true;
    }
  }
  if (!changed) return;
  for (int place = 3; place <= 5; ++place)
    set(save::records2Place(place), records.data()[6 + place]);
}

void GameRecord::saveDefaults() {
  // Words not set below, such as the pending scores and the records places, stay 0.
  saveArea.fill(0);
  set(save::kProgressB, save::kUnplayedProgress);
  set(save::kLivesB, save::kDefaultLives);
  set(save::kProgressA, save::kUnplayedProgress);
  set(save::kVolumeLevel, save::kDefaultVolumeLevel);
  for (int i = 0; i < save::kKeyBindingCount; ++i)
    set(save::keyBinding(i), save::kDefaultKeyBindings[i]);
  set(save::kChargeMode, save::kDefaultChargeMode);
  set(save::kAutoFire, save::kDefaultAutoFire);
}

std::uint8_t GameRecord::damageByte(long long i) const {
  // With an empty table every index fails this test and reads as 0.
  if (i < 0 || static_cast<unsigned long long>(i) >= damageTable.size()) {
    checked::outOfRange("damage table", i, damageTable.size());
    return 0;
  }
  return damageTable[static_cast<std::size_t>(i)];
}

}  // namespace world
