#include <gtest/gtest.h>

#include <cstdlib>

#include "sound/sound_player.h"
#include "sound_fixture.h"

namespace sound_test {
namespace {

// With no sound device the game goes on silently: the kit says so once, and sounds still
// start, play for their length on the frame clock and end. Run in a fresh process, since
// the kit opens its device once per run.
void runSilently(const std::string& data) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  audio::init();
  audio::init();
  engine::FileUtils::instance().setDataDirectory(data);
  engine::Director::instance().setAnimationInterval(0.01);
  SoundPlayer player;
  player.playBGM(3, 0);
  int code = 0;
  if (audio::hasDevice() || !audio::usesFrameClock()) code |= 1;
  if (!player.isPlaying()) code |= 2;
  if (kelp_lib::Lib_SoundCkManager::getInstance().playSe(1, 0, 0) != 1) code |= 4;
  for (int i = 0; i < 12; ++i) kelp_lib::Lib_SoundCkManager::getInstance().update();
  if (player.isPlaying()) code |= 8;
  if (!kelp_lib::Lib_SoundCkManager::getInstance().effectList.empty()) code |= 16;
  if (audio::timesStarted("sound/3.cks") != 1) code |= 32;
  kelp_lib::Lib_SoundCkManager::getInstance().releaseAll();
  std::_Exit(code);
}

TEST(SilentKit, WithoutADeviceSoundsRunOnTheFrameClockAndStderrSaysSoOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing_support::TempDir dir;
  dir.write("sound/se.ckb", bytesOf(audio::writeBank(bankOf(4, 0.1), audio::Codec::Pcm16)));
  dir.write("sound/3.cks", bytesOf(audio::writeStream(tone(0.1), audio::Codec::Adpcm4)));
  EXPECT_EXIT(runSilently(dir.path()), testing::ExitedWithCode(0),
              "^vantor: no sound device \\([^\n]*\\); the game runs silent\n$");
}

}  // namespace
}  // namespace sound_test
