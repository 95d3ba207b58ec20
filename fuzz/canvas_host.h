#pragma once
// What a game canvas needs around it inside a fuzz target: SDL's dummy drivers, a headless
// view, a game layer for its nodes, and data and save folders of its own, made once per
// process; each input gets a canvas of its own, as a test does.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/lib_display.h"
#include "handset/render_manager.h"
#include "platform/engine/director.h"
#include "platform/engine/files.h"
#include "platform/engine/ref.h"
#include "world/my_canvas.h"
#include "world/state_codes.h"

namespace fuzz_host {

class CanvasHost {
 public:
  CanvasHost() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // libFuzzer leaves without running exit handlers, so the folder goes where scripts/fuzz.sh
    // points TMPDIR and removes it afterwards.
    const char* tmp = getenv("TMPDIR");
    std::string folder =
        std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/vantor-fuzz-host.XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) abort();
    root_ = folder;
    std::filesystem::create_directories(root_ / "data" / "bin");
    std::filesystem::create_directories(root_ / "save");
    engine::Director& director = engine::Director::instance();
    engine::ViewConfig config;
    config.headless = true;
    std::string error;
    if (!director.createView(config, error)) abort();
    director.setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ShowAll);
    kelp_lib::Lib_Display::getInstance()->visibleSize = director.visibleSize();
    engine::FileUtils::instance().setDataDirectory((root_ / "data").string());
    engine::FileUtils::instance().setWritableDirectory((root_ / "save").string());
  }

  static CanvasHost& instance() {
    static CanvasHost host;
    return host;
  }

  // Replaces a file of the data folder.
  void writeDataFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(root_ / "data" / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }

  // Replaces a file of the save folder.
  void writeSaveFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(root_ / "save" / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }

  // A canvas on a game layer of its own, as the program has one for its single canvas.
  std::unique_ptr<MyCanvas> makeCanvas() {
    layer_ = engine::Layer::create();
    layer_->retain();
    kelp_lib::Lib_GameManager::game_layer = layer_;
    return std::make_unique<MyCanvas>();
  }

  // What the input drew waits in the frame's pool; the next input starts clean.
  void endCanvas(std::unique_ptr<MyCanvas>& canvas) {
    kelp_lib::Lib_Render_Manager::getInstance()->clear();
    canvas.reset();
    kelp_lib::Lib_GameManager::game_layer = nullptr;
    layer_->release();
    layer_ = nullptr;
    endInput();
  }
  // A canvas in play on map 1 of stage 0, no sound, the player ready at once, facing right.
  static void putInPlay(MyCanvas& c) {
    c.gameState = world::state::kPlay;
    c.subState = 1;
    c.objectLimit = world::kPlacements;
    c.volumeLevel = 0;
    c.readyTimer = 0;
    c.stage = 0;
    c.mapNo = 1;
    c.facing = 1;
    c.keyInput.reset(0);
  }

  // Keys that change every `every` frames, drawn from `keys` (an input's own seed), held
  // for the frame's latches.
  static void holdKeys(MyCanvas& c, std::uint32_t& keys, int frame, int every) {
    if (frame % every == 0) keys = keys * 1103515245u + 12345u;
    c.keyInput.heldBits = (keys >> 8) & 0x3FFFFF;
    c.inputX = 0;
    c.inputY = 0;
    c.PlayerLatches();
  }

  // The engine frees what an input let go of when a frame ends; here, when the input does.
  static void endInput() { engine::AutoreleasePool::instance().drain(); }

 private:
  std::filesystem::path root_;
  engine::Layer* layer_ = nullptr;
};

}  // namespace fuzz_host
