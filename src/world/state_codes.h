#pragma once
// The values of gameState. The motion scripts write them by number, so they are part of the
// data format; each names the screen or phase of play its code stands for.
#include <cstdint>

namespace world::state {

inline constexpr std::int32_t kTitle = 5;
inline constexpr std::int32_t kPlay = 20;
inline constexpr std::int32_t kStageSelect = 50;
inline constexpr std::int32_t kBossIntro = 60;
inline constexpr std::int32_t kBeamIn = 70;
inline constexpr std::int32_t kWeaponMenu = 80;
inline constexpr std::int32_t kBossEntry = 100;
inline constexpr std::int32_t kBossBattle = 110;
inline constexpr std::int32_t kWeaponGet = 120;
// Dispatched to the play loop like the other play states; nothing enters it.
inline constexpr std::int32_t kPlayUnused = 130;
inline constexpr std::int32_t kBeamOut = 140;
inline constexpr std::int32_t kBossDestroyed = 145;
inline constexpr std::int32_t kChangeMap = 150;
inline constexpr std::int32_t kKeyConfig = 170;
inline constexpr std::int32_t kOptions = 180;
inline constexpr std::int32_t kStageLeave = 190;
inline constexpr std::int32_t kEnding = 200;
inline constexpr std::int32_t kFinalEnding = 205;
inline constexpr std::int32_t kContinue = 210;
inline constexpr std::int32_t kRecords = 220;
inline constexpr std::int32_t kBossRound = 225;
// The later phases of the endings, entered by the motion scripts.
inline constexpr std::int32_t kEndingPhase1 = 250;
inline constexpr std::int32_t kEndingPhase2 = 270;
inline constexpr std::int32_t kEndingPhase3 = 280;
inline constexpr std::int32_t kEndingPhase4 = 290;
inline constexpr std::int32_t kEndingPhase5 = 295;
inline constexpr std::int32_t kLoading = 300;
inline constexpr std::int32_t kLogo = 500;

// The title's subState that starts its attract demo; loading enters the title there.
inline constexpr std::int32_t kTitleDemoPhase = 500;

}  // namespace world::state
