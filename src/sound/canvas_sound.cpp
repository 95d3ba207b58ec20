/*
 * Turns game sound numbers into SoundPlayer calls and picks the music number that belongs to a map
 * and stage.
 */
#include "sound/canvas_sound.h"

#include "sound/sound_player.h"

namespace canvas_sound {

void mPlay(SoundPlayer& player, int volumeLevel, int number, int once) {
  if (volumeLevel == 0) return;
  // A script can ask for any number; one outside the table must not fall through to music 0.
  if (number < 0 || number >= SoundPlayer::kSoundNumbers) return;
  if (number <= 25) {
    // `once` 0 becomes loop count -1, the endless repeat; anything else becomes 0.
    player.playBGM(player.soundNumber(number), once == 0 ? -1 : 0);
  } else {
    // Effect entries count from 1 but bank indexes from 0: number 27 holds 1 and plays index 0.
    player.playSE(player.soundNumber(number) - 1, once);
  }
}

void mStop(SoundPlayer& player, int volumeLevel, int effects) {
  if (volumeLevel == 0) return;
  player.stop(effects != 0 ? 1 : 0);
}

void mAllStop(SoundPlayer& player, int volumeLevel) {
  if (volumeLevel == 0) return;
  player.stop();
}

void mSeStopAllN(SoundPlayer& player, int volumeLevel, int number) {
  if (volumeLevel == 0) return;
  player.stopSeN(player.soundNumber(number) - 1);
}

int stageMusic(int firstMapCell, int mapNo, int stage) {
  static constexpr int kFortress[8] = {13, 13, 14, 14, 15, 15, 16, 16};
  if (firstMapCell == 0xF0) return mapNo == 182 ? 18 : 17;
  // Stages 0 to 7 give 5 to 12; later ones share music in pairs, so 10 and 11 both give 14.
  if (stage >= 0 && stage <= 7) return stage + 5;
  if (stage >= 8 && stage <= 15) return kFortress[stage - 8];
  return 5;
}

void loadStageBGM(SoundPlayer& player, int volumeLevel, int firstMapCell, int mapNo, int stage) {
  mPlay(player, volumeLevel, stageMusic(firstMapCell, mapNo, stage), 0);
}

}  // namespace canvas_sound
