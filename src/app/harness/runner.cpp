#include "app/harness/runner.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/frame_loop.h"
#include "app/harness/frame_times.h"
#include "app/harness_hooks.h"
#include "platform/engine/director.h"
#include "platform/engine/files.h"
#include "platform/engine/png.h"

namespace app {

namespace {

// Headless runs with neither --frames nor a script stop here, so a forgotten flag never
// leaves a test hanging.
constexpr long long kDefaultHeadlessFrames = 600;
constexpr long long kHashInterval = 60;

unsigned long long fnv1a(unsigned long long h, const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ULL;
  return h;
}

std::string hex64(unsigned long long v) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", v);
  return buf;
}

bool writeText(const std::string& path, const std::string& text) {
  return engine::FileUtils::writeFileAtomically(
      path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// A target is due at its own frame, and one without a frame at the last frame. After an
// early stop only those are left: the frame that ran last has had its own targets.
bool isDue(const FrameTarget& t, long long frame, bool last, bool stoppedEarly) {
  return (t.frame == frame && !stoppedEarly) || (t.frame == -1 && last);
}

bool takePictures(const std::vector<FrameTarget>& targets, long long frame, bool last,
                  bool stoppedEarly, bool gameScreen) {
  bool ok = true;
  for (const FrameTarget& t : targets) {
    if (!isDue(t, frame, last, stoppedEarly)) continue;
    engine::Bitmap picture;
    bool read =
        gameScreen ? readGameScreen(picture) : engine::Director::instance().readScreen(picture);
    if (!read || !engine::writePNG(t.file, picture)) {
      std::fprintf(stderr, "vantor: cannot save the picture %s\n", t.file.c_str());
      ok = false;
    }
  }
  return ok;
}

bool takeDumps(const std::vector<FrameTarget>& targets, long long frame, bool last,
               bool stoppedEarly) {
  bool ok = true;
  for (const FrameTarget& t : targets) {
    if (!isDue(t, frame, last, stoppedEarly)) continue;
    if (!writeText(t.file, dumpStateJson(frame))) {
      std::fprintf(stderr, "vantor: cannot write the state dump %s\n", t.file.c_str());
      ok = false;
    }
  }
  return ok;
}

// Pictures, dumps and screen shots due after `frame`; false when one could not be written.
bool takeTargets(const Options& options, long long frame, bool last, bool stoppedEarly) {
  bool ok = takePictures(options.screenshots, frame, last, stoppedEarly, false);
  ok = takePictures(options.screenShots, frame, last, stoppedEarly, true) && ok;
  return takeDumps(options.dumps, frame, last, stoppedEarly) && ok;
}

// A script recorded by another version of the program or with another data pack is not
// expected to replay the same: say so, one line each, before any frame.
void warnAboutOrigin(const InputScript& script) {
  if (!script.version.empty() && script.version != VANTOR_VERSION) {
    std::fprintf(stderr,
                 "vantor: the script was recorded by vantor %s, this is vantor %s; its hashes "
                 "may differ\n",
                 script.version.c_str(), VANTOR_VERSION);
  }
  if (script.packHash.empty()) return;
  const std::string pack = hashDataFolder(engine::FileUtils::instance().dataDirectory());
  if (pack != script.packHash) {
    std::fprintf(stderr,
                 "vantor: the script was recorded with another data pack (%s; this one is %s); "
                 "its hashes may differ\n",
                 script.packHash.c_str(), pack.c_str());
  }
}

}  // namespace

std::string hashDataFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  unsigned long long h = 0xcbf29ce484222325ULL;
  for (const fs::path& f : files) {
    std::string name = fs::relative(f, dir, ec).generic_string();
    h = fnv1a(h, name.data(), name.size() + 1);
    if (auto bytes = engine::FileUtils::readFile(f.string())) {
      h = fnv1a(h, bytes->data(), bytes->size());
    }
  }
  return hex64(h);
}

std::string dumpStateJson(long long frame) {
  engine::Director& director = engine::Director::instance();
  JsonWriter json;
  json.beginObject();
  json.value("frame", frame);
  json.value("designWidth", double(director.designResolutionSize().width));
  json.value("designHeight", double(director.designResolutionSize().height));
  for (const auto& section : dumpSections()) section(json);
  json.endObject();
  return json.text() + "\n";
}

int runFrames(const Options& options, engine::Application& application, InputScript& script) {
  engine::Director& director = engine::Director::instance();
  warnAboutOrigin(script);
  long long limit = options.frames;
  if (limit < 0 && options.headless) {
    limit =
        script.events.empty() && script.hashes.empty() ? kDefaultHeadlessFrames : script.lastFrame;
  }

  InputRecorder recorder;
  // The frame whose update will see an event: events read before a frame are replayed
  // before that same frame.
  long long recordFrame = 1;
  if (!options.recordFile.empty()) {
    std::map<std::string, std::string> settings;
    for (const RecordedSetting& s : recordedSettings()) settings[s.name] = s.current();
    if (!recorder.open(options.recordFile, VANTOR_VERSION, runSeed(),
                       hashDataFolder(engine::FileUtils::instance().dataDirectory()), settings)) {
      std::fprintf(stderr, "vantor: cannot write the recording %s\n", options.recordFile.c_str());
      return 2;
    }
    engine::EventDispatcher& events = director.eventDispatcher();
    events.keyObserver = [&recorder, &recordFrame](engine::KeyCode code, bool down) {
      recorder.event(recordFrame, "key " + engine::keyName(code) + (down ? " down" : " up"));
    };
    events.touchObserver = [&recorder, &recordFrame](engine::EventDispatcher::Phase phase, int id,
                                                     engine::Vec2 at) {
      static const char* names[] = {"down", "move", "up", "up"};
      char buf[96];
      std::snprintf(buf, sizeof buf, "touch %d %s %g %g", id, names[int(phase)], at.x, at.y);
      recorder.event(recordFrame, buf);
    };
    for (const auto& source : recordedEventSources()) {
      source([&recorder, &recordFrame](const std::string& e) { recorder.event(recordFrame, e); });
    }
  }

  int status = 0;
  std::size_t next = 0;
  FrameTimes times;
  const bool timed = !options.frameTimes.empty();
  FrameLoopHooks hooks;
  // Script events run before their frame's update, and a recording made meanwhile writes
  // them for that frame too (through the observers above, or here for the pad's), so that
  // it is a whole replay of the run.
  hooks.beforeFrame = [&](long long frame) {
    for (; next < script.events.size() && script.events[next].frame <= frame; ++next) {
      const ScriptEvent& e = script.events[next];
      if (!e.observed && recorder.isOpen()) recorder.event(frame, e.text);
      e.run();
    }
    if (timed) times.frameStarts();
  };
  hooks.beforePresent = [&](long long, double waitedMs) {
    if (timed) times.framePresents(waitedMs);
  };
  hooks.afterFrame = [&](long long frame) {
    if (timed) times.frameEnds();
    recordFrame = frame + 1;
    unsigned long long hash = 0;
    if (frame % kHashInterval == 0 && stateHash(hash)) recorder.hash(frame, hash);
    if (options.verify) {
      auto expected = script.hashes.find(frame);
      if (expected != script.hashes.end() && stateHash(hash) && hex64(hash) != expected->second) {
        std::fprintf(stderr, "vantor: replay differs at frame %lld (expected %s, got %s)\n", frame,
                     expected->second.c_str(), hex64(hash).c_str());
        std::string dump = dumpStateJson(frame);
        if (!options.dumps.empty()) {
          writeText(options.dumps.front().file, dump);
        } else {
          std::fputs(dump.c_str(), stdout);
        }
        status = 3;
        return false;
      }
    }
    const bool last = limit >= 0 && frame >= limit;
    if (!takeTargets(options, frame, last, false)) status = 1;
    return true;
  };
  // A watched run keeps the game's own pace headless too: its reloads come in real time.
  const long long lastFrame = runFrameLoop(
      {.limit = limit, .paced = !options.headless || options.watch}, application, hooks);

  // A window closed before the chosen frame still gets its last pictures, of the last frame
  // that ran.
  const bool stoppedEarly = limit < 0 || lastFrame < limit;
  if (stoppedEarly && status == 0 && lastFrame > 0) {
    if (!takeTargets(options, lastFrame, true, true)) status = 1;
  }
  director.eventDispatcher().keyObserver = nullptr;
  director.eventDispatcher().touchObserver = nullptr;
  if (recorder.isOpen()) {
    for (const auto& source : recordedEventSources()) source(nullptr);
  }
  if (!recorder.close()) status = 1;
  if (timed && !times.write(options.frameTimes)) {
    std::fprintf(stderr, "vantor: cannot write the frame times %s\n", options.frameTimes.c_str());
    status = 1;
  }
  return status;
}

}  // namespace app
