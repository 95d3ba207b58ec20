#pragma once
// The audio kit: effect banks and bank sounds, stream sounds, play, stop, loop count,
// volume and playing state, pumped once a frame and suspended with the app. Files are the
// game's own bank and stream formats (sound_file.h); a stream may also be a plain Ogg
// Vorbis or WAV file. All calls come from the main thread; the mixer runs on its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

struct KitOptions {
  bool openDevice = true;
  // Playing state follows the frames (each update() advances the kit's clock by the
  // director's frame interval) instead of the mixer, so a headless run that is faster
  // than real time still hears its music end on the same frame every time.
  bool frameClock = false;
};

// Opens the sound device. When none opens the kit runs silent on the frame clock and
// says so once on stderr. Returns whether a device is open. Later calls do nothing.
bool init(const KitOptions& options = {});
bool hasDevice();
bool usesFrameClock();
// Halts every channel and closes the device; sounds still alive just stop playing.
void shutdown();
void update();
void suspend();
void resume();
bool isSuspended();

struct ClipData;

class Bank {
 public:
  // Reads a bank from the data directory (or a full path). Null, with one line on stderr,
  // when the file is missing or unreadable.
  static Bank* newBank(const std::string& path);
  void destroy();
  int numSounds() const { return int(clips_.size()); }
  // The name of sound `index`, "" out of range.
  std::string soundName(int index) const;
  const std::string& path() const { return path_; }

 private:
  friend class Sound;
  Bank() = default;
  ~Bank() = default;
  std::string path_;
  std::vector<std::string> names_;
  std::vector<std::shared_ptr<ClipData>> clips_;  // null for a damaged entry
};

class Sound {
 public:
  // A sound of `bank`. Null when the bank is null, the index is outside it, or that
  // entry is damaged.
  static Sound* newBankSound(Bank* bank, int index);
  // A stream from the data directory (or a full path). Null, with one line on stderr
  // the first time a path fails, when it is missing or unreadable.
  static Sound* newStreamSound(const std::string& path);

  void play();
  void stop();
  bool isPlaying() const;
  // -1 repeats without end, 0 plays once, n plays n + 1 times. Set right after play()
  // (before the next update) it still applies to that start.
  void setLoopCount(int count);
  int loopCount() const { return loopCount_; }
  void setVolume(float volume);
  float volume() const { return volume_; }
  void destroy();

  // "path" for a stream, "path#index" for a bank sound.
  const std::string& name() const { return name_; }
  double lengthSeconds() const;

 private:
  Sound() = default;
  ~Sound();
  void startVoice();
  void haltVoice();

  std::string name_;
  std::shared_ptr<ClipData> clip_;
  std::uint64_t serial_ = 0;
  int channel_ = -1;
  int loopCount_ = 0;
  float volume_ = 1.0f;
  bool playing_ = false;
  std::uint64_t startFrame_ = 0;  // kit update count at the start
  double startClock_ = 0.0;
};

// What the mixer was asked to play, for tests and the harness: every start, oldest first
// (the last 256 are kept), with the volume and loop count it was given.
struct StartRecord {
  std::string name;
  float volume = 0.0f;
  int loopCount = 0;
};
const std::vector<StartRecord>& startLog();
void clearStartLog();
int timesStarted(const std::string& name);

}  // namespace audio
