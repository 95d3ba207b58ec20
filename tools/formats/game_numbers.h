#pragma once
// The numbers the program asks the data pack for: pictures, maps, motions, text lines and
// sounds. The validator and the pack builder both read these lists.
#include <vector>

namespace formats {

constexpr int kHighestPicture = 48;    // png/0.png .. png/48.png
constexpr int kHighestMap = 195;       // the continue screen's map
constexpr int kTextLinesNeeded = 211;  // the screens name lines up to 210
constexpr int kMaxTextLines = 240;
constexpr int kMaxTextBytes = 5000;
constexpr int kMaxTextLineLength = 1023;
constexpr int kHighestMusic = 25;  // sound/0.cks .. sound/25.cks
constexpr int kScriptVariables = 500;
constexpr int kObjectFields = 48;
constexpr int kDamageRowSize = 26;
// The play code takes object slots from 100 and 160 up to the placement count, and draws
// slots 1..199, so the placement list must be at least this long.
constexpr int kMinPlacementCount = 200;

// The map each stage starts on, by stage. Play loads that map's tile picture into image
// slot 6, where the stage's enemies and platforms draw from.
const std::vector<int>& stageFirstMaps();

// Motions the program itself creates or starts (shots, drops, effects, bosses, the demo).
const std::vector<int>& requiredMotions();

// Palette entries the game recolours, by picture number (empty when none).
std::vector<int> recolouredEntries(int picture);

}  // namespace formats
