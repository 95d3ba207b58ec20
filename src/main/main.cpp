// vantor: the game. Reads the command line, finds the data, opens the window (or the
// headless surface) and runs the frame loop.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/brew_applet.h"
#include "app/display_settings.h"
#include "app/game_application.h"
#include "app/harness/options.h"
#include "app/harness/runner.h"
#include "app/harness_hooks.h"
#include "app/lib_display.h"
#include "formats/validate.h"
#include "handset/render_manager.h"
#include "input/key_bindings.h"
#include "main/replay_save.h"
#include "main/watch.h"
#include "main/wiring.h"
#include "platform/engine/director.h"
#include "platform/engine/files.h"
#include "platform/engine/printable.h"
#include "screens/canvas_factory.h"
#include "world/play/play_warp.h"

namespace {

// Width and height of the handset's square screen, given to the view as the area that integer
// scaling works on.
constexpr float kHandsetScreen = 240.0f;

// Returns 2 so that main can print and end in one statement. A pack with problems under
// --validate-data ends with 1 instead, so a script can tell the two apart.
int fail(const std::string& message) {
  std::fprintf(stderr, "vantor: %s\n", message.c_str());
  return 2;
}

// The /proc link names the real program file even when the shell found it through PATH and argv0
// is a bare name. If the link cannot be read, argv0 is made absolute against the working
// directory.
std::string programDirectory(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(argv0, ec);
  return self.parent_path().string();
}

// The first few names of a list, then how many more.
std::string someNames(const std::vector<std::string>& names) {
  // Seven names a to g give "a, b, c, d, e and 2 more"; exactly five give no tail, and an empty
  // list gives an empty string.
  constexpr std::size_t kNamed = 5;
  std::string out;
  for (std::size_t i = 0; i < names.size() && i < kNamed; ++i) {
    out += (i == 0 ? "" : ", ") + names[i];
  }
  if (names.size() > kNamed) out += " and " + std::to_string(names.size() - kNamed) + " more";
  return out;
}

// A folder that lacks files the game reads, or holds them empty, still starts (a player's
// own pack may be half made), but says so once, pointing to the full check: an empty map
// pack or picture otherwise plays as a silent, blank game.
void reportMissingFiles(const std::string& dataDir) {
  const std::string folder = engine::printable(dataDir);
  const std::vector<std::string> missing = formats::missingPackFiles(dataDir);
  if (!missing.empty()) {
    std::fprintf(stderr,
                 "vantor: the data folder %s lacks %zu file%s the game reads (%s); "
                 "vantor --validate-data --data %s lists every problem\n",
                 folder.c_str(), missing.size(), missing.size() == 1 ? "" : "s",
                 someNames(missing).c_str(), folder.c_str());
  }
  std::vector<std::string> empty;
  for (const std::string& name : formats::packFiles()) {
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::path(dataDir) / name;
    // A file that is not there fails the first test, so it is not reported as empty. On an error
    // file_size gives the largest value rather than 0, so a file whose size cannot be read is not
    // counted either.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0) {
      empty.push_back(name);
    }
  }
  if (!empty.empty()) {
    std::fprintf(stderr,
                 "vantor: the data pack in %s is broken: %zu file%s the game reads %s empty "
                 "(%s); vantor --validate-data --data %s lists every problem\n",
                 folder.c_str(), empty.size(), empty.size() == 1 ? "" : "s",
                 empty.size() == 1 ? "is" : "are", someNames(empty).c_str(), folder.c_str());
  }
}

// Has to run while the window still exists, because the director is asked for its placement. The
// settings read at the start, the command line's options and the placement now together decide
// what is written.
void keepDisplaySettings(const std::string& path, const app::DisplaySettings& read,
                         const app::Options& given) {
  engine::Director::WindowPlacement left;
  if (path.empty() || !engine::Director::instance().windowPlacement(left)) return;
  const app::WindowPlace place{left.width, left.height, true, left.x, left.y};
  std::string error;
  // A failed write is only reported: the run is over by now and its exit status stays as it was.
  if (!app::saveDisplaySettings(
          path, read, app::settingsAfterRun(read, given, place, left.fullscreen), error)) {
    std::fprintf(stderr, "vantor: the display settings are not kept: %s\n", error.c_str());
  }
}

}  // namespace

// The order of the steps matters. Options that only print end before a data folder is looked for,
// and --validate-data ends before the display settings, the window or the sound are touched. After
// that come the services, the script's settings, the seed, the view and the application.
int main(int argc, char** argv) {
  app::Options options;
  std::string error;
  if (!app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    return fail(error);
  }
  if (options.help) {
    std::fputs(app::helpText().c_str(), stdout);
    return 0;
  }
  if (options.printMan) {
    std::fputs(app::manualPage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::fputs(app::versionText().c_str(), stdout);
    return 0;
  }
  if (options.printKeys) {
    const input::KeyBindings keys = input::loadKeyBindings(input::keyBindingsPath());
    std::fputs(keys.settingsFile().c_str(), stdout);
    return 0;
  }
  if (options.printFit) {
    // Without a device screen given, the fit is worked out for 1280 by 720. The %g format drops
    // trailing zeros, so a width of 400.0 prints as 400.
    engine::Size screen = options.deviceScreenSet ? options.deviceScreen : engine::Size{1280, 720};
    engine::Size fit = kelp_lib::Lib_Display::fitDesignResolution(screen);
    std::printf("%gx%g\n", double(fit.width), double(fit.height));
    return 0;
  }

  engine::FileUtils& files = engine::FileUtils::instance();
  std::string dataDir =
      engine::FileUtils::findDataDirectory(options.dataDir, programDirectory(argv[0]));
  if (dataDir.empty()) {
    return fail(options.dataDir.empty()
                    ? "no data folder found (build the pack, or give --data DIR or VANTOR_DATA)"
                    : "data folder '" + options.dataDir + "' does not exist");
  }
  files.setDataDirectory(dataDir);
  // This is the player's own save folder. usePrivateSave later points the engine at another one
  // when a script brings a save block or a replay is verified.
  files.setWritableDirectory(engine::FileUtils::findWritableDirectory(options.saveDir));

  if (options.validateData) {
    std::vector<std::string> problems;
    bool ok = formats::validatePack(dataDir, problems);
    for (const std::string& p : problems)
      std::fprintf(stderr, "%s\n", engine::printable(p).c_str());
    if (ok && problems.empty()) std::printf("%s: no problems found\n", dataDir.c_str());
    // Both conditions count: a pack that validatePack accepts while still listing a problem ends
    // with 1, and the line on stdout is left out.
    return ok && problems.empty() ? 0 : 1;
  }
  // A window keeps the player's display settings between runs; a headless run reads none,
  // so that it shows the same on every machine.
  const app::Options given = options;
  // The empty path of a headless run also makes keepDisplaySettings return at once, so such a run
  // does not write the settings file either.
  const std::string settingsPath =
      options.headless ? "" : engine::FileUtils::configPath("settings.cfg");
  const app::DisplaySettings settings = app::loadDisplaySettings(settingsPath);
  // The copy in given was taken before this call, so that settingsAfterRun can later compare what
  // the command line asked for with what the file supplied.
  app::applyDisplaySettings(settings, options);
  screens::setReduceFlashes(options.reduceFlashes);

  // Before the sound device opens: without a display the start ends on one clear line,
  // not after the audio back end's complaints.
  if (!options.headless && !engine::Director::checkDisplay(error)) return fail(error);
  reportMissingFiles(dataDir);
  // Has to come before the script's settings are applied: this call registers the "save" and
  // "keys" settings that the loop below looks up.
  if (!vantor_main::wireLayers(options, error)) return fail(error);

  // Stays empty without an input file, and is handed to runFrames all the same.
  app::InputScript script;
  if (!options.inputFile.empty()) {
    const engine::FileRead text =
        engine::FileUtils::readFileWithin(options.inputFile, engine::kPlayerTextLimit);
    if (!text.bytes) {
      return fail("the input script " + engine::printable(options.inputFile) + " cannot be read (" +
                  (text.missing ? std::string("no such file") : text.problem) +
                  "); nothing is run");
    }
    if (!app::parseInputScript(std::string(text.bytes->begin(), text.bytes->end()), script,
                               error)) {
      return fail(engine::printable(options.inputFile + ":" + error));
    }
  }
  // Has to run before the application launches, so that the game starts with the recorded keys and
  // save. A name nobody registered is only reported, while a known setting that refuses its value
  // ends the run. The "save" setting goes to usePrivateSave, so a script that holds one plays on a
  // private folder even without --verify.
  for (const auto& [name, value] : script.settings) {
    bool known = false;
    for (const app::RecordedSetting& setting : app::recordedSettings()) {
      if (setting.name != name) continue;
      known = true;
      if (!setting.apply(value, error)) {
        return fail(engine::printable(options.inputFile + ": setting " + name + ": " + error));
      }
    }
    if (!known) {
      std::fprintf(stderr, "vantor: %s: setting '%s' is not known here; ignored\n",
                   engine::printable(options.inputFile).c_str(), engine::printable(name).c_str());
    }
  }
  // A replay never plays on the player's own save: one recorded without its save block
  // starts from a fresh block.
  if (options.verify && script.settings.count("save") == 0 &&
      !vantor_main::usePrivateSave("none", error)) {
    return fail(error);
  }
  // The command line wins over the script, and the script over the clock. With --seed 7 and a
  // script recorded with 9, the run uses 7.
  unsigned seed = options.seedSet ? options.seed
                  : script.hasSeed
                      ? script.seed
                      : unsigned(std::chrono::system_clock::now().time_since_epoch().count());
  app::setRunSeed(seed);

  engine::ViewConfig view;
  view.headless = options.headless;
  view.scale = options.scale;
  view.fullscreen = options.fullscreen;
  view.integerScale = options.integerScale;
  // Integer scaling keeps the handset's screen square-pixelled; the pad area lies around it.
  view.wholePixels = {kHandsetScreen, kHandsetScreen};
  view.wholeUnit = kelp_lib::Lib_Render_Manager::ScreenScale;
  view.pauseOnFocusLoss = options.pauseOnFocusLoss;
  if (options.deviceScreenSet) view.deviceScreen = options.deviceScreen;
  // The last run's window size and position are used only when no scale is set; otherwise the view
  // keeps its own defaults for them.
  if (options.scale == 0) {
    view.windowWidth = settings.window.width;
    view.windowHeight = settings.window.height;
    view.windowPositionSet = settings.window.hasPosition;
    view.windowX = settings.window.x;
    view.windowY = settings.window.y;
  }
  engine::Director& director = engine::Director::instance();
  if (!director.createView(view, error)) return fail(error);

  GameApplication application(view);
  application.applicationDidFinishLaunching();
  // Both warps are requested after the launch and before the first frame. One that is refused ends
  // the run instead of starting the game somewhere else.
  if (options.warpSet && !app::warp(options.warpStage, options.warpMap, error)) {
    return fail("--warp: " + error);
  }
  if (options.atSet && !world::requestWarpPlace(options.atX, options.atY, error)) {
    return fail("--at: " + error);
  }
  if (options.watch) {
    vantor_main::WatchPlan plan;
    // VANTOR_CONTENT_DIR is fixed when the program is built. planWatch falls back on it only when
    // --content is not given and the data folder is the pack beside the program.
    if (!vantor_main::planWatch(dataDir, options.contentDir, programDirectory(argv[0]),
                                VANTOR_CONTENT_DIR, plan, error)) {
      return fail(error);
    }
    vantor_main::startWatching(plan);
  }
  int status = app::runFrames(options, application, script);
  // Joins the watching thread first, so that no build or reload request is under way while the
  // layers are taken down.
  vantor_main::stopWatching();
  keepDisplaySettings(settingsPath, settings, given);
  // Comes before destroyView because it releases drawing objects, which need the engine still up.
  // It also deletes the private save folder of a replay.
  vantor_main::unwireLayers();
  director.destroyView();
  return status;
}
