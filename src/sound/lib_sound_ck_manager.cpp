/*
 * Owns the kit objects behind the music, the effects and the bank the effects are made from.
 * Stopping a sound only halts it: its object stays listed until update() destroys it, or, for
 * music, until the next playBGM() or releaseAll(). update() has to keep running, because finished
 * effects hold their places under the limit until it sweeps them out.
 */
#include "sound/lib_sound_ck_manager.h"

namespace kelp_lib {

Lib_SoundCkManager& Lib_SoundCkManager::getInstance() {
  static Lib_SoundCkManager manager;
  return manager;
}

Lib_SoundCkManager::~Lib_SoundCkManager() { releaseAll(); }

// Leaves empty lists and a null bank, so the destructor can run it again after an explicit call
// without destroying anything twice.
void Lib_SoundCkManager::releaseAll() {
  for (audio::Sound* music : musicList) music->destroy();
  musicList.clear();
  for (_SE_HEADER* effect : effectList) {
    effect->sound->destroy();
    delete effect;
  }
  effectList.clear();
  if (effectBank != nullptr) effectBank->destroy();
  effectBank = nullptr;
}

void Lib_SoundCkManager::setSeBank(const std::string& path) {
  if (effectBank != nullptr) effectBank->destroy();
  effectBank = audio::Bank::newBank(path);
}

void Lib_SoundCkManager::playBGM(const std::string& path, int loopCount) {
  // Opened before the old stream is touched, so a path that fails to open leaves the current music
  // playing.
  audio::Sound* stream = audio::Sound::newStreamSound(path);
  if (stream == nullptr) return;
  if (!musicList.empty()) {
    if (musicList.front()->isPlaying()) musicList.front()->stop();
    musicList.front()->destroy();
    musicList.clear();
  }
  stream->setLoopCount(loopCount);
  stream->setVolume(musicVolume);
  stream->play();
  musicList.push_back(stream);
  musicName = path;
}

void Lib_SoundCkManager::stopBGM() {
  if (!musicList.empty() && musicList.front()->isPlaying()) musicList.front()->stop();
}

int Lib_SoundCkManager::playSe(int id, int priority, int loopCount) {
  if (effectList.size() >= kMaxEffects) {
    auto victim = effectList.begin();
    // The victim is the first playing effect of strictly lower priority; with equal priorities
    // nothing gives way and the new sound is refused.
    while (victim != effectList.end() &&
           !((*victim)->sound->isPlaying() && (*victim)->priority < priority)) {
      ++victim;
    }
    if (victim == effectList.end()) return -1;
    (*victim)->sound->stop();
    (*victim)->sound->destroy();
    delete *victim;
    effectList.erase(victim);
  }
  // An earlier copy of the same sound is cut off, but its entry still counts until update()
  // removes it.
  for (_SE_HEADER* effect : effectList) {
    if (effect->id == id && effect->sound->isPlaying()) effect->sound->stop();
  }
  audio::Sound* sound = audio::Sound::newBankSound(effectBank, id);
  if (sound == nullptr) return -1;
  sound->setVolume(effectVolume);
  sound->play();
  sound->setLoopCount(loopCount);
  effectList.push_back(new _SE_HEADER{sound, id, priority});
  return id;
}

void Lib_SoundCkManager::stopSeAll() {
  for (_SE_HEADER* effect : effectList) {
    if (effect->sound->isPlaying()) effect->sound->stop();
  }
}

void Lib_SoundCkManager::stopSeN(int id) {
  for (_SE_HEADER* effect : effectList) {
    if (effect->id != id && effect->sound->isPlaying()) effect->sound->stop();
  }
}

void Lib_SoundCkManager::update() {
  // The loop header has no increment because erase() already returns the next entry.
  for (auto it = effectList.begin(); it != effectList.end();) {
    if ((*it)->sound->isPlaying()) {
      ++it;
      continue;
    }
    (*it)->sound->destroy();
    delete *it;
    it = effectList.erase(it);
  }
  audio::update();
}

}  // namespace kelp_lib
