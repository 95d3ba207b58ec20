/*
 * Converts between 16-bit mono samples and the bytes of bank and stream files, stored either as
 * plain PCM or as 4-bit ADPCM. The readers check the header and each size against the buffer
 * before `decode` touches sample data, since the decoders do no bounds checks of their own. The
 * writers lay out the same fields in the same order, so a change to one side needs the matching
 * change to the other. Numbers are assembled byte by byte, low byte first, whatever the host's
 * byte order.
 */
#include "platform/audio/sound_file.h"

#include <algorithm>
#include <cstring>

namespace audio {

namespace {

constexpr char kBankMagic[4] = {'V', 'S', 'E', 'B'};
constexpr char kStreamMagic[4] = {'V', 'S', 'T', 'R'};
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kBankHeader = 8;
// 16 bytes of name, then rate (4), codec (1), padding (3), frame count (4) and data offset (4).
constexpr std::size_t kBankEntry = 32;
// Magic (4), version (2), codec (1), channel count (1), rate (4) and frame count (4).
constexpr std::size_t kStreamHeader = 16;

// Indexed by the whole nibble; the two halves are equal because the sign bit doesn't affect the
// step. Small differences move to a finer step, large ones to a coarser one.
constexpr int kIndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Encoder and decoder both start from this zero state and advance it only through `apply`, which
// keeps them in step from the first sample to the last.
struct AdpcmState {
  int predictor = 0;
  int index = 0;

  // Applies one nibble exactly as the decoder does and returns the new sample.
  int apply(int nibble) {
    int step = kStepTable[index];
    // The extra eighth of a step puts the result near the middle of the range the nibble stands
    // for. With step 7 and nibble 6 the difference is 0 + 7 + 3 = 10.
    int diff = step >> 3;
    if (nibble & 4) diff += step;
    if (nibble & 2) diff += step >> 1;
    if (nibble & 1) diff += step >> 2;
    predictor += (nibble & 8) ? -diff : diff;
    predictor = std::clamp(predictor, -32768, 32767);
    // Keeps the index inside the 89 entries of the step table.
    index = std::clamp(index + kIndexTable[nibble], 0, 88);
    return predictor;
  }

  // Picks the nibble for `sample` without changing the state: bit 8 is the sign, then 4, 2 and 1
  // take off a whole, a half and a quarter step while they fit. From the zero state a sample of 10
  // gives 4 (3 left), then 2 (0 left), so 6, which `apply` turns back into 10. A jump too big for
  // the step gives 7 and is caught up over later samples.
  int choose(int sample) const {
    int step = kStepTable[index];
    int diff = sample - predictor;
    int nibble = 0;
    if (diff < 0) {
      nibble = 8;
      diff = -diff;
    }
    if (diff >= step) {
      nibble |= 4;
      diff -= step;
    }
    if (diff >= step >> 1) {
      nibble |= 2;
      diff -= step >> 1;
    }
    if (diff >= step >> 2) nibble |= 1;
    return nibble;
  }
};

std::uint32_t get32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t get16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

bool knownCodec(std::uint8_t c) {
  return c == std::uint8_t(Codec::Pcm16) || c == std::uint8_t(Codec::Adpcm4);
}

std::vector<std::uint8_t> encode(Codec codec, const std::vector<std::int16_t>& samples) {
  if (codec == Codec::Adpcm4) return adpcmEncode(samples);
  std::vector<std::uint8_t> out;
  out.reserve(samples.size() * 2);
  for (std::int16_t s : samples) put16(out, std::uint16_t(s));
  return out;
}

// `data` must hold at least `encodedSize(codec, frames)` bytes; the readers check this before
// calling.
std::vector<std::int16_t> decode(Codec codec, const std::uint8_t* data, std::size_t frames) {
  if (codec == Codec::Adpcm4) return adpcmDecode(data, frames);
  std::vector<std::int16_t> out(frames);
  for (std::size_t i = 0; i < frames; ++i) out[i] = std::int16_t(get16(data + 2 * i));
  return out;
}

}  // namespace

std::vector<std::uint8_t> adpcmEncode(const std::vector<std::int16_t>& samples) {
  // Rounded up for an odd count: three samples take 2 bytes, with the last high nibble left 0. The
  // zero fill matters because nibbles are or-ed in.
  std::vector<std::uint8_t> out((samples.size() + 1) / 2, 0);
  AdpcmState state;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    int nibble = state.choose(samples[i]);
    // Follows the decoder's rounded value instead of the true sample, so each new difference makes
    // up for earlier error and it doesn't build up.
    state.apply(nibble);
    out[i / 2] |= std::uint8_t(i % 2 == 0 ? nibble : nibble << 4);
  }
  return out;
}

std::vector<std::int16_t> adpcmDecode(const std::uint8_t* data, std::size_t frames) {
  std::vector<std::int16_t> out(frames);
  AdpcmState state;
  for (std::size_t i = 0; i < frames; ++i) {
    int nibble = i % 2 == 0 ? data[i / 2] & 15 : data[i / 2] >> 4;
    out[i] = std::int16_t(state.apply(nibble));
  }
  return out;
}

std::size_t encodedSize(Codec codec, std::size_t frames) {
  return codec == Codec::Adpcm4 ? (frames + 1) / 2 : frames * 2;
}

bool readBank(const std::uint8_t* data, std::size_t size, std::vector<BankEntry>& out,
              std::string& error) {
  out.clear();
  error.clear();
  // The size is tested first, so the magic, version and count are only read when the header is
  // there.
  if (size < kBankHeader || std::memcmp(data, kBankMagic, 4) != 0) {
    error = "not an effect bank";
    return false;
  }
  if (get16(data + 4) != kVersion) {
    error = "unknown bank version " + std::to_string(get16(data + 4));
    return false;
  }
  std::size_t count = get16(data + 6);
  // Guarantees that each entry read in the loop lies inside the buffer.
  if (size < kBankHeader + count * kBankEntry) {
    error = "truncated bank table";
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* e = data + kBankHeader + i * kBankEntry;
    BankEntry entry;
    const char* name = reinterpret_cast<const char*>(e);
    // A name of the full 16 bytes has no terminator, so the search for one is bounded.
    entry.name.assign(name, strnlen(name, kBankNameSize));
    std::uint32_t rate = get32(e + 16);
    std::uint8_t codec = e[20];
    std::size_t frames = get32(e + 24);
    std::size_t offset = get32(e + 28);
    std::string problem;
    if (!knownCodec(codec)) {
      problem = "unknown codec";
    } else if (rate < std::uint32_t(kMinRate) || rate > std::uint32_t(kMaxRate)) {
      problem = "bad sample rate";
    } else if (offset > size || encodedSize(Codec(codec), frames) > size - offset) {
      problem = "data outside the file";
    }
    if (problem.empty()) {
      entry.clip.rate = int(rate);
      entry.clip.samples = decode(Codec(codec), data + offset, frames);
      entry.valid = true;
    } else if (error.empty()) {
      error = "sound " + std::to_string(i) + ": " + problem;
    }
    // Damaged entries are added too, so a sound's index in `out` is its index in the file.
    out.push_back(std::move(entry));
  }
  return true;
}

std::vector<std::uint8_t> writeBank(const std::vector<BankEntry>& entries, Codec codec) {
  std::vector<std::uint8_t> out(kBankMagic, kBankMagic + 4);
  put16(out, kVersion);
  put16(out, std::uint16_t(entries.size()));
  std::vector<std::vector<std::uint8_t>> bodies;
  // Offsets count from the start of the file, and the first body follows the table. With two
  // entries the first is at 8 + 64 = 72; if it takes 6 bytes, the second is at 78.
  std::size_t offset = kBankHeader + entries.size() * kBankEntry;
  for (const BankEntry& entry : entries) {
    std::uint8_t name[kBankNameSize] = {};
    // Longer names are cut to 16 bytes and shorter ones padded with zeros, which `readBank` strips
    // again.
    std::memcpy(name, entry.name.data(), std::min(entry.name.size(), kBankNameSize));
    out.insert(out.end(), name, name + kBankNameSize);
    put32(out, std::uint32_t(entry.clip.rate));
    out.push_back(std::uint8_t(codec));
    out.insert(out.end(), 3, 0);
    put32(out, std::uint32_t(entry.clip.samples.size()));
    put32(out, std::uint32_t(offset));
    bodies.push_back(encode(codec, entry.clip.samples));
    offset += bodies.back().size();
  }
  // The bodies wait until the whole table is written, in the order their offsets were given out.
  for (const auto& body : bodies) out.insert(out.end(), body.begin(), body.end());
  return out;
}

bool isStreamFile(const std::uint8_t* data, std::size_t size) {
  return size >= 4 && std::memcmp(data, kStreamMagic, 4) == 0;
}

bool readStream(const std::uint8_t* data, std::size_t size, Clip& out, std::string& error) {
  // A failed read leaves an empty clip, not the caller's old samples.
  out = Clip();
  if (!isStreamFile(data, size) || size < kStreamHeader) {
    // Anything under 16 bytes is called truncated, whatever its first bytes are.
    error = size < kStreamHeader ? "truncated stream header" : "not a music stream";
    return false;
  }
  if (get16(data + 4) != kVersion) {
    error = "unknown stream version " + std::to_string(get16(data + 4));
    return false;
  }
  std::uint8_t codec = data[6];
  std::uint32_t rate = get32(data + 8);
  std::size_t frames = get32(data + 12);
  if (!knownCodec(codec)) {
    error = "unknown codec " + std::to_string(codec);
    return false;
  }
  if (data[7] != 1) {
    error = "only mono streams are supported";
    return false;
  }
  if (rate < std::uint32_t(kMinRate) || rate > std::uint32_t(kMaxRate)) {
    error = "bad sample rate " + std::to_string(rate);
    return false;
  }
  // `size` is at least the header size by now, so the subtraction can't wrap. Bytes beyond the
  // needed data are ignored.
  if (encodedSize(Codec(codec), frames) > size - kStreamHeader) {
    error = "truncated stream data";
    return false;
  }
  out.rate = int(rate);
  out.samples = decode(Codec(codec), data + kStreamHeader, frames);
  return true;
}

std::vector<std::uint8_t> writeStream(const Clip& clip, Codec codec) {
  std::vector<std::uint8_t> out(kStreamMagic, kStreamMagic + 4);
  put16(out, kVersion);
  out.push_back(std::uint8_t(codec));
  // The channel count, the only value `readStream` accepts.
  out.push_back(1);
  put32(out, std::uint32_t(clip.rate));
  put32(out, std::uint32_t(clip.samples.size()));
  std::vector<std::uint8_t> body = encode(codec, clip.samples);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace audio
