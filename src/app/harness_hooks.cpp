/*
 * Holds the functions and values that other layers register and hands them to the harness when it
 * asks. Lists keep every registration in order, while single slots and script commands keep the
 * latest one. The stores sit in function-local statics, so they are ready even if a registration
 * runs during another file's static initialisation. Nothing here locks, so registering must not
 * overlap with reading on another thread.
 */
#include "app/harness_hooks.h"

#include <map>

namespace app {

namespace {
std::vector<std::function<void(JsonWriter&)>>& sections() {
  static std::vector<std::function<void(JsonWriter&)>> all;
  return all;
}
std::function<bool(engine::Bitmap&)>& screenReader() {
  static std::function<bool(engine::Bitmap&)> reader;
  return reader;
}
std::map<std::string, ScriptParser>& commands() {
  static std::map<std::string, ScriptParser> all;
  return all;
}
std::function<unsigned long long()>& hasher() {
  static std::function<unsigned long long()> h;
  return h;
}
std::vector<RecordedSetting>& settings() {
  static std::vector<RecordedSetting> all;
  return all;
}
std::vector<std::function<void(RecordSink)>>& eventSources() {
  static std::vector<std::function<void(RecordSink)>> all;
  return all;
}
// A plain constant-initialised value, so unlike the stores it needs no accessor. It reads 0 until
// setRunSeed is called.
unsigned seedValue = 0;
std::function<bool(int, int, std::string&)>& warpHandler() {
  static std::function<bool(int, int, std::string&)> h;
  return h;
}
std::function<void()>& paletteSwapSlot() {
  static std::function<void()> swap;
  return swap;
}

}  // namespace

// Names are not checked for duplicates. runFrames copies the settings into a map by name, so the
// later of two equal names is the one recorded.
void registerRecordedSetting(RecordedSetting setting) { settings().push_back(std::move(setting)); }
const std::vector<RecordedSetting>& recordedSettings() { return settings(); }

// The sink that runFrames passes refers to its local variables, so a source must drop it when it
// is given the empty one.
void registerRecordedEventSource(std::function<void(RecordSink)> source) {
  eventSources().push_back(std::move(source));
}
const std::vector<std::function<void(RecordSink)>>& recordedEventSources() {
  return eventSources();
}

void setRunSeed(unsigned seed) { seedValue = seed; }
unsigned runSeed() { return seedValue; }

void registerWarp(std::function<bool(int, int, std::string&)> handler) {
  warpHandler() = std::move(handler);
}

bool warp(int stage, int map, std::string& error) {
  // Calling an empty std::function would throw, so a missing handler is reported as an ordinary
  // failure.
  if (!warpHandler()) {
    error = "stage play is not part of this build yet";
    return false;
  }
  return warpHandler()(stage, map, error);
}

// A writer must not register another section while it runs: dumpStateJson is looping over this
// vector, and growth would invalidate the loop.
void registerDumpSection(std::function<void(JsonWriter&)> writer) {
  sections().push_back(std::move(writer));
}

const std::vector<std::function<void(JsonWriter&)>>& dumpSections() { return sections(); }

void registerGameScreenReader(std::function<bool(engine::Bitmap&)> reader) {
  screenReader() = std::move(reader);
}

// Without a reader this is false and `out` is untouched.
bool readGameScreen(engine::Bitmap& out) { return screenReader() && screenReader()(out); }

void registerScriptCommand(const std::string& kind, ScriptParser parser) {
  commands()[kind] = std::move(parser);
}

// Null for an unknown kind. The pointer stays valid as other kinds are added, since map entries do
// not move.
const ScriptParser* findScriptCommand(const std::string& kind) {
  auto it = commands().find(kind);
  return it == commands().end() ? nullptr : &it->second;
}

void registerStateHash(std::function<unsigned long long()> h) { hasher() = std::move(h); }

// Computes the hash afresh at each call. runFrames may ask twice after one frame, so the hasher
// must not change the state it reads.
bool stateHash(unsigned long long& out) {
  if (!hasher()) return false;
  out = hasher()();
  return true;
}

void registerPaletteSwap(std::function<void()> swap) { paletteSwapSlot() = std::move(swap); }
// May be empty, so the caller has to test it before calling.
const std::function<void()>& paletteSwap() { return paletteSwapSlot(); }

}  // namespace app
