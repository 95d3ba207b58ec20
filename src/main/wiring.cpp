#include "main/wiring.h"

#include "app/brew_applet.h"
#include "app/game_manager.h"
#include "app/harness_hooks.h"
#include "app/scene_manager.h"
#include "device/google_play_games_manager.h"
#include "handset/render_manager.h"
#include "input/desktop_input.h"
#include "input/input_start.h"
#include "input/key_bindings.h"
#include "main/replay_save.h"
#include "platform/anim/anim_library.h"
#include "platform/audio/audio_kit.h"
#include "platform/engine/controllers.h"
#include "platform/engine/director.h"
#include "platform/host/bridge.h"
#include "platform/host/desktop_host.h"
#include "screens/canvas_factory.h"
#include "screens/title.h"
#include "sound/lib_sound_ck_manager.h"
#include "sound/sound_snapshot.h"
#include "world/play/play_warp.h"

namespace vantor_main {

namespace {

void startBridge(engine::Layer* layer) {
  host::DesktopHost::instance().setOverlayParent(layer);
  kelp_lib::GooglePlayGamesManager::GooglePlayGamesInit();
}

void writeSoundDump(app::JsonWriter& json) {
  kelp_lib::SoundSnapshot s = kelp_lib::takeSoundSnapshot();
  json.beginObject("sound");
  json.value("device", s.device);
  json.value("music", s.music);
  json.value("musicPlaying", s.musicPlaying);
  json.beginArray("effects");
  for (int e : s.effects) json.element(static_cast<long long>(e));
  json.endArray();
  json.value("starts", s.starts);
  json.beginArray("lastStarted");
  for (const std::string& name : s.lastStarted) json.element(name);
  json.endArray();
  json.endObject();
}

// A recording keeps the key map and the save block it was made with, and the controller's
// pad presses as script events, so that it replays the same on any machine.
void registerRecordingSources() {
  registerSaveSetting();
  app::registerRecordedSetting(
      {"keys", [] { return input::bindingsSetting(input::DesktopInput::instance().bindings()); },
       [](const std::string& value, std::string& error) {
         input::KeyBindings bindings = input::DesktopInput::instance().bindings();
         if (!input::applyBindingsSetting(value, bindings, error)) return false;
         input::DesktopInput::instance().setBindings(bindings);
         return true;
       }});
  app::registerRecordedEventSource([](app::RecordSink sink) {
    input::DesktopInput::instance().setControllerObserver(std::move(sink));
  });
}

// The port's own services, which stand in for the phone's platform, are made here, in this
// order, before anything uses them. Each lives in a function-local static, and those end in
// the reverse order of their making, so this one list also fixes the order of their ends:
// the director (the window and the renderer) outlives everything drawn or polled through
// it; the host bridge outlives the desktop host, whose sign-in thread may still call across
// it; the controllers outlive the desktop input that reads them; the animation library's
// textures go first. The sound kit's state is never destroyed (see audio_kit.cpp).
void makeServices() {
  engine::Director::instance();
  host::Bridge::instance();
  host::DesktopHost::instance();
  engine::Controllers::instance();
  input::DesktopInput::instance();
  anim::Library::instance();
}

}  // namespace

bool wireLayers(const app::Options& options, std::string& error) {
  makeServices();
  if (!input::startInput(options.pad, !options.headless, error)) return false;
  // Headless runs are faster than real time, so sound follows the frames there.
  audio::init({.openDevice = !options.headless, .frameClock = options.headless});
  host::DesktopHost::instance().install();
  app::registerDumpSection(writeSoundDump);
  registerRecordingSources();
  world::installWarp();
  kelp_lib::Lib_SceneManager::setStartHooks(&startBridge, &input::attachTouch);
  BrewApplet::setCanvasFactory(&screens::createGameCanvas);
  return true;
}

void unwireLayers() {
  // The last frame's drawing objects live in the pool until the next frame, which never
  // comes: release them while the engine is still up.
  kelp_lib::Lib_Render_Manager::getInstance()->clear();
  kelp_lib::Lib_SoundCkManager::getInstance().releaseAll();
  audio::shutdown();
  screens::stopAchievementResync();
  host::DesktopHost::instance().waitForSignIn();
  removePrivateSave();
}

}  // namespace vantor_main
