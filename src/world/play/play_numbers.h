#pragma once
// The numbers of the stage play loop: rooms with rules of their own, the boss room's
// timings, the panel's colours and the progress each stage leaves behind.
#include <cstdint>
#include <string>

namespace world::play {

inline constexpr int kScoreMode = 1;  // menuCursor: the score game, which saves nothing
inline constexpr int kBossRush = 2;   // gameFile of the boss-rush game
inline constexpr int kCycleFrames = 24;
inline constexpr int kFlashFrames = 60;

inline constexpr int kOrbWeapon = 8;
inline constexpr int kBoatWeapon = 7;
inline constexpr int kJetWeapon = 9;
inline constexpr int kWireWeapon = 11;
inline constexpr int kLeaveEffect = 165;
inline constexpr int kEffectSlots = 160;  // effects are made from this slot on
inline constexpr int kShotSearchSlots = 256;

// The rooms whose water rises and falls, and how far.
inline constexpr int kWaterMapA = 23;
inline constexpr int kWaterMapB = 25;
inline constexpr int kWaterTop = 80;
inline constexpr int kTideMap = 88;
inline constexpr int kTideTop = 64;
inline constexpr int kWaterStep = 4;
inline constexpr int kTideDeadlyX = 256;  // right of this and below the next, the tide kills
inline constexpr int kTideDeadlyY = 192;

// The boss room.
inline constexpr int kDoorAfter = 16;  // frames before the door closes
inline constexpr int kDoorSteps = 6;
inline constexpr int kOpenDoorMap = 56;
inline constexpr int kWalkInFrames = 6;     // the player walks in for this many frames
inline constexpr int kLongWalkInMap = 118;  // where the walk is longer
inline constexpr int kLongWalkInFrames = 16;
inline constexpr int kWalkInStep = 4;
inline constexpr int kBarFillsAfter = 21;
inline constexpr int kFightAfter = 48;
inline constexpr int kBarSound = 33;
inline constexpr int kWireStage = 14;
inline constexpr int kRefightFirst = 168;  // the eight refight rooms
inline constexpr int kRefightLast = 175;
inline constexpr int kBossPictures = 24;  // slots 24..31: the boss pictures, one per boss stage
inline constexpr int kBosses = 8;

inline bool inRefightRoom(int map) { return map >= kRefightFirst && map <= kRefightLast; }

// Beam-out and leaving.
inline constexpr int kBeamOutSound = 31;
inline constexpr int kBeamOutFrames = 16;
inline constexpr int kBeamOutWait = 15;  // beam frames before an event waits for the music
inline constexpr int kFinalStageFrames = 30;
inline constexpr int kLastFortressStage = 11;
inline constexpr int kFinalStage = 15;
inline constexpr std::uint32_t kFortressCleared = 0x40000;
inline constexpr int kEndingMap = 133;
inline constexpr int kFinalEndingMap = 182;

// Whether game file A's `progress` lets the stage select start `stage`: the eight boss
// stages always, a fortress stage once its map is open and the path has reached it. When
// not, `why` says what opens it.
bool stageOpen(int stage, std::uint32_t progress, std::string& why);

// The stage's first map, stages 0..15; -1 past the table.
int firstMap(int stage);
// The stage's bit in progressBits, stages 0..16; -1 past the table.
int progressBit(int stage);
// The colour of the boss bar on `stage` in room `map`.
std::uint32_t bossBarColour(int stage, int map);

// Who starts a stage: each does its own share of the start (see StartStageAt).
enum class StageStart { Warp, FortressMap, BossIntro, Continue };

}  // namespace world::play
