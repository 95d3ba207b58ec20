/*
 * Translates the game's numbers into what Lib_SoundCkManager takes: stream paths, bank indexes,
 * repeat counts and volumes. Music and effects both live in that one shared manager, so this class
 * holds only its tables. fillSoundNumbers() must run before soundNumber() is of use, since until
 * then each entry reads 0.
 */
#include "sound/sound_player.h"

#include <cstdio>
#include <string>

#include "sound/lib_sound_ck_manager.h"

using kelp_lib::Lib_SoundCkManager;

SoundPlayer::SoundPlayer()
    : musicVolumeTable{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, effectVolumeTable{0.0f,  0.075f,
                                                                              0.15f, 0.225f,
                                                                              0.3f,  0.375f} {
  Lib_SoundCkManager::getInstance().setSeBank("sound/se.ckb");
}

void SoundPlayer::setVolume(int value) {
  // The level comes from the save file: one outside the tables reads as silence.
  int level = value / 20;
  bool inside = level >= 0 && level < kLevels;
  Lib_SoundCkManager& manager = Lib_SoundCkManager::getInstance();
  // Only stored here: the manager applies it when a sound starts, so sounds already playing keep
  // their volume. Value 100 is level 5, giving 1.0 for music and 0.375 for effects.
  manager.musicVolume = inside ? musicVolumeTable[level] : 0.0f;
  manager.effectVolume = inside ? effectVolumeTable[level] : 0.0f;
}

void SoundPlayer::playBGM(int number, int loopCount) {
  char path[32];
  std::snprintf(path, sizeof path, "sound/%d.cks", number);
  Lib_SoundCkManager::getInstance().playBGM(path, loopCount);
}

void SoundPlayer::playSE(int id, int plays) {
  // Plays become repeats after the first: 1 gives 0, and 0 gives -1, endless. The fixed priority 0
  // means these effects never displace one another.
  Lib_SoundCkManager::getInstance().playSe(id, 0, plays - 1);
}

void SoundPlayer::stop() {
  Lib_SoundCkManager& manager = Lib_SoundCkManager::getInstance();
  manager.stopBGM();
  manager.stopSeAll();
}

void SoundPlayer::stop(int effects) {
  Lib_SoundCkManager& manager = Lib_SoundCkManager::getInstance();
  if (effects != 0) {
    manager.stopSeAll();
  } else {
    manager.stopBGM();
  }
}

void SoundPlayer::stopSeN(int id) { Lib_SoundCkManager::getInstance().stopSeN(id); }

bool SoundPlayer::isPlaying() {
  Lib_SoundCkManager& manager = Lib_SoundCkManager::getInstance();
  return !manager.musicList.empty() && manager.musicList.front()->isPlaying();
}

void SoundPlayer::fillSoundNumbers() {
  for (int n = 1; n <= 26; ++n) soundNo[n] = std::int8_t(n);
  // Restarts at 1 for the effects: 27 holds 1 and 58 holds 32.
  for (int n = 27; n < kSoundNumbers; ++n) soundNo[n] = std::int8_t(n - 26);
}

int SoundPlayer::soundNumber(int number) const {
  return number >= 0 && number < kSoundNumbers ? soundNo[number] : 0;
}
