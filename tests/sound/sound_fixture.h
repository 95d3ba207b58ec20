#pragma once
// Shared set-up for the sound tests: the kit on the frame clock (so "still playing" does
// not depend on how fast the machine is), a data folder of the test's own, and a manager
// emptied between tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio_kit.h"
#include "platform/audio/sound_file.h"
#include "platform/engine/director.h"
#include "platform/engine/files.h"
#include "sound/lib_sound_ck_manager.h"
#include "support/temp_dir.h"

namespace sound_test {

// A tone of `seconds` at 8 kHz.
inline audio::Clip tone(double seconds, double hz = 440.0) {
  audio::Clip clip;
  clip.rate = 8000;
  for (int i = 0; i < int(seconds * clip.rate); ++i) {
    clip.samples.push_back(std::int16_t(8000 * std::sin(2 * M_PI * hz * i / clip.rate)));
  }
  return clip;
}

inline std::string bytesOf(const std::vector<std::uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

inline std::vector<audio::BankEntry> bankOf(int count, double seconds) {
  std::vector<audio::BankEntry> entries;
  for (int i = 0; i < count; ++i) {
    entries.push_back({"fx" + std::to_string(i), tone(seconds, 200.0 + 50 * i), true});
  }
  return entries;
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audio::init({true, true});
    // Frames of 0.01 s: the pack's sounds of 0.1 s last ten frames.
    engine::Director::instance().setAnimationInterval(0.01);
    engine::FileUtils::instance().setDataDirectory(dir.path());
    manager().releaseAll();
    manager().musicVolume = 1.0f;
    manager().effectVolume = 0.3f;
    manager().musicName.clear();
    audio::clearStartLog();
  }
  void TearDown() override { manager().releaseAll(); }

  static kelp_lib::Lib_SoundCkManager& manager() {
    return kelp_lib::Lib_SoundCkManager::getInstance();
  }
  // Thirty-two effects in "sound/se.ckb" and streams 0 to 25, each 0.1 s long.
  void writeDefaultPack() {
    dir.write("sound/se.ckb", bytesOf(audio::writeBank(bankOf(32, 0.1), audio::Codec::Pcm16)));
    for (int n = 0; n <= 25; ++n) {
      dir.write("sound/" + std::to_string(n) + ".cks",
                bytesOf(audio::writeStream(tone(0.1), audio::Codec::Adpcm4)));
    }
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) manager().update();
  }

  testing_support::TempDir dir;
};

}  // namespace sound_test
