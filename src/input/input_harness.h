#pragma once
// The input layer's part of the headless harness: the "pad BUTTON down|up" script event
// and the "pad" and "keys" sections of the state dump.
#include <string>
#include <vector>

class KeyInput;
class VirtualPad;

namespace app {
class JsonWriter;
struct ScriptAction;
}  // namespace app

namespace input {

// Registers the script event kind and the dump sections; call once at start-up, before
// the input script is read.
void registerHarnessHooks();
// The pad and key state the dump shows (the canvas's own), once they exist.
void setDumpSources(const VirtualPad* pad, const KeyInput* keys);

// The parser and writer behind the hooks.
bool parsePadEvent(const std::vector<std::string>& words, app::ScriptAction& out,
                   std::string& error);
void writeInputDump(app::JsonWriter& out);

}  // namespace input
