/*
 * Lets a script press pad buttons and writes the input state into a dump. registerHarnessHooks
 * hands the parser and the writer to the app. Parsed events act through DesktopInput, while the
 * writer reads the global pad fields and the pad and key objects given to setDumpSources.
 */
#include "input/input_harness.h"

#include "app/global_data_manager.h"
#include "app/harness_hooks.h"
#include "input/desktop_input.h"
#include "input/key_input.h"
#include "input/virtual_pad.h"

namespace input {

namespace {
// Borrowed pointers: the objects must outlive the dumps or be replaced through setDumpSources, and
// null leaves their values out.
const VirtualPad* dumpPad = nullptr;
const KeyInput* dumpKeys = nullptr;
}  // namespace

bool parsePadEvent(const std::vector<std::string>& words, app::ScriptAction& out,
                   std::string& error) {
  if (words.size() != 2) {
    error = "expected 'pad BUTTON down|up'";
    return false;
  }
  PadRole role;
  if (!padRoleFromName(words[0], role)) {
    error = "unknown pad button '" + words[0] +
            "' (up down left right ok back jump shot weapon menu option)";
    return false;
  }
  if (words[1] != "down" && words[1] != "up") {
    error = "expected down or up after the pad button, not '" + words[1] + "'";
    return false;
  }
  const bool down = words[1] == "down";
  // The action can run after this function has returned, so it captures role and direction by
  // value.
  out.run = [role, down] { DesktopInput::instance().setScriptButton(role, down); };
  out.text = "pad " + words[0] + " " + words[1];
  return true;
}

void writeInputDump(app::JsonWriter& out) {
  const GlobalDataManager& g = *GlobalDataManager::getInstance();
  out.beginObject("pad");
  if (dumpPad != nullptr) {
    out.value("mode", dumpPad->padMode);
    out.value("layout", dumpPad->padLayout);
  }
  out.value("held", g.padHeld);
  out.value("pressed", g.padPressed);
  out.value("released", g.padReleased);
  out.value("seen", g.padSeen);
  out.value("backHeld", int(g.padBackHeld));
  out.endObject();
  // Without a key source the whole "keys" section is absent, while "pad" is written in either
  // case.
  if (dumpKeys == nullptr) return;
  out.beginObject("keys");
  out.value("held", dumpKeys->heldBits);
  out.value("physical", dumpKeys->physicalBits);
  out.value("suspend", dumpKeys->suspendFrames);
  out.beginArray("pending");
  for (std::uint8_t n : dumpKeys->pendingToggles) out.element(n);
  out.endArray();
  out.endObject();
}

void registerHarnessHooks() {
  static bool registered = false;
  // A repeated call must not register the same command and dump section twice.
  if (registered) return;
  registered = true;
  app::registerScriptCommand("pad", parsePadEvent);
  app::registerDumpSection(writeInputDump);
}

void setDumpSources(const VirtualPad* pad, const KeyInput* keys) {
  dumpPad = pad;
  dumpKeys = keys;
}

}  // namespace input
