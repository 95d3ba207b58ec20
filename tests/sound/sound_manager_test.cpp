/*
 * Checks the manager's effect and music lists, mostly by starting sounds and stepping the frame
 * clock by hand. Stopping a sound and removing it are separate: a stopped or finished effect keeps
 * its place in the list until an update reclaims it, so many checks depend on whether frames have
 * been run. Music works differently, with a new stream taking the place of the old one. Later
 * tests reach the same manager through SoundPlayer and cover volume, the snapshot and suspension.
 */
#include <gtest/gtest.h>

#include "sound/sound_player.h"
#include "sound/sound_snapshot.h"
#include "sound_fixture.h"

namespace sound_test {
namespace {

class EffectListTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    writeDefaultPack();
    manager().setSeBank("sound/se.ckb");
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // bank.
    ASSERT_NE(manager().effectBank, nullptr);
  }
};

TEST_F(EffectListTest, TenEffectsFillTheListAndTheEleventhIsRefusedUntilUpdate) {
  for (int id = 0; id < 10; ++id) EXPECT_EQ(manager().playSe(id, 0, 0), id);
  // Some of the ten are over already, but they stay listed until the frame's update.
  manager().effectList[2]->sound->stop();
  manager().effectList[5]->sound->stop();
  // Two entries are silent by now, but a full list is judged by its entries. All have priority 0
  // like the newcomer, so none gives way, and the refused effect never reaches the start log.
  EXPECT_EQ(manager().playSe(10, 0, 0), -1);
  EXPECT_EQ(manager().effectList.size(), 10u);
  EXPECT_EQ(audio::timesStarted("sound/se.ckb#10"), 0);

  frames(1);
  EXPECT_EQ(manager().effectList.size(), 8u);
  EXPECT_EQ(manager().playSe(10, 0, 0), 10);
  EXPECT_EQ(audio::timesStarted("sound/se.ckb#10"), 1);
}

TEST_F(EffectListTest, FinishedEffectsAreReclaimedByTheFrameClock) {
  manager().playSe(0, 0, 0);  // ten frames
  manager().playSe(1, 0, 2);  // thirty frames
  manager().playSe(2, 0, -1);
  // An update reclaims what ended before it, then moves the clock on.
  frames(11);
  // Effect 0 has ended by the eleventh update but is dropped only by the twelfth. After 32 updates
  // effect 1, with three plays of ten frames, is gone as well, and only the endless effect 2 is
  // left.
  EXPECT_EQ(manager().effectList.size(), 3u);
  frames(1);
  ASSERT_EQ(manager().effectList.size(), 2u);
  EXPECT_EQ(manager().effectList[0]->id, 1);
  frames(20);
  ASSERT_EQ(manager().effectList.size(), 1u);
  EXPECT_EQ(manager().effectList[0]->id, 2);
}

TEST_F(EffectListTest, RetriggeringAnEffectStopsTheOldCopy) {
  manager().playSe(3, 0, 0);
  audio::Sound* first = manager().effectList[0]->sound;
  manager().playSe(3, 0, 0);
  // The old copy is stopped but still listed, and the new one is added behind it. `first` may be
  // read only until the next update, which removes that entry.
  ASSERT_EQ(manager().effectList.size(), 2u);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_TRUE(manager().effectList[1]->sound->isPlaying());
  EXPECT_EQ(audio::timesStarted("sound/se.ckb#3"), 2);
  frames(1);
  EXPECT_EQ(manager().effectList.size(), 1u);
}

TEST_F(EffectListTest, AFullListEvictsTheFirstPlayingEntryOfStrictlyLowerPriority) {
  struct Case {
    const char* what;
    int priority;
    int stoppedIndex;  // an entry stopped before the new effect, -1 for none
    int evictedId;     // -1: refused
  };
  // In the last row entry 0 is silent, yet id 1 is the one evicted. Id 0 stays listed, so the
  // count is still 10 - 1 + 1 = 10.
  const Case cases[] = {
      {"equal priority is refused", 0, -1, -1},
      {"higher priority evicts the first", 1, -1, 0},
      {"a stopped entry is passed over", 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    manager().releaseAll();
    manager().setSeBank("sound/se.ckb");
    // Endless loops keep the ten from finishing, so the only stopped entry is the one a case stops
    // itself.
    for (int id = 0; id < 10; ++id) manager().playSe(id, 0, -1);
    if (c.stoppedIndex >= 0) manager().effectList[c.stoppedIndex]->sound->stop();
    int result = manager().playSe(11, c.priority, 0);
    bool present[12] = {};
    for (auto* effect : manager().effectList) present[effect->id] = true;
    if (c.evictedId < 0) {
      EXPECT_EQ(result, -1);
      EXPECT_FALSE(present[11]);
    } else {
      EXPECT_EQ(result, 11);
      EXPECT_FALSE(present[c.evictedId]);
      EXPECT_TRUE(present[11]);
      EXPECT_EQ(manager().effectList.size(), 10u);
    }
  }
}

TEST_F(EffectListTest, AMissingBankIndexReturnsMinusOneAfterStoppingItsCopies) {
  manager().playSe(4, 0, -1);
  // The bank holds effects 0 to 31, so 40 and -1 lie on either side of the valid range.
  EXPECT_EQ(manager().playSe(40, 0, 0), -1);
  EXPECT_EQ(manager().playSe(-1, 0, 0), -1);
  manager().setSeBank("sound/none.ckb");
  EXPECT_EQ(manager().effectBank, nullptr);
  EXPECT_EQ(manager().playSe(4, 0, 0), -1);
  // The entry outlives the failed bank change and can still be read, but it is silent although the
  // last request returned -1.
  EXPECT_FALSE(manager().effectList[0]->sound->isPlaying());
}

TEST_F(EffectListTest, StopSeNKeepsOnlyTheNamedEffect) {
  for (int id = 0; id < 4; ++id) manager().playSe(id, 0, -1);
  manager().stopSeN(2);
  // No update has run since the stop, so all four effects are still in the list to be checked.
  for (auto* effect : manager().effectList) {
    EXPECT_EQ(effect->sound->isPlaying(), effect->id == 2) << effect->id;
  }
  manager().stopSeAll();
  for (auto* effect : manager().effectList) EXPECT_FALSE(effect->sound->isPlaying());
}

// No bank is set here: the tests that need effects make a SoundPlayer, whose constructor loads it,
// and the others use only streams.
class MusicTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    writeDefaultPack();
  }
};

TEST_F(MusicTest, NothingStartedAnswersNotPlaying) {
  SoundPlayer player;
  EXPECT_FALSE(player.isPlaying());
  // Stopping must also work with an empty music list.
  player.stop();
  EXPECT_TRUE(manager().musicList.empty());
}

TEST_F(MusicTest, ANewStreamReplacesTheOldAndAMissingOneLeavesItPlaying) {
  manager().playBGM("sound/5.cks", -1);
  audio::Sound* first = manager().musicList.at(0);
  // The pack has streams 0 to 25, so 99 is missing. Comparing the pointer shows that the old sound
  // itself goes on and was not started again.
  manager().playBGM("sound/99.cks", -1);
  ASSERT_EQ(manager().musicList.size(), 1u);
  EXPECT_EQ(manager().musicList[0], first);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_EQ(manager().musicName, "sound/5.cks");

  manager().playBGM("sound/6.cks", 0);
  ASSERT_EQ(manager().musicList.size(), 1u);
  EXPECT_EQ(manager().musicName, "sound/6.cks");
  EXPECT_EQ(manager().musicList[0]->loopCount(), 0);
}

TEST_F(MusicTest, MusicPlayedOnceEndsAndEndlessMusicGoesOn) {
  SoundPlayer player;
  player.playBGM(3, 0);
  frames(5);
  EXPECT_TRUE(player.isPlaying());
  // Eleven frames in all, just past the ten that the stream lasts.
  frames(6);
  EXPECT_FALSE(player.isPlaying());

  player.playBGM(4, -1);
  frames(50);
  EXPECT_TRUE(player.isPlaying());
  player.stop(0);
  EXPECT_FALSE(player.isPlaying());
  // Stopped music keeps its entry, unlike an effect, which the next update would drop.
  EXPECT_EQ(manager().musicList.size(), 1u);
}

TEST_F(MusicTest, SetVolumeGivesTheLevelsVolumesToSoundsStartedAfterwards) {
  struct Case {
    int value;
    float music;
    float effect;
  };
  // Effects get 0.375 of the music volume: 60 gives 0.6 and 0.6 * 0.375 = 0.225. A value of 19
  // falls short of the step at 20 and is silent, and 120, above the range, is silent too rather
  // than loudest.
  const Case cases[] = {{60, 0.6f, 0.225f},  {0, 0.0f, 0.0f},    {19, 0.0f, 0.0f},
                        {100, 1.0f, 0.375f}, {20, 0.2f, 0.075f}, {120, 0.0f, 0.0f}};
  SoundPlayer player;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    player.setVolume(c.value);
    EXPECT_FLOAT_EQ(manager().musicVolume, c.music);
    EXPECT_FLOAT_EQ(manager().effectVolume, c.effect);
  }
  player.setVolume(100);
  player.playBGM(5, -1);
  player.setVolume(60);
  // The sound already playing keeps the volume it started with; only the two started after the
  // change, entries 1 and 2 of the log, have the new one.
  EXPECT_FLOAT_EQ(manager().musicList[0]->volume(), 1.0f);
  player.playBGM(6, -1);
  player.playSE(1, 1);
  ASSERT_EQ(audio::startLog().size(), 3u);
  EXPECT_FLOAT_EQ(audio::startLog()[1].volume, 0.6f);
  EXPECT_FLOAT_EQ(audio::startLog()[2].volume, 0.225f);
}

}  // namespace
}  // namespace sound_test

namespace sound_test {
namespace {

TEST_F(MusicTest, TheSnapshotShowsTheMusicTheEffectsAndTheLastStarts) {
  SoundPlayer player;
  player.playBGM(3, 0);
  // Each effect comes round every fourth turn and stops its own earlier copy, which that turn's
  // update removes. The last four turns therefore leave 0, 1, 2, 3 in that order.
  for (int i = 0; i < 20; ++i) {
    manager().playSe(i % 4, 0, -1);
    frames(1);
  }
  kelp_lib::SoundSnapshot snap = kelp_lib::takeSoundSnapshot();
  EXPECT_EQ(snap.music, "sound/3.cks");
  EXPECT_FALSE(snap.musicPlaying);  // ten frames of music, twenty frames gone
  EXPECT_EQ(snap.effects, (std::vector<int>{0, 1, 2, 3}));
  // One music start and twenty effect starts. The list of names keeps only the latest 16, ending
  // with turn 19, where 19 % 4 = 3.
  EXPECT_EQ(snap.starts, 21);
  ASSERT_EQ(snap.lastStarted.size(), 16u);
  EXPECT_EQ(snap.lastStarted.back(), "sound/se.ckb#3");
  EXPECT_EQ(snap.device, audio::hasDevice());
}

}  // namespace
}  // namespace sound_test

namespace sound_test {
namespace {

TEST_F(MusicTest, SuspendedSoundsWaitWithTheGameAndGoOnAfterResume) {
  SoundPlayer player;
  player.playBGM(5, -1);
  manager().playSe(0, 0, -1);
  audio::suspend();
  EXPECT_TRUE(audio::isSuspended());
  // Started while away, a sound waits paused with the rest.
  manager().playSe(1, 0, -1);
  // While suspended a sound still counts as playing, so code that waits for music to end does not
  // take the pause for its end.
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(manager().effectList.size(), 2u);
  audio::resume();
  EXPECT_FALSE(audio::isSuspended());
  // These updates would reclaim anything that the suspension had ended instead of paused.
  frames(3);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(manager().effectList.size(), 2u);
}

}  // namespace
}  // namespace sound_test
