#pragma once
// The canvas's sound front end: game sound numbers to stream names and bank indexes, and
// the option's volume level to kit volumes.
#include <cstdint>

namespace kelp_lib {
class Lib_SoundCkManager;
}

class SoundPlayer {
 public:
  static constexpr int kSoundNumbers = 59;
  static constexpr int kLevels = 6;

  // Fills the volume tables and loads the effect bank "sound/se.ckb".
  SoundPlayer();

  void setVolume(int value);
  void playBGM(int number, int loopCount);
  void playSE(int id, int plays);
  void stop();
  void stop(int effects);
  void stopSeN(int id);
  bool isPlaying();

  // The loading step's table: numbers 1 to 26 name streams 1 to 26, numbers 27 to 58
  // bank sounds 1 to 32 (one more than the bank index).
  void fillSoundNumbers();
  // soundNo[number]; a number outside the table reads as 0.
  int soundNumber(int number) const;

  float musicVolumeTable[kLevels];
  float effectVolumeTable[kLevels];
  std::int8_t soundNo[kSoundNumbers] = {};
};
