// A replay's header settings applied as a replay applies them, then played: the script is
// parsed, its "save" block becomes the private save and its "warp" the stage to start, a
// game canvas (with the screens) starts from that save, the warp is taken at the title,
// and 60 frames run with changing keys.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/harness/input_script.h"
#include "app/harness_hooks.h"
#include "fuzz/canvas_host.h"
#include "main/replay_save.h"
#include "screens/canvas_factory.h"
#include "screens/title.h"
#include "world/play/play_warp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    vantor_main::registerSaveSetting();
    world::installWarp();
    MyCanvas::setStateDispatch(&screens::dispatchState);
    return true;
  }();
  (void)registered;
  fuzz_host::CanvasHost& host = fuzz_host::CanvasHost::instance();
  app::InputScript script;
  std::string error;
  if (!app::parseInputScript(std::string(reinterpret_cast<const char*>(data), size), script,
                             error)) {
    return 0;
  }
  // As a replay that was recorded without its save block: a fresh one.
  if (script.settings.count("save") == 0) vantor_main::usePrivateSave("none", error);
  for (const auto& [name, value] : script.settings) {
    for (const app::RecordedSetting& setting : app::recordedSettings()) {
      if (setting.name == name) setting.apply(value, error);
    }
  }
  {
    std::unique_ptr<MyCanvas> canvas = host.makeCanvas();
    MyCanvas& c = *canvas;
    c.gameState = world::state::kTitle;
    c.subState = 0;
    std::uint32_t keys = script.hasSeed ? script.seed : std::uint32_t(size);
    for (int frame = 0; frame < 60; ++frame) {
      fuzz_host::CanvasHost::holdKeys(c, keys, frame, 5);
      c.Repaint();
      kelp_lib::Lib_Render_Manager::getInstance()->clear();
      fuzz_host::CanvasHost::endInput();
    }
    screens::stopAchievementResync();
    host.endCanvas(canvas);
  }
  vantor_main::removePrivateSave();
  return 0;
}
