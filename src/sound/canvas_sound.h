#pragma once
// The canvas's sound operations, by game sound number. The canvas forwards its own fields
// (its SoundPlayer and volume level, the loaded map's first cell, map and stage numbers);
// every operation does nothing while the volume level is 0.
class SoundPlayer;

namespace canvas_sound {

// Numbers up to 25 are music: `once` 0 repeats without end, anything else plays once.
// Higher numbers are effects, played `once` times (0 = without end). A number outside 0 to
// 58 plays nothing.
void mPlay(SoundPlayer& player, int volumeLevel, int number, int once);
// `effects` non-zero stops every effect, 0 the music.
void mStop(SoundPlayer& player, int volumeLevel, int effects);
void mAllStop(SoundPlayer& player, int volumeLevel);
// Stops every effect except that of game sound `number`.
void mSeStopAllN(SoundPlayer& player, int volumeLevel, int number);

// The stage music: a boss room (first map cell 0xF0) plays 18 on map 182 and 17
// elsewhere; otherwise the stage picks it.
int stageMusic(int firstMapCell, int mapNo, int stage);
void loadStageBGM(SoundPlayer& player, int volumeLevel, int firstMapCell, int mapNo, int stage);

}  // namespace canvas_sound
