#pragma once
// The game's own sound files: the effect bank ("sound/se.ckb") and the music streams
// ("sound/%d.cks"). Plain C++ with no mixer in sight, so the pack builder writes exactly
// what the audio kit reads. The byte layouts are in docs/formats.md.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace audio {

// Mono 16-bit samples at one rate.
struct Clip {
  int rate = 22050;
  std::vector<std::int16_t> samples;
};

enum class Codec : std::uint8_t { Pcm16 = 0, Adpcm4 = 1 };

inline constexpr int kMinRate = 4000;
inline constexpr int kMaxRate = 96000;
inline constexpr std::size_t kBankNameSize = 16;

// 4-bit IMA ADPCM, one continuous block starting from silence, low nibble first.
std::vector<std::uint8_t> adpcmEncode(const std::vector<std::int16_t>& samples);
std::vector<std::int16_t> adpcmDecode(const std::uint8_t* data, std::size_t frames);

// Bytes the sample data of `frames` samples takes in `codec`.
std::size_t encodedSize(Codec codec, std::size_t frames);

struct BankEntry {
  std::string name;
  Clip clip;
  bool valid = false;  // false when the entry's data lies outside the file or its codec is unknown
};

// Reads a bank. False, with the reason in `error`, when the header or the entry table is
// unreadable; entries whose own data is damaged are kept with `valid` false and the first
// such problem is named in `error` (the result is still true).
bool readBank(const std::uint8_t* data, std::size_t size, std::vector<BankEntry>& out,
              std::string& error);
std::vector<std::uint8_t> writeBank(const std::vector<BankEntry>& entries, Codec codec);

bool isStreamFile(const std::uint8_t* data, std::size_t size);
bool readStream(const std::uint8_t* data, std::size_t size, Clip& out, std::string& error);
std::vector<std::uint8_t> writeStream(const Clip& clip, Codec codec);

}  // namespace audio
