#pragma once
// The 150-byte save block: where each value lives and what a fresh block holds. Every value
// is a big-endian 32-bit word at a byte offset (GameRecord::get and set); the file is the
// block byte for byte, so these numbers are the save file's format (docs/formats.md).
#include <cstdint>

namespace world::save {

inline constexpr int kBytes = 150;

// Game file B (the second row of the title's file menu) keeps its progress at the front.
inline constexpr int kProgressB = 0;
inline constexpr int kTanksB = 4;
inline constexpr int kLivesB = 8;  // a negative count reads as kDefaultLives
// A score left for records table 1 by a file written elsewhere; 0 or -1 is none.
inline constexpr int kPendingScore = 12;
inline constexpr int kProgressA = 16;
inline constexpr int kTanksA = 20;
inline constexpr int kVolumeLevel = 24;   // 0..5, 0 is sound off
inline constexpr int kVibrationOff = 28;  // 0 vibrates
inline constexpr int kPendingScore2 = 32;
inline constexpr int kRecords = 36;   // records table 1, places 1..5, highest first
inline constexpr int kSignedIn = 56;  // 1 once the player has signed in
inline constexpr int kEndingFlags = 60;
inline constexpr int kSpeedMode = 64;       // 0 plays at 15 frames a second, 1 at 20
inline constexpr int kRecords2Place3 = 68;  // places 3..5 of records table 2
inline constexpr int kPadLayout = 80;       // the pad layout less one, 0..5
inline constexpr int kKeyBindings = 84;     // indexes into the key code table
inline constexpr int kKeyBindingCount = 9;
inline constexpr int kChargeMode = 132;
inline constexpr int kAutoFire = 136;
// What the game has told the player once (bits of kHint*): kept so it is told only once.
inline constexpr int kHintsGiven = 140;
inline constexpr std::int32_t kHintFileA = 1;  // what game file A is
inline constexpr std::int32_t kHintFileB = 2;  // what game file B is
inline constexpr std::int32_t kHintSpeed = 4;  // where SPEED HIGH is

constexpr int recordPlace(int place) { return kRecords + 4 * (place - 1); }
constexpr int records2Place(int place) { return kRecords2Place3 + 4 * (place - 3); }
constexpr int keyBinding(int i) { return kKeyBindings + 4 * i; }

// The progress word of a game file nobody has played yet.
inline constexpr std::int32_t kUnplayedProgress = 0x4021;
inline constexpr std::int32_t kDefaultLives = 2;
inline constexpr std::int32_t kDefaultVolumeLevel = 3;
inline constexpr std::int32_t kDefaultChargeMode = 1;
inline constexpr std::int32_t kDefaultAutoFire = 1;
inline constexpr std::int32_t kDefaultKeyBindings[kKeyBindingCount] = {17, 0,  1,  2, 3,
                                                                       10, 13, 16, 0};

}  // namespace world::save
