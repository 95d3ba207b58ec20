#pragma once
// Renders a piece into mono 16-bit samples.
#include "platform/audio/sound_file.h"
#include "synth/score.h"

namespace synth {

inline constexpr int kRate = 22050;

// A looping piece has the tails of its last notes folded onto its start, so the repeat
// is seamless; other pieces keep their tails.
audio::Clip render(const Piece& piece, int rate = kRate);

}  // namespace synth
