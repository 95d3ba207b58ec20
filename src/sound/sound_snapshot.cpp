/*
 * Copies the manager's state and the tail of the kit's start log into one value for a caller to
 * inspect.
 */
#include "sound/sound_snapshot.h"

#include "platform/audio/audio_kit.h"
#include "sound/lib_sound_ck_manager.h"

namespace kelp_lib {

SoundSnapshot takeSoundSnapshot() {
  constexpr std::size_t kShown = 16;
  Lib_SoundCkManager& manager = Lib_SoundCkManager::getInstance();
  SoundSnapshot s;
  s.music = manager.musicName;
  s.musicPlaying = !manager.musicList.empty() && manager.musicList.front()->isPlaying();
  for (const auto* effect : manager.effectList) s.effects.push_back(effect->id);
  const std::vector<audio::StartRecord>& log = audio::startLog();
  s.starts = int(log.size());
  // With 20 starts logged this begins at 4; the size test keeps the unsigned subtraction from
  // wrapping on a shorter log.
  for (std::size_t i = log.size() > kShown ? log.size() - kShown : 0; i < log.size(); ++i) {
    s.lastStarted.push_back(log[i].name);
  }
  s.device = audio::hasDevice();
  return s;
}

}  // namespace kelp_lib
