#pragma once
// The process-wide sound manager: the effect bank, the one music stream and the list of
// effects started, with the limit of ten at once, pumped once a frame.
#include <string>
#include <vector>

#include "platform/audio/audio_kit.h"

namespace kelp_lib {

class Lib_SoundCkManager {
 public:
  struct _SE_HEADER {
    audio::Sound* sound;  // owned
    int id;
    int priority;
  };

  static constexpr std::size_t kMaxEffects = 10;

  static Lib_SoundCkManager& getInstance();

  void setSeBank(const std::string& path);
  void playBGM(const std::string& path, int loopCount);
  void stopBGM();
  // Returns `id`, or -1 when nothing was started.
  int playSe(int id, int priority, int loopCount);
  void stopSeAll();
  // Stops every playing effect whose id is not `id`.
  void stopSeN(int id);
  void update();
  // Destroys the music, every effect and the bank (before the kit shuts down).
  void releaseAll();

  std::vector<audio::Sound*> musicList;
  std::vector<_SE_HEADER*> effectList;
  audio::Bank* effectBank = nullptr;
  float musicVolume = 1.0f;
  float effectVolume = 0.3f;
  std::string musicName;

 private:
  Lib_SoundCkManager() = default;
  ~Lib_SoundCkManager();
  Lib_SoundCkManager(const Lib_SoundCkManager&) = delete;
  Lib_SoundCkManager& operator=(const Lib_SoundCkManager&) = delete;
};

}  // namespace kelp_lib
