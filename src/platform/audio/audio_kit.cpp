/*
 * Turns sound files into clips and plays them through SDL_mixer, or keeps only their timing when
 * no device is open. The loaders read a whole file and, with a device, let the mixer convert it
 * into a chunk held by a shared clip. One Kit holds the device state, the clock, the start log and
 * the table of which sound owns which channel; sounds reach their channel through that table.
 * update() belongs in every frame, since the frame clock and the late loop count in setLoopCount()
 * both depend on it.
 */
#include "platform/audio/audio_kit.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "platform/audio/alsa_quiet.h"
#include "platform/audio/sound_file.h"
#include "platform/engine/director.h"
#include "platform/engine/files.h"

namespace audio {

// Held by shared pointer from the bank and from each sound made of it, so a sound can outlive its
// bank; the chunk is freed with the last holder.
struct ClipData {
  Mix_Chunk* chunk = nullptr;  // null when the kit is silent
  double seconds = 0.0;
  ClipData() = default;
  ClipData(const ClipData&) = delete;
  ClipData& operator=(const ClipData&) = delete;
  ~ClipData() {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
};

namespace {

constexpr int kChannels = 32;
constexpr std::size_t kLogSize = 256;

struct Kit {
  bool initialised = false;
  bool device = false;
  bool frameClock = false;
  bool suspended = false;
  std::uint64_t frames = 0;
  double clock = 0.0;
  // Starts at 1 because 0 in `owners` marks a channel nobody owns.
  std::uint64_t nextSerial = 1;
  std::vector<std::uint64_t> owners;  // the serial of the sound each channel plays
  std::vector<StartRecord> log;
  std::map<std::string, int> counts;
  std::set<std::string> reported;
};

Kit& kit() {
  // Never destroyed: sounds still alive in other singletons stop through it at exit.
  static Kit* k = new Kit;
  return *k;
}

void ensureInit() {
  if (!kit().initialised) init();
}

// The path is the key, so a second, different problem with the same file stays unprinted.
void reportOnce(const std::string& path, const std::string& what) {
  if (!kit().reported.insert(path).second) return;
  std::fprintf(stderr, "vantor: %s: %s; it will not play\n", path.c_str(), what.c_str());
}

void putLE(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

// A mono 16-bit WAV image of `clip`, which the mixer converts to the device's format.
std::vector<std::uint8_t> wavImage(const Clip& clip) {
  std::uint32_t dataSize = std::uint32_t(clip.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataSize);
  auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 gives 36, plus the
  // samples.
  putLE(out, 36 + dataSize, 4);
  tag("WAVE");
  tag("fmt ");
  putLE(out, 16, 4);
  putLE(out, 1, 2);
  putLE(out, 1, 2);
  putLE(out, std::uint32_t(clip.rate), 4);
  putLE(out, std::uint32_t(clip.rate) * 2, 4);
  putLE(out, 2, 2);
  putLE(out, 16, 2);
  tag("data");
  putLE(out, dataSize, 4);
  for (std::int16_t s : clip.samples) putLE(out, std::uint16_t(s), 2);
  return out;
}

double chunkSeconds(const Mix_Chunk* chunk) {
  int freq = 0;
  int channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) == 0 || freq <= 0) return 0.0;
  // Measured in the device's format, which the chunk was converted to: 16-bit stereo takes 4 bytes
  // a frame, so 176400 bytes at 44100 Hz last 1 second.
  double frameBytes = double(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  return double(chunk->alen) / frameBytes / double(freq);
}

// The mixer's chunk for encoded file bytes (WAV, Ogg Vorbis and whatever else it reads).
std::shared_ptr<ClipData> decodedClip(const std::uint8_t* data, std::size_t size,
                                      std::string& error) {
  auto clip = std::make_shared<ClipData>();
  // Without a device the clip stays empty with length 0, so on the frame clock its sound counts as
  // finished at once.
  if (!kit().device) return clip;
  SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
  // The 1 makes the mixer close `rw` itself, on failure too.
  clip->chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (clip->chunk == nullptr) {
    error = Mix_GetError();
    return nullptr;
  }
  clip->seconds = chunkSeconds(clip->chunk);
  return clip;
}

std::shared_ptr<ClipData> pcmClip(const Clip& pcm, std::string& error) {
  if (!kit().device) {
    auto clip = std::make_shared<ClipData>();
    // The length comes from the samples here, so a silent run still times the sound: 44100 samples
    // at 22050 Hz give 2 seconds.
    clip->seconds = pcm.rate > 0 ? double(pcm.samples.size()) / pcm.rate : 0.0;
    return clip;
  }
  std::vector<std::uint8_t> wav = wavImage(pcm);
  return decodedClip(wav.data(), wav.size(), error);
}

// The mixer hands a finished channel to the next sound, which writes its own serial there. An
// older sound still remembering that channel then fails this test and cannot halt or change the
// newcomer.
bool ownsChannel(int channel, std::uint64_t serial) {
  const Kit& k = kit();
  return channel >= 0 && std::size_t(channel) < k.owners.size() && k.owners[channel] == serial;
}

}  // namespace

bool init(const KitOptions& options) {
  Kit& k = kit();
  if (k.initialised) return k.device;
  k.initialised = true;
  k.frameClock = options.frameClock;
  std::string reason;
  if (options.openDevice) {
    internal::quietAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      reason = SDL_GetError();
    } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      reason = Mix_GetError();
      // Undoes the SDL_InitSubSystem above; the reason is read first so this call cannot disturb
      // it.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      Mix_Init(MIX_INIT_OGG);
      Mix_AllocateChannels(kChannels);
      k.owners.assign(kChannels, 0);
      k.device = true;
    }
  }
  if (!k.device) {
    // With no mixer to ask, playing state has to come from the frame clock, whatever the options
    // said.
    k.frameClock = true;
    if (options.openDevice) {
      std::fprintf(stderr, "vantor: no sound device (%s); the game runs silent\n", reason.c_str());
    }
  }
  return k.device;
}

bool hasDevice() { return kit().device; }
bool usesFrameClock() { return kit().frameClock; }

void shutdown() {
  Kit& k = kit();
  if (k.device) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // Stays set so that a later ensureInit() does not open the device again.
  k.initialised = true;
  k.device = false;
  k.frameClock = true;
  // With the table empty ownsChannel() is false for every sound, so stopping or destroying one
  // makes no channel call on the closed mixer.
  k.owners.clear();
}

void update() {
  Kit& k = kit();
  // Counted on either clock, since setLoopCount() uses it to tell whether a start belongs to the
  // current frame.
  ++k.frames;
  if (k.frameClock) k.clock += engine::Director::instance().animationInterval();
}

void suspend() {
  Kit& k = kit();
  if (k.device && !k.suspended) Mix_Pause(-1);
  k.suspended = true;
}

void resume() {
  Kit& k = kit();
  if (k.device && k.suspended) Mix_Resume(-1);
  k.suspended = false;
}

bool isSuspended() { return kit().suspended; }

Bank* Bank::newBank(const std::string& path) {
  ensureInit();
  std::optional<engine::Bytes> bytes = engine::FileUtils::instance().getDataFromFile(path);
  if (!bytes) {
    reportOnce(path, "effect bank missing");
    return nullptr;
  }
  std::vector<BankEntry> entries;
  std::string error;
  if (!readBank(bytes->data(), bytes->size(), entries, error)) {
    reportOnce(path, error);
    return nullptr;
  }
  auto* bank = new Bank();
  bank->path_ = path;
  for (const BankEntry& entry : entries) {
    std::shared_ptr<ClipData> clip;
    if (entry.valid) {
      std::string convertError;
      clip = pcmClip(entry.clip, convertError);
      // Keeps the first problem, which may already be one readBank() named while still returning
      // true.
      if (!clip && error.empty()) error = entry.name + ": " + convertError;
    }
    bank->names_.push_back(entry.name);
    // A damaged entry is stored as null rather than skipped, so later sounds keep their index.
    bank->clips_.push_back(std::move(clip));
  }
  if (!error.empty()) reportOnce(path, error);
  return bank;
}

void Bank::destroy() { delete this; }

std::string Bank::soundName(int index) const {
  return index >= 0 && index < numSounds() ? names_[index] : std::string();
}

Sound* Sound::newBankSound(Bank* bank, int index) {
  if (bank == nullptr || index < 0 || index >= bank->numSounds() || !bank->clips_[index]) {
    return nullptr;
  }
  auto* sound = new Sound();
  sound->name_ = bank->path_ + "#" + std::to_string(index);
  sound->clip_ = bank->clips_[index];
  sound->serial_ = kit().nextSerial++;
  return sound;
}

Sound* Sound::newStreamSound(const std::string& path) {
  ensureInit();
  std::optional<engine::Bytes> bytes = engine::FileUtils::instance().getDataFromFile(path);
  if (!bytes) {
    reportOnce(path, "music stream missing");
    return nullptr;
  }
  std::string error;
  std::shared_ptr<ClipData> clip;
  if (isStreamFile(bytes->data(), bytes->size())) {
    Clip pcm;
    if (readStream(bytes->data(), bytes->size(), pcm, error)) clip = pcmClip(pcm, error);
  } else if (bytes->size() >= 4 && (std::memcmp(bytes->data(), "RIFF", 4) == 0 ||
                                    std::memcmp(bytes->data(), "OggS", 4) == 0)) {
    clip = decodedClip(bytes->data(), bytes->size(), error);
  } else {
    error = "not a music stream, Ogg Vorbis or WAV file";
  }
  if (!clip) {
    reportOnce(path, error);
    return nullptr;
  }
  auto* sound = new Sound();
  sound->name_ = path;
  sound->clip_ = std::move(clip);
  sound->serial_ = kit().nextSerial++;
  return sound;
}

Sound::~Sound() { haltVoice(); }

void Sound::destroy() { delete this; }

double Sound::lengthSeconds() const { return clip_->seconds; }

void Sound::startVoice() {
  Kit& k = kit();
  if (!k.device || clip_->chunk == nullptr) return;
  // -1 takes any free channel. When all 32 are busy the call fails and the sound stays unheard,
  // with `channel_` still -1.
  int channel = Mix_PlayChannel(-1, clip_->chunk, loopCount_);
  if (channel < 0 || channel >= int(k.owners.size())) return;
  k.owners[channel] = serial_;
  channel_ = channel;
  Mix_Volume(channel, int(volume_ * MIX_MAX_VOLUME + 0.5f));
  // A sound started during suspension waits on its channel until resume().
  if (k.suspended) Mix_Pause(channel);
}

void Sound::haltVoice() {
  if (ownsChannel(channel_, serial_)) {
    Mix_HaltChannel(channel_);
    kit().owners[channel_] = 0;
  }
  channel_ = -1;
}

void Sound::play() {
  Kit& k = kit();
  // Halting first means a replay restarts the sound instead of overlapping itself.
  haltVoice();
  playing_ = true;
  startFrame_ = k.frames;
  startClock_ = k.clock;
  if (k.log.size() == kLogSize) k.log.erase(k.log.begin());
  k.log.push_back({name_, volume_, loopCount_});
  // Unlike the log, the counts are not trimmed, so they still include starts that have dropped out
  // of it.
  ++k.counts[name_];
  startVoice();
}

void Sound::stop() {
  playing_ = false;
  haltVoice();
}

bool Sound::isPlaying() const {
  if (!playing_) return false;
  const Kit& k = kit();
  if (k.frameClock) {
    if (loopCount_ < 0) return clip_->seconds > 0.0;
    // A 2-second clip with loop count 1 plays twice, so it ends once the clock has moved 4 seconds
    // past the start.
    return k.clock - startClock_ < clip_->seconds * (loopCount_ + 1);
  }
  return ownsChannel(channel_, serial_) && Mix_Playing(channel_) != 0;
}

void Sound::setLoopCount(int count) {
  loopCount_ = count;
  Kit& k = kit();
  // Once update() has run, the new count waits for the next play(), as restarting would be heard
  // as a jump.
  if (!playing_ || startFrame_ != k.frames) return;
  // The mixer takes the loop count only at a start; this one began moments ago.
  haltVoice();
  startVoice();
  // Searches from the newest entry, so the start just made is corrected and earlier ones of the
  // same name keep their count.
  for (auto it = k.log.rbegin(); it != k.log.rend(); ++it) {
    if (it->name == name_) {
      it->loopCount = count;
      break;
    }
  }
}

void Sound::setVolume(float volume) {
  // Clamped to 0..1, then scaled to the mixer's 0..128 with rounding: 0.3 gives 38.4, set as 38.
  volume_ = volume < 0.0f ? 0.0f : volume > 1.0f ? 1.0f : volume;
  if (ownsChannel(channel_, serial_)) {
    Mix_Volume(channel_, int(volume_ * MIX_MAX_VOLUME + 0.5f));
  }
}

const std::vector<StartRecord>& startLog() { return kit().log; }

void clearStartLog() {
  kit().log.clear();
  kit().counts.clear();
}

int timesStarted(const std::string& name) {
  // Looks up with find(), as indexing would add a zero entry for each name asked about.
  auto it = kit().counts.find(name);
  return it == kit().counts.end() ? 0 : it->second;
}

}  // namespace audio
