/*
 * Checks the sound file formats from the codec up to the manager that plays them. Files are built
 * in memory by the kit's own writers or byte by byte, some are then cut or altered, and they are
 * read back directly or through the test's data folder. A reader given bad bytes must return false
 * with an exact reason. At the level of banks and music the same faults become one line on stderr,
 * and the game carries on without the sound.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "sound/lib_sound_ck_manager.h"
#include "sound_fixture.h"

namespace sound_test {
namespace {

using audio::Codec;

// The effects and streams the kit reads, against files this test writes.
class SoundFileTest : public SoundTest {};

// Two samples share a byte, so 4000 samples pack into 2000 bytes. An odd count is rounded up,
// which is why the decoder has to be told how many samples to give back.
TEST_F(SoundFileTest, AdpcmFollowsTheWaveClosely) {
  audio::Clip clip = tone(0.5, 330.0);
  std::vector<std::uint8_t> packed = audio::adpcmEncode(clip.samples);
  EXPECT_EQ(packed.size(), (clip.samples.size() + 1) / 2);
  std::vector<std::int16_t> back = audio::adpcmDecode(packed.data(), clip.samples.size());
  ASSERT_EQ(back.size(), clip.samples.size());
  double error = 0;
  // The first 100 samples are left out because an adaptive coder needs a short run to fit its step
  // to the signal. The limit of 200 is an average, 2.5% of the tone's peak of 8000.
  for (std::size_t i = 100; i < back.size(); ++i) error += std::abs(back[i] - clip.samples[i]);
  EXPECT_LT(error / double(back.size() - 100), 200.0);
}

TEST_F(SoundFileTest, BankAndStreamRoundTripInBothCodecs) {
  for (Codec codec : {Codec::Pcm16, Codec::Adpcm4}) {
    SCOPED_TRACE(int(codec));
    std::vector<audio::BankEntry> entries = bankOf(3, 0.05);
    std::vector<std::uint8_t> bank = audio::writeBank(entries, codec);
    std::vector<audio::BankEntry> read;
    std::string error;
    ASSERT_TRUE(audio::readBank(bank.data(), bank.size(), read, error));
    EXPECT_EQ(error, "");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[2].name, "fx2");
    EXPECT_TRUE(read[2].valid);
    EXPECT_EQ(read[2].clip.samples.size(), entries[2].clip.samples.size());
    // Only PCM gives back the exact samples. ADPCM is lossy, so for it the sample count is the
    // most that can be compared.
    if (codec == Codec::Pcm16) {
      EXPECT_EQ(read[1].clip.samples, entries[1].clip.samples);
    }

    std::vector<std::uint8_t> stream = audio::writeStream(entries[0].clip, codec);
    audio::Clip clip;
    ASSERT_TRUE(audio::readStream(stream.data(), stream.size(), clip, error)) << error;
    EXPECT_EQ(clip.rate, 8000);
    EXPECT_EQ(clip.samples.size(), entries[0].clip.samples.size());
  }
}

TEST_F(SoundFileTest, DamagedFilesAreRefusedWithAReason) {
  std::vector<std::uint8_t> bank = audio::writeBank(bankOf(2, 0.05), Codec::Pcm16);
  std::vector<std::uint8_t> stream = audio::writeStream(tone(0.05), Codec::Adpcm4);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool isBank;
    const char* reason;
  };
  // Both helpers take the vector by value, so each row damages its own copy and the good bank and
  // stream stay whole for the next row.
  auto cut = [](std::vector<std::uint8_t> v, std::size_t n) {
    v.resize(n);
    return v;
  };
  auto poke = [](std::vector<std::uint8_t> v, std::size_t at, std::uint8_t b) {
    v[at] = b;
    return v;
  };
  // The bank has an 8-byte header and 32-byte records, so 40 bytes hold the header and the first
  // of two records. The rate 8000 is 0x1F40, stored low byte first from byte 8; clearing bytes 9
  // and 10 leaves 0x40, the 64 in the message.
  const Case cases[] = {
      {"empty bank", {}, true, "not an effect bank"},
      {"bank table cut", cut(bank, 40), true, "truncated bank table"},
      {"bank version", poke(bank, 4, 9), true, "unknown bank version 9"},
      {"stream header cut", cut(stream, 10), false, "truncated stream header"},
      {"stream data cut", cut(stream, stream.size() - 1), false, "truncated stream data"},
      {"stream codec", poke(stream, 6, 7), false, "unknown codec 7"},
      {"stream rate", poke(poke(stream, 10, 0), 9, 0), false, "bad sample rate 64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    if (c.isBank) {
      std::vector<audio::BankEntry> out;
      EXPECT_FALSE(audio::readBank(c.bytes.data(), c.bytes.size(), out, error));
    } else {
      audio::Clip out;
      EXPECT_FALSE(audio::readStream(c.bytes.data(), c.bytes.size(), out, error));
    }
    EXPECT_EQ(error, c.reason);
  }
}

// The changed byte is the highest of the offset, so the offset becomes more than two thousand
// million. The bank must still load with three sounds: dropping the bad entry would shift the
// index of the one after it.
TEST_F(SoundFileTest, ABankEntryOutsideTheFileIsTheOnlySoundLost) {
  std::vector<std::uint8_t> bank = audio::writeBank(bankOf(3, 0.05), Codec::Pcm16);
  // Entry 1's data offset (bytes 28..31 of its 32-byte record) now points past the end.
  bank[8 + 32 + 31] = 0x7F;
  dir.write("sound/holey.ckb", bytesOf(bank));
  testing::internal::CaptureStderr();
  audio::Bank* loaded = audio::Bank::newBank("sound/holey.ckb");
  std::string said = testing::internal::GetCapturedStderr();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(said, "vantor: sound/holey.ckb: sound 1: data outside the file; it will not play\n");
  EXPECT_EQ(loaded->numSounds(), 3);
  EXPECT_EQ(loaded->soundName(1), "fx1");
  // Index 3 is one past the last sound and gives an empty name instead of failing.
  EXPECT_EQ(loaded->soundName(3), "");
  audio::Sound* ok = audio::Sound::newBankSound(loaded, 2);
  EXPECT_NE(ok, nullptr);
  EXPECT_EQ(audio::Sound::newBankSound(loaded, 1), nullptr);
  ok->destroy();
  loaded->destroy();
}

TEST_F(SoundFileTest, ABrokenStreamPlaysNothingAndSaysSoOnce) {
  dir.write("sound/7.cks", bytesOf(audio::writeStream(tone(1.0), Codec::Adpcm4)));
  std::vector<std::uint8_t> broken = audio::writeStream(tone(1.0), Codec::Adpcm4);
  broken.resize(broken.size() / 2);
  dir.write("sound/8.cks", bytesOf(broken));
  dir.write("sound/9.cks", "this is not music");

  // Started before the capture, so that there is good music for the failed requests to leave
  // alone.
  manager().playBGM("sound/7.cks", -1);
  testing::internal::CaptureStderr();
  // Three rounds ask for each bad file three times, yet the expected text has one line for each.
  for (int i = 0; i < 3; ++i) {
    manager().playBGM("sound/8.cks", -1);
    manager().playBGM("sound/9.cks", -1);
  }
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "vantor: sound/8.cks: truncated stream data; it will not play\n"
            "vantor: sound/9.cks: not a music stream, Ogg Vorbis or WAV file; it will not "
            "play\n");
  // A stream has to be read successfully before the old one is given up: the name, the list and
  // the single logged start all still belong to stream 7.
  EXPECT_EQ(manager().musicName, "sound/7.cks");
  ASSERT_EQ(manager().musicList.size(), 1u);
  EXPECT_TRUE(manager().musicList[0]->isPlaying());
  EXPECT_EQ(audio::startLog().size(), 1u);
}

TEST_F(SoundFileTest, AMissingOrTruncatedBankLoadsNothing) {
  std::vector<std::uint8_t> bank = audio::writeBank(bankOf(4, 0.05), Codec::Pcm16);
  // Twenty bytes end inside the first record, after a complete 8-byte header.
  bank.resize(20);
  dir.write("sound/cut.ckb", bytesOf(bank));
  testing::internal::CaptureStderr();
  manager().setSeBank("sound/cut.ckb");
  EXPECT_EQ(manager().effectBank, nullptr);
  manager().setSeBank("sound/absent.ckb");
  EXPECT_EQ(manager().effectBank, nullptr);
  EXPECT_EQ(manager().playSe(0, 0, 0), -1);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "vantor: sound/cut.ckb: truncated bank table; it will not play\n"
            "vantor: sound/absent.ckb: effect bank missing; it will not play\n");
}

TEST_F(SoundFileTest, APlainWavStreamPlays) {
  std::string wav = "RIFF";
  // Appends the lowest `n` bytes of `v`, low byte first, as WAV requires whatever the byte order
  // of the machine.
  auto le = [&wav](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) wav.push_back(char(v >> (8 * i)));
  };
  audio::Clip clip = tone(0.5);
  std::uint32_t size = std::uint32_t(clip.samples.size() * 2);
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
  // chunk's header, then the samples. For 4000 samples that is 36 + 8000.
  le(36 + size, 4);
  wav += "WAVEfmt ";
  le(16, 4);
  le(1, 2);
  le(1, 2);
  // The next fields must agree with one another: 8000 frames a second, times 2 bytes a frame,
  // gives 16000 bytes a second.
  le(8000, 4);
  le(16000, 4);
  le(2, 2);
  le(16, 2);
  wav += "data";
  le(size, 4);
  for (std::int16_t s : clip.samples) le(std::uint16_t(s), 2);
  dir.write("sound/drop-in.wav", wav);
  manager().playBGM("sound/drop-in.wav", -1);
  ASSERT_EQ(manager().musicList.size(), 1u);
  EXPECT_EQ(audio::timesStarted("sound/drop-in.wav"), 1);
  if (audio::hasDevice()) {
    EXPECT_NEAR(manager().musicList[0]->lengthSeconds(), 0.5, 0.01);
  }
}

}  // namespace
}  // namespace sound_test
