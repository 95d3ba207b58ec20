/*
 * Parses input scripts into frame-ordered events and writes recordings in the same line format.
 * Lines starting with '#' fill the script's header fields; the others give a frame number and an
 * event, which parseScriptEvent turns into a closure that dispatches the input when run, so
 * nothing is sent while parsing. Words it does not know itself go to the registered script
 * commands. Parsing stops at the first bad line, with its number in the error and `out` partly
 * filled.
 */
#include "app/harness/input_script.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "app/harness_hooks.h"
#include "platform/engine/director.h"

namespace app {

namespace {

// Never yields an empty word, which is why callers may read w[0] unchecked.
std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole string must be a number. On "12a" it returns false although out already holds 12, so
// callers must not use out after a failure.
bool toInt(const std::string& s, long long& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool toFloat(const std::string& s, float& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

std::string joinWords(const std::vector<std::string>& words) {
  std::string s;
  for (const std::string& w : words) s += (s.empty() ? "" : " ") + w;
  return s;
}

engine::EventDispatcher& dispatcher() { return engine::Director::instance().eventDispatcher(); }

// "#seed 1", "#hash 60 ab12", ...: the header lines of a recording.
bool parseHeader(const std::vector<std::string>& words, InputScript& out, std::string& error) {
  const std::string& tag = words[0];
  long long n = 0;
  if (tag == "#vantor-input") {
    if (words.size() != 2 || words[1] != "1") return error = "unsupported script version", false;
  } else if (tag == "#seed") {
    // The bounds are those of a 32-bit unsigned, so the cast below loses nothing.
    if (words.size() != 2 || !toInt(words[1], n) || n < 0 || n > 0xFFFFFFFFLL) {
      return error = "#seed needs a number from 0 to 4294967295", false;
    }
    out.hasSeed = true;
    out.seed = unsigned(n);
  } else if (tag == "#version") {
    if (words.size() != 2) return error = "#version needs one version", false;
    out.version = words[1];
  } else if (tag == "#pack") {
    if (words.size() != 2) return error = "#pack needs one hash", false;
    out.packHash = words[1];
  } else if (tag == "#setting") {
    if (words.size() != 3) return error = "#setting needs a name and a value", false;
    out.settings[words[1]] = words[2];
  } else if (tag == "#hash") {
    if (words.size() != 3 || !toInt(words[1], n) || n < 1) {
      return error = "#hash needs a frame number and a hex value", false;
    }
    // Kept as text and not checked for hex digits; a second hash for the same frame replaces the
    // first.
    out.hashes[n] = words[2];
  }
  // An unknown tag is accepted, which lets "# note" lines serve as comments.
  return true;
}

}  // namespace

// `words` must not be empty. The frame and line number are left for the caller to fill in.
bool parseScriptEvent(const std::vector<std::string>& words, ScriptEvent& out, std::string& error) {
  const std::string& kind = words[0];
  // Rejoined with single spaces, so the text does not depend on the script's spacing.
  out.text = joinWords(words);
  if (kind == "back") {
    if (words.size() != 1) return error = "'back' takes no arguments", false;
    out.observed = true;
    // Press and release go out together, so one event is a complete tap within a single frame.
    out.run = [] {
      dispatcher().dispatchKey(engine::key::Back, true);
      dispatcher().dispatchKey(engine::key::Back, false);
    };
    return true;
  }
  if (kind == "key") {
    if (words.size() != 3 || (words[2] != "down" && words[2] != "up")) {
      return error = "expected: key NAME down|up", false;
    }
    engine::KeyCode code = engine::keyCodeFromName(words[1]);
    // Names are resolved while parsing, so a misspelt key fails at load and not in the middle of a
    // run.
    if (code == engine::key::None) return error = "unknown key name '" + words[1] + "'", false;
    const bool down = words[2] == "down";
    out.observed = true;
    out.run = [code, down] { dispatcher().dispatchKey(code, down); };
    return true;
  }
  if (kind == "touch") {
    long long id = 0;
    float x = 0, y = 0;
    using Phase = engine::EventDispatcher::Phase;
    Phase phase;
    // "touch 0 down 40 60" has five words and becomes Began for finger 0 at (40, 60); fingers run
    // from 0 to 9.
    if (words.size() != 5 || !toInt(words[1], id) || id < 0 || id > 9 || !toFloat(words[3], x) ||
        !toFloat(words[4], y)) {
      return error = "expected: touch FINGER down|move|up X Y", false;
    }
    if (words[2] == "down") {
      phase = Phase::Began;
    } else if (words[2] == "move") {
      phase = Phase::Moved;
    } else if (words[2] == "up") {
      phase = Phase::Ended;
    } else {
      return error = "touch phase must be down, move or up", false;
    }
    out.observed = true;
    out.run = [phase, id, x, y] { dispatcher().dispatchTouch(phase, int(id), {x, y}); };
    return true;
  }
  // Looked up after the built-in kinds, so a command registered as "back", "key" or "touch" would
  // not be reached.
  if (const ScriptParser* parser = findScriptCommand(kind)) {
    ScriptAction action;
    std::vector<std::string> rest(words.begin() + 1, words.end());
    if (!(*parser)(rest, action, error)) return false;
    out.run = std::move(action.run);
    // A command may supply its own wording; otherwise the joined words stay.
    if (!action.text.empty()) out.text = action.text;
    return true;
  }
  error = "unknown event '" + kind + "'";
  return false;
}

bool parseInputScript(const std::string& text, InputScript& out, std::string& error) {
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words = splitWords(line);
    if (words.empty()) continue;
    std::string reason;
    if (words[0][0] == '#') {
      if (!parseHeader(words, out, reason)) {
        error = std::to_string(lineNo) + ": " + reason;
        return false;
      }
      continue;
    }
    // Cuts a trailing comment at the first word starting with '#': "5 back # quit" leaves "5
    // back". The first word is known not to start with '#', so at least one word remains.
    auto comment =
        std::find_if(words.begin(), words.end(), [](const std::string& w) { return w[0] == '#'; });
    words.erase(comment, words.end());
    ScriptEvent event;
    long long frame = 0;
    if (!toInt(words[0], frame) || frame < 1) {
      error = std::to_string(lineNo) + ": a line starts with a frame number from 1 on";
      return false;
    }
    if (words.size() < 2) {
      error = std::to_string(lineNo) + ": no event after the frame number";
      return false;
    }
    std::vector<std::string> rest(words.begin() + 1, words.end());
    if (!parseScriptEvent(rest, event, reason)) {
      error = std::to_string(lineNo) + ": " + reason;
      return false;
    }
    event.frame = frame;
    event.line = lineNo;
    out.lastFrame = std::max(out.lastFrame, frame);
    out.events.push_back(std::move(event));
  }
  // Lines may come in any frame order. The sort is stable so events of one frame keep their file
  // order, as a key's down before its up.
  std::stable_sort(out.events.begin(), out.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  // Hashes can lie beyond the last event, and the script has to reach them too. The last key is
  // the highest frame.
  if (!out.hashes.empty()) out.lastFrame = std::max(out.lastFrame, out.hashes.rbegin()->first);
  return true;
}

bool InputRecorder::open(const std::string& path, const std::string& version, unsigned seed,
                         const std::string& packHash,
                         const std::map<std::string, std::string>& settings) {
  // "w" empties an existing file.
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) return false;
  std::fprintf(file_, "#vantor-input 1\n#version %s\n#seed %u\n#pack %s\n", version.c_str(), seed,
               packHash.c_str());
  // Written unquoted, so a name or value with a blank would split into extra words and parseHeader
  // would refuse the line.
  for (const auto& [name, value] : settings) {
    std::fprintf(file_, "#setting %s %s\n", name.c_str(), value.c_str());
  }
  return true;
}

void InputRecorder::event(long long frame, const std::string& text) {
  // Without an open file this does nothing, so callers need not check whether a recording is on.
  if (file_ != nullptr) std::fprintf(file_, "%lld %s\n", frame, text.c_str());
}

void InputRecorder::hash(long long frame, unsigned long long value) {
  // Padded to 16 digits, so 0xab becomes 00000000000000ab; a comparison as text has to use the
  // same width.
  if (file_ != nullptr) std::fprintf(file_, "#hash %lld %016llx\n", frame, value);
}

bool InputRecorder::close() {
  if (file_ == nullptr) return true;
  // fclose flushes what is still buffered, so a full disk may only show up here.
  bool ok = std::fclose(file_) == 0;
  // Cleared so that a second close, such as the destructor's, returns true without touching the
  // file.
  file_ = nullptr;
  return ok;
}

// Drops the result; call close() first to learn whether the recording was written.
InputRecorder::~InputRecorder() { close(); }

}  // namespace app
