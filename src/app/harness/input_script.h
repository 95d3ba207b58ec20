#pragma once
// The timed input script: one event a line, "FRAME KIND ...", read by --input and written by
// --record. The format is described in docs/formats.md.
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace app {

struct ScriptEvent {
  long long frame = 0;
  int line = 0;
  std::function<void()> run;
  std::string text;  // the event after the frame number, as written back
  // Keys, touches and the back key reach the engine's event observers, which a recording
  // listens to; the other kinds are written to a recording by the runner itself.
  bool observed = false;
};

struct InputScript {
  std::vector<ScriptEvent> events;  // by frame, then by line
  bool hasSeed = false;
  unsigned seed = 0;
  std::string version;  // of the program that recorded it
  std::string packHash;
  std::map<std::string, std::string> settings;
  std::map<long long, std::string> hashes;  // frame -> hex
  long long lastFrame = 0;
};

// False with "LINE: reason" in `error` at the first line that does not parse.
bool parseInputScript(const std::string& text, InputScript& out, std::string& error);

// Parses one event (the words after the frame number) into `out`.
bool parseScriptEvent(const std::vector<std::string>& words, ScriptEvent& out, std::string& error);

// Writes events and hashes of live play in the same format.
class InputRecorder {
 public:
  bool open(const std::string& path, const std::string& version, unsigned seed,
            const std::string& packHash, const std::map<std::string, std::string>& settings);
  void event(long long frame, const std::string& text);
  void hash(long long frame, unsigned long long value);
  bool close();
  bool isOpen() const { return file_ != nullptr; }
  ~InputRecorder();

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace app
