#pragma once
// What the sound side is doing, for the state dump and end-to-end checks: the music, the
// effects still listed, and what the mixer was last asked to start.
#include <string>
#include <vector>

namespace kelp_lib {

struct SoundSnapshot {
  std::string music;  // the path of the last music started, "" for none
  bool musicPlaying = false;
  std::vector<int> effects;              // bank indexes in the effect list, in order
  std::vector<std::string> lastStarted;  // the last starts, oldest first (at most 16)
  int starts = 0;                        // starts kept in the kit's log
  bool device = false;                   // a sound device is open
};

SoundSnapshot takeSoundSnapshot();

}  // namespace kelp_lib
