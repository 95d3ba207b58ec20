#include "world/my_canvas.h"

#include <algorithm>
#include <cstdint>

#include "app/game_manager.h"
#include "app/global_data_manager.h"
#include "app/harness_hooks.h"
#include "app/lib_display.h"
#include "device/google_play_games_manager.h"
#include "device/lib_device_system.h"
#include "handset/render_manager.h"
#include "handset/system.h"
#include "input/desktop_input.h"
#include "input/input_harness.h"
#include "input/pad_handover.h"
#include "platform/engine/files.h"
#include "platform/engine/label.h"
#include "sound/lib_sound_ck_manager.h"
#include "world/play/play_warp.h"
#include "world/record/data_files.h"
#include "world/record/record_dump.h"
#include "world/record/save_layout.h"
#include "world/reload/reload.h"
#include "world/state_codes.h"

namespace {

// Shared by all canvases; until one is registered, Repaint only applies a pending warp.
MyCanvas::StateDispatch registeredDispatch = nullptr;

// The screens whose OK is also the shot key: the stage select with the fortress maps, the
// weapon-get and continue screens, the weapon menu, the options and the two endings.
bool takesShotAsOk(int state) {
  namespace S = world::state;
  switch (state) {
    case S::kStageSelect:
    case S::kWeaponGet:
    case S::kContinue:
    case S::kWeaponMenu:
    case S::kOptions:
    case S::kEnding:
    case S::kFinalEnding:
      return true;
    default:
      return false;
  }
}

}  // namespace

void MyCanvas::setStateDispatch(StateDispatch dispatch) { registeredDispatch = dispatch; }

void MyCanvas::Repaint() {
  world::applyPendingWarp(*this);
  world::applyPendingReload(*this);
  if (registeredDispatch != nullptr) registeredDispatch(*this);
  world::drawReloadCaption(*this);
  DrawSaveNotice();
}

MyCanvas::MyCanvas() {
  images.name("image slot");
  palettes.name("palette");
  randSeedBase = 123457;
  randState = app::runSeed() + 123457u;

  kelp_lib::Lib_Render_Manager* pool = kelp_lib::Lib_Render_Manager::getInstance();
  pool->clearColour = engine::Color4F{0, 0, 0, 0};
  pool->setRender(engine::Size{240, 240});
  engine::Layer* layer = kelp_lib::Lib_GameManager::game_layer;
  const engine::Size visible = kelp_lib::Lib_Display::getInstance()->visibleSize;
  if (layer != nullptr) {
    if (pool->screen != nullptr) layer->addChild(pool->screen, 100);
    if (pool->overlay != nullptr) layer->addChild(pool->overlay, 110);
    padBackground.LoadFromFile(layer, "pad/tex/vantor_1_bg.png", 0, true);
    padBackground.setPos(visible.width / 2, visible.height / 2);
    virtualPad.backdrop = padBackground.sprite;
  }
  virtualPad.set(0);
  virtualPad.onShowAchievements = [] {
    kelp_lib::GooglePlayGamesManager::GooglePlayGamesShowAchievement();
  };
  input::setDumpSources(&virtualPad, &keyInput);
  vibratorAvailable = kelp_lib::Lib_DeviceSystem::isVibrator() ? 1 : 0;
  vibrateAllowed = 1;

  scriptVars.fill(0);
  viewWidth = 272;
  viewHeight = 240;
  // Centres the 272 by 240 view: a width of 240 gives -16, so 16 pixels hang over on each side.
  screenOffsetX = (vantor::System::getWidth() - 272) / 2;
  screenOffsetY = (vantor::System::getHeight() - 240) / 2;
  screenGraphics.clear(0);
  font = vantor::getFont(0x70000100);
  screenGraphics.font = font;

  loadSaveFile();

  // Null until makeLayerImages runs; the pool and map drawing methods skip a null layer, so they
  // can run earlier.
  for (GraphicsEx*& g : layerGraphics) g = nullptr;
  baseFrameRate = 20;
  canvasFrameRate = 20;
  global_array_initializer();
  startupFlag = 1;
  initDelay = 5;

  // The saved records table is read before a pending score is entered into it; entering
  // the score into an empty table first would write that table over the saved one.
  loadRecordsTable();
  if (takePendingScores()) scratchPad_Write();

  gameState = world::state::kLogo;
  for (world::ObjectRecord& object : objects) object.clear();
  for (int w = 0; w < world::kWeaponCount; ++w) {
    weaponTextWidth[w] = measureSystemText(weaponTexts[w].data(), 12);
  }
  // Stored less one. The word comes from the player's file: the layout is counted without
  // overflow, and one the pad has not is refused there.
  const std::int64_t storedLayout = get(world::save::kPadLayout);
  // A stored 0 selects layout 1; a stored 2147483647 adds up to 2147483648 in 64 bits and is
  // capped back to 2147483647.
  virtualPad.updateGamePad(int(std::min<std::int64_t>(storedLayout + 1, INT32_MAX)));
  loadRecordsTable();

  world::registerRecordViews(this);
}

MyCanvas::~MyCanvas() {
  input::setDumpSources(nullptr, nullptr);
  world::registerRecordViews(nullptr);
  world::clearReloadState();
}

void MyCanvas::run() { world::runCanvasFrame(*this, *this, keyInput); }

void MyCanvas::clearPools() {
  kelp_lib::Lib_Render_Manager::getInstance()->clear();
  for (GraphicsEx* g : layerGraphics)
    if (g != nullptr) g->renderclear();
}

void MyCanvas::updateSound() { kelp_lib::Lib_SoundCkManager::getInstance().update(); }

void MyCanvas::updatePad() { virtualPad.update(); }

void MyCanvas::handOverPad() {
  // The shot key first: its release must not undo a press of the game pad's own shot button
  // handed over in the same frame. A controller button that is both back and shot (B) stays
  // back in the menus.
  const input::DesktopInput& desktop = input::DesktopInput::instance();
  const bool shot = desktop.held(input::PadRole::Shot) && !desktop.held(input::PadRole::Back);
  const bool menuPad = virtualPad.padMode == 1;
  input::handOverMenuShot(menuPad && takesShotAsOk(gameState), shot, keyNum9, menuShot, keyInput);
  input::handOverPad(*GlobalDataManager::getInstance(), keyInput);
}

void MyCanvas::flushPools() {
  // The layers are brought up to date before the shared pool because the map on the screen is
  // drawn from their pictures.
  for (GraphicsEx* g : layerGraphics)
    if (g != nullptr) g->updateRender();
  kelp_lib::Lib_Render_Manager::getInstance()->normal_update();
}

void MyCanvas::global_array_initializer() {
  const std::array<std::int32_t, 18>& codes = input::VT_TMP_KeyCode(static_cast<Canvas&>(*this));
  // Saved key bindings are indexes into this table, so changing its order would change what a
  // player's saved keys mean. Loop_Init also relies on the last entry, 17.
  for (int i = 0; i < 18; ++i) keyCodeTable.data()[i] = codes[std::size_t(i)];
  keyInput.reset(3);
  fillTables({keyUp, keyDown, keyLeft, keyRight, keyNum6, keyNum9, keyPound});
}

void MyCanvas::setFps(int fps) {
  canvasFrameRate = fps;
  kelp_lib::Lib_DeviceSystem::setFps(fps);
}

void MyCanvas::setFpsMode(bool playing) {
  // The faster rate needs both play and a nonzero saved speed mode. The word is read from the
  // save, so changing only the speedMode field has no effect here.
  setFps(playing && get(world::save::kSpeedMode) != 0 ? 20 : 15);
}

int MyCanvas::GetKey(int code) const { return input::getKey(keyInput, code); }

int MyCanvas::isPushAnyKey() const {
  return input::isPushAnyKey(keyInput, keyCodeTable.data(), keyBack, keyMenu);
}

std::vector<std::uint8_t> MyCanvas::loadDataFile(const std::string& name) {
  auto bytes = engine::FileUtils::instance().getDataFromFile(name, world::dataFileLimit(name));
  return bytes ? std::move(*bytes) : std::vector<std::uint8_t>();
}

int MyCanvas::measureSystemText(const char* text, int size) {
  engine::Label* label = engine::Label::createWithSystemFont(text, "arial", float(size));
  if (label == nullptr) return 0;
  // The label exists only to be measured, and texture() is called so that the text is rendered
  // before its size is read. The cast drops any fraction: 35.7 gives 35.
  label->texture();
  return int(label->contentSize().width);
}
