#pragma once
// Seams through which the higher layers extend the headless harness without the app layer
// knowing them: sections of the state dump, the 240 x 240 game-screen picture, and extra
// event kinds of the input script.
#include <functional>
#include <string>
#include <vector>

#include "app/json_writer.h"
#include "platform/engine/texture.h"

namespace app {

// Adds the fields of one subsystem to the --dump-state object (called in registration
// order, each writing "name": value pairs into the open top-level object).
void registerDumpSection(std::function<void(JsonWriter&)> writer);
const std::vector<std::function<void(JsonWriter&)>>& dumpSections();

// The picture --screen-shot saves. False when there is no game screen yet.
void registerGameScreenReader(std::function<bool(engine::Bitmap&)> reader);
bool readGameScreen(engine::Bitmap& out);

// An input-script event kind beyond touch, key and back (for example "pad"). The parser
// gets the words after the frame number and the kind; it returns false with a reason in
// `error` when they do not parse. The action runs at the start of that frame, before the
// engine's update.
struct ScriptAction {
  std::function<void()> run;
  std::string text;  // the event as written back by --record
};
using ScriptParser = std::function<bool(const std::vector<std::string>& words, ScriptAction& out,
                                        std::string& error)>;
void registerScriptCommand(const std::string& kind, ScriptParser parser);
const ScriptParser* findScriptCommand(const std::string& kind);

// A hash of the game record for replay checks (--record writes it every 60 frames). Until
// a layer registers one, the harness hashes nothing and writes no hash lines.
void registerStateHash(std::function<unsigned long long()> hasher);
bool stateHash(unsigned long long& out);

// A setting that changes play, kept in a recording as "#setting NAME VALUE" and applied
// again when the recording is replayed.
struct RecordedSetting {
  std::string name;
  std::function<std::string()> current;
  std::function<bool(const std::string& value, std::string& error)> apply;
};
void registerRecordedSetting(RecordedSetting setting);
const std::vector<RecordedSetting>& recordedSettings();

// Live input that does not pass through the engine's dispatcher (a controller holding pad
// buttons). While a recording runs, each source is given a sink for its events, written as
// script events (for example "pad jump down"); afterwards it is given an empty one.
using RecordSink = std::function<void(const std::string& event)>;
void registerRecordedEventSource(std::function<void(RecordSink)> source);
const std::vector<std::function<void(RecordSink)>>& recordedEventSources();

// The seed of the game's random source for this run: --seed, or the recording's seed when
// a script is replayed, otherwise taken from the clock at start-up.
void setRunSeed(unsigned seed);
unsigned runSeed();

// --warp STAGE[:MAP]: starts play the way the stage select does. MAP is -1 when not given.
// The handler returns false with a reason when the stage cannot be entered.
void registerWarp(std::function<bool(int stage, int map, std::string& error)> handler);
bool warp(int stage, int map, std::string& error);

// The palette swap of the player picture, which --frame-times times after the run (the
// cost the benchmark reports). Until a layer registers one, nothing is timed.
void registerPaletteSwap(std::function<void()> swap);
const std::function<void()>& paletteSwap();

}  // namespace app
