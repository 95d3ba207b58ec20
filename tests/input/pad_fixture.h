#pragma once
// A fresh pad, tracker, desktop state and key state per test, with helpers that move
// fingers and run frames the way the canvas frame does.
#include <gtest/gtest.h>

#include <memory>

#include "app/global_data_manager.h"
#include "app/lib_display.h"
#include "input/desktop_input.h"
#include "input/key_input.h"
#include "input/lib_multi_input.h"
#include "input/pad_handover.h"
#include "input/virtual_pad.h"
#include "platform/engine/director.h"
#include "platform/engine/ref.h"

class PadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::instance().eventDispatcher().releaseAll();
    tracker().resetAll();
    input::DesktopInput::instance().resetAll();
    *GlobalDataManager::getInstance() = GlobalDataManager();
    kelp_lib::Lib_Display::getInstance()->visibleSize = {1280, 720};
    pad = std::make_unique<VirtualPad>();
    keys.reset(0);
  }
  void TearDown() override {
    engine::Director::instance().eventDispatcher().releaseAll();
    pad.reset();
    engine::AutoreleasePool::instance().drain();
  }

  static kelp_lib::Lib_MultiInput& tracker() { return *kelp_lib::Lib_MultiInput::getInstance(); }
  static GlobalDataManager& gdm() { return *GlobalDataManager::getInstance(); }

  static void touch(int id, float x, float y, engine::EventDispatcher::Phase phase) {
    engine::Touch t{id, {x, y}};
    engine::Event e;
    switch (phase) {
      case engine::EventDispatcher::Phase::Began:
        tracker().onTouchBegan(&t, &e);
        break;
      case engine::EventDispatcher::Phase::Moved:
        tracker().onTouchMoved(&t, &e);
        break;
      case engine::EventDispatcher::Phase::Ended:
        tracker().onTouchEnded(&t, &e);
        break;
      case engine::EventDispatcher::Phase::Cancelled:
        tracker().onTouchCancelled(&t, &e);
        break;
    }
  }
  static void down(int id, float x, float y) {
    touch(id, x, y, engine::EventDispatcher::Phase::Began);
  }
  static void move(int id, float x, float y) {
    touch(id, x, y, engine::EventDispatcher::Phase::Moved);
  }
  static void up(int id, float x, float y) {
    touch(id, x, y, engine::EventDispatcher::Phase::Ended);
  }

  static void key(int code, bool isDown) {
    engine::Director::instance().eventDispatcher().dispatchKey(code, isDown);
    // The tracker's listener is not attached in tests: feed the desktop state as it would.
    if (isDown) {
      input::DesktopInput::instance().keyPressed(code);
    } else {
      input::DesktopInput::instance().keyReleased(code);
      tracker().onKeyReleased(code, nullptr);
    }
  }

  // One canvas frame: the pad, the hand-over, the state call (which sees `keysAtState`),
  // then the key state's step. Returns the pad bits held after the pad's update.
  std::uint32_t frame() {
    pad->update();
    const std::uint32_t held = gdm().padHeld;
    input::handOverPad(gdm(), keys);
    keysAtState = keys.heldBits;
    keys.update();
    return held;
  }
  // Whether the state call of the last frame saw the key code held.
  bool heldAtState(int code) const { return (keysAtState >> (code - 1) & 1u) != 0; }

  std::unique_ptr<VirtualPad> pad;
  KeyInput keys;
  std::uint32_t keysAtState = 0;
};
