/*
 * Checks which sound a contact starts by reading the names in the audio start log. The base SetUp
 * calls writeData before it makes the canvas, so the generated effect bank and music stream are in
 * place when the canvas looks for them; the sound numbers and volume are set after that. Each case
 * arranges its objects, clears the log, runs Hit(1) and compares the whole list, so an extra sound
 * fails as well as a missing one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hit_fixture.h"
#include "platform/audio/audio_kit.h"
#include "platform/audio/sound_file.h"
#include "sound/lib_sound_ck_manager.h"

namespace {

using hit_test::HitTest;
using hit_test::kEnemy;
namespace damage = world::damage;

constexpr int kSoundClass = 9;

// A canvas with an effect bank and music stream 21, each sound a few samples long.
class HitSoundTest : public HitTest {
 protected:
  void writeData() override {
    audio::init({true, true});
    // The sound manager is shared by the whole process, so sounds loaded by an earlier test are
    // released before new files are written.
    kelp_lib::Lib_SoundCkManager::getInstance().releaseAll();
    const audio::Clip blip{8000, std::vector<std::int16_t>(80, 100)};
    std::vector<audio::BankEntry> bank;
    // The 32 effects cover game sounds 27 to 58; the cases use 32 to 40.
    for (int k = 0; k < 32; ++k) bank.push_back({"fx" + std::to_string(k), blip, true});
    const std::vector<std::uint8_t> bankBytes = audio::writeBank(bank, audio::Codec::Pcm16);
    stage.data.write("sound/se.ckb", std::string(bankBytes.begin(), bankBytes.end()));
    const std::vector<std::uint8_t> music = audio::writeStream(blip, audio::Codec::Pcm16);
    stage.data.write("sound/21.cks", std::string(music.begin(), music.end()));
  }
  void SetUp() override {
    HitTest::SetUp();
    canvas->soundPlayer.fillSoundNumbers();
    canvas->volumeLevel = 3;
    canvas->soundPlayer.setVolume(60);
    row(kSoundClass, damage::kWeaponDamage, 2);
    row(kSoundClass, damage::kContactDamage, 2);
    // Sounds started during the set-up must not count as a contact's.
    audio::clearStartLog();
  }
  void TearDown() override {
    HitTest::TearDown();
    kelp_lib::Lib_SoundCkManager::getInstance().releaseAll();
  }
  std::vector<std::string> started() const {
    std::vector<std::string> names;
    for (const audio::StartRecord& r : audio::startLog()) names.push_back(r.name);
    return names;
  }
};

// Game sound n above 25 is effect n - 27 of the bank.
std::string effect(int n) { return "sound/se.ckb#" + std::to_string(n - 27); }

TEST_F(HitSoundTest, EachContactPlaysItsSound) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {"a shield",
       [this] { put(1, kEnemy, 200, 100, kSoundClass, 9).flags() = 0x80; },
       {effect(37)}},
      {"damage", [this] { put(1, kEnemy, 200, 100, kSoundClass, 9); }, {effect(35)}},
      {"no damage", [this] { put(1, kEnemy, 200, 100, 0, 9); }, {effect(37)}},
      {"a touch that hurts", [this] { put(1, kEnemy, 108, 100, kSoundClass); }, {effect(32)}},
      {"an energy tank", [this] { put(1, 205, 108, 100); }, {effect(40)}},
      {"an event item", [this] { put(1, 207, 108, 100); }, {"sound/21.cks"}},
  };
  for (const Case& k : cases) {
    for (int s = 1; s < 10; ++s) obj(s).clear();
    player().hurtTimer() = 0;
    player().energy() = 28;
    canvas->gameState = world::state::kPlay;
    k.arrange();
    // The x of 200 doubles as a mark: there the target is away from the player and needs a shot,
    // while objects at 108 touch the player and get none.
    if (obj(1).x() == 200) put(2, 20, 200, 100);
    audio::clearStartLog();
    canvas->Hit(1);
    EXPECT_EQ(started(), k.sounds) << k.what;
  }
}

}  // namespace
