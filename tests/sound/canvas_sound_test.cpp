/*
 * Checks how the canvas's sound calls turn game numbers, volume levels and stage data into starts
 * and stops on the shared sound manager. The fixture writes the default pack, makes a player over
 * it and fills the player's number table before a test body runs. Results are read back from the
 * audio start log and from the manager's music and effect lists. The log keeps growing until it is
 * cleared, so an exact count holds only from the last clear.
 */
#include "sound/canvas_sound.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "sound/sound_player.h"
#include "sound_fixture.h"

namespace sound_test {
namespace {

class CanvasSoundTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    writeDefaultPack();
    holder.emplace();
    holder->fillSoundNumbers();
    holder->setVolume(60);
  }
  // Made after the pack is written: its constructor loads the bank.
  std::optional<SoundPlayer> holder;
  SoundPlayer& player = *holder;
};

// Numbers up to 26 keep their value, while 27 starts again at 1 for the effects, so 58 gives 58 -
// 26 = 32. Outside 0 to 58 the answer is 0, which is also the proper answer for number 0.
TEST_F(CanvasSoundTest, SoundNumbersFollowTheLoadingTable) {
  EXPECT_EQ(player.soundNumber(0), 0);
  EXPECT_EQ(player.soundNumber(5), 5);
  EXPECT_EQ(player.soundNumber(26), 26);
  EXPECT_EQ(player.soundNumber(27), 1);
  EXPECT_EQ(player.soundNumber(58), 32);
  EXPECT_EQ(player.soundNumber(59), 0);
  EXPECT_EQ(player.soundNumber(-1), 0);
}

TEST_F(CanvasSoundTest, MPlayTurnsNumbersIntoStreamsAndBankSounds) {
  struct Case {
    int number;
    int once;
    const char* name;  // null: nothing starts
    int loopCount;
  };
  // An effect's bank index is its sound number less one: 41 gives 15, then #14. `once` 0 loops
  // endlessly (-1). Otherwise an effect plays `once` times, so 5 means 4 repeats, but a stream
  // plays a single time even for 7.
  const Case cases[] = {
      {28, 1, "sound/se.ckb#1", 0},
      {41, 5, "sound/se.ckb#14", 4},
      {27, 0, "sound/se.ckb#0", -1},
      {5, 0, "sound/5.cks", -1},
      {0, 1, "sound/0.cks", 0},
      {24, 7, "sound/24.cks", 0},
      {58, 1, "sound/se.ckb#31", 0},
      {59, 1, nullptr, 0},
      {-1, 0, nullptr, 0},
      {std::numeric_limits<int>::min(), 1, nullptr, 0},
      {std::numeric_limits<int>::max(), 1, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    audio::clearStartLog();
    canvas_sound::mPlay(player, 3, c.number, c.once);
    if (c.name == nullptr) {
      EXPECT_TRUE(audio::startLog().empty());
      continue;
    }
    ASSERT_EQ(audio::startLog().size(), 1u);
    EXPECT_EQ(audio::startLog()[0].name, c.name);
    EXPECT_EQ(audio::startLog()[0].loopCount, c.loopCount);
  }
}

TEST_F(CanvasSoundTest, StopOperationsStopWhatTheySay) {
  canvas_sound::mPlay(player, 3, 5, 0);
  canvas_sound::mPlay(player, 3, 28, 0);
  canvas_sound::mPlay(player, 3, 29, 0);
  audio::Sound* music = manager().musicList[0];
  // The number given here is the one spared: 28, first in the list, stops and 29 plays on.
  canvas_sound::mSeStopAllN(player, 3, 29);
  EXPECT_FALSE(manager().effectList[0]->sound->isPlaying());
  EXPECT_TRUE(manager().effectList[1]->sound->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  canvas_sound::mStop(player, 3, 1);
  EXPECT_FALSE(manager().effectList[1]->sound->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  canvas_sound::mStop(player, 3, 0);
  EXPECT_FALSE(music->isPlaying());
  canvas_sound::mPlay(player, 3, 6, 0);
  canvas_sound::mPlay(player, 3, 30, 0);
  canvas_sound::mAllStop(player, 3);
  EXPECT_FALSE(manager().musicList[0]->isPlaying());
  // Stopped effects stay listed until an update, and none has run, so 30 is at the back rather
  // than at index 0.
  EXPECT_FALSE(manager().effectList.back()->sound->isPlaying());
}

TEST_F(CanvasSoundTest, VolumeLevelZeroSilencesTheCanvasButNotTheTitleStream) {
  canvas_sound::mPlay(player, 3, 4, 0);
  canvas_sound::mPlay(player, 3, 27, 0);
  player.setVolume(0);
  audio::clearStartLog();
  // The second argument is the level, and at 0 even the stop calls do nothing: the sounds started
  // at level 3 must still be playing afterwards.
  canvas_sound::mPlay(player, 0, 5, 0);
  canvas_sound::mPlay(player, 0, 28, 1);
  canvas_sound::mStop(player, 0, 0);
  canvas_sound::mStop(player, 0, 1);
  canvas_sound::mAllStop(player, 0);
  canvas_sound::mSeStopAllN(player, 0, 28);
  canvas_sound::loadStageBGM(player, 0, 0, 1, 2);
  EXPECT_TRUE(audio::startLog().empty());
  EXPECT_TRUE(manager().musicList[0]->isPlaying());
  EXPECT_TRUE(manager().effectList[0]->sound->isPlaying());

  player.playBGM(3, 1);
  ASSERT_EQ(audio::startLog().size(), 1u);
  EXPECT_EQ(audio::startLog()[0].name, "sound/3.cks");
  EXPECT_FLOAT_EQ(audio::startLog()[0].volume, 0.0f);
}

TEST_F(CanvasSoundTest, StageMusicTable) {
  struct Case {
    int firstCell;
    int mapNo;
    int stage;
    int music;
  };
  // Cell 0xF0 overrides the stage: map 182 gives 18, and map 20 gives 17 for stage 3 and stage 12
  // alike. With 0xF1 the stage decides again, so stage 3 gives 8.
  const Case cases[] = {
      {0, 1, 0, 5},      {0, 1, 7, 12},      {0, 1, 8, 13},     {0, 1, 9, 13},  {0, 1, 10, 14},
      {0, 1, 13, 15},    {0, 1, 15, 16},     {0, 1, 16, 5},     {0, 182, 3, 8}, {0xF0, 182, 3, 18},
      {0xF0, 20, 3, 17}, {0xF0, 20, 12, 17}, {0xF1, 182, 3, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firstCell << " " << c.mapNo << " " << c.stage);
    EXPECT_EQ(canvas_sound::stageMusic(c.firstCell, c.mapNo, c.stage), c.music);
  }
  canvas_sound::loadStageBGM(player, 2, 0, 1, 9);
  ASSERT_EQ(audio::startLog().size(), 1u);
  EXPECT_EQ(audio::startLog()[0].name, "sound/13.cks");
  EXPECT_EQ(audio::startLog()[0].loopCount, -1);
}

}  // namespace
}  // namespace sound_test
