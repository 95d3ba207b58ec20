// The options screen (state 180): the settings, each saved the moment it changes, and from
// play also STAGE SELECT and TITLE; back returns to the title or to the play state that
// opened it.
#include "device/lib_device_system.h"
#include "handset/graphics_helpers.h"
#include "screens/controls_card.h"
#include "screens/menus.h"
#include "screens/option_rows.h"
#include "screens/scene_steps.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/record/save_layout.h"
#include "world/state_codes.h"

namespace {

namespace S = world::state;

constexpr int kOptionsPanelMap = 196;
constexpr int kBossRush = 2;
constexpr int kMaxVolumeLevel = 5;
// The options screen's own phase beyond the Part's 0 and 1: the controls card, whose page
// is kept in screenTimer.
constexpr int kControlsCardShown = 3;

// Indexed by OptionItem, so the order must match the enum from kOptionSound to kOptionKeyConfig.
constexpr const char* kLabels[6] = {"SOUND",  "VIBRATION", "AUTO CHARGE",
                                    "ATTACK", "SPEED",     "KEY CONFIG"};

bool fromTitle(const MyCanvas& c) { return c.optionsReturnState == S::kTitle; }

// Puts the rows kept on the canvas by enterOptions back into an OptionRows, so that itemAt can be
// used on them.
screens::OptionRows rowsOf(const MyCanvas& c) {
  screens::OptionRows rows;
  for (int i = 0; i < screens::kOptionItems; ++i) rows.row[std::size_t(i)] = c.optionRow[i];
  rows.count = c.optionRowCount;
  return rows;
}

// The field and save offset of a value item; null for the others.
std::int32_t* valueField(MyCanvas& c, int item, int& offset) {
  // offset is written only for the five value items; a caller must check for null before using it.
  switch (item) {
    case screens::kOptionSound:
      offset = world::save::kVolumeLevel;
      return &c.volumeLevel;
    case screens::kOptionVibration:
      offset = world::save::kVibrationOff;
      return &c.vibrationOff;
    case screens::kOptionAutoCharge:
      offset = world::save::kChargeMode;
      return &c.chargeMode;
    case screens::kOptionAttack:
      offset = world::save::kAutoFire;
      return &c.autoFire;
    case screens::kOptionSpeed:
      offset = world::save::kSpeedMode;
      return &c.speedMode;
    default:
      return nullptr;
  }
}

std::string valueText(const MyCanvas& c, int item) {
  switch (item) {
    case screens::kOptionSound:
      return c.volumeLevel == 0 ? "OFF" : std::to_string(c.volumeLevel);
    case screens::kOptionVibration:
      // This field is stored the other way round from the rest: 0 means ON.
      return c.vibrationOff == 0 ? "ON" : "OFF";
    case screens::kOptionAutoCharge:
      return c.chargeMode == 0 ? "OFF" : "ON";
    case screens::kOptionAttack:
      return c.autoFire == 0 ? "MANUAL" : "AUTO";
    case screens::kOptionSpeed:
      return c.speedMode == 0 ? "NORMAL" : "HIGH";
    default:
      return "";
  }
}

// Sets the screen up once per opening: keeps the play map and scroll, loads the panel map in their
// place and fixes the rows that drawing and keys both read from optionRow until the next opening.
void enterOptions(MyCanvas& c) {
  canvas_sound::mStop(c.soundPlayer, c.volumeLevel, 0);
  if (!fromTitle(c))
    canvas_sound::mSeStopAllN(c.soundPlayer, c.volumeLevel, screens::kMenuConfirmSound);
  const bool fromLayouts = c.prevState == S::kKeyConfig;
  // Coming back from the layout chooser, mapNo is still the panel's 196. Saving it again would
  // lose the play map that leaveOptions has to return to.
  if (!fromLayouts) {
    c.savedMapNo = c.mapNo;
    c.savedScrollX = c.scrollX;
  }
  c.mapNo = kOptionsPanelMap;
  c.scrollX = 0;
  c.Load_Map(kOptionsPanelMap);
  c.pickCursor = 0;
  c.MakeMap();
  if (!fromTitle(c) && !fromLayouts)
    canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, screens::kMenuMoveSound, 1);
  // A controller that rumbles may have been plugged in or out since the last time.
  c.vibratorAvailable = kelp_lib::Lib_DeviceSystem::isVibrator() ? 1 : 0;
  const screens::OptionRows rows =
      screens::buildOptionRows(c.vibratorAvailable != 0, fromTitle(c), c.gameFile == kBossRush);
  for (int i = 0; i < screens::kOptionItems; ++i) c.optionRow[i] = rows.row[std::size_t(i)];
  c.optionRowCount = rows.count;
  // From the next frame on, runOptions draws and reads keys instead of entering again.
  c.subState = 1;
  c.initDelay = 0;
  drawImageTopLeft(c.screenGraphics, c.images[51], -8, 0);
  c.screenGraphics.trimming(0);
  c.screenGraphics.update();
}

void drawOptions(MyCanvas& c) {
  GraphicsBrew& g = c.screenGraphics;
  setClipToWidth(g, 240);
  drawImageTopLeft(g, c.images[51], -8, 0);
  g.setColor(0xFFFFFF);
  if (fromTitle(c)) {
    g.drawString(vantor::String("OPTION"), 124, 48, 1, 9);
  } else {
    g.drawString(vantor::String("MENU"), 130, 48, 1, 9);
    // These two rows stand at fixed heights, not at 70 + 14 * row, so they stay put when a missing
    // VIBRATION row moves the settings up.
    if (c.gameFile != kBossRush) g.drawString(vantor::String("STAGE SELECT"), 80, 164, 1, 9);
    g.drawString(vantor::String("TITLE"), 80, 178, 1, 9);
  }
  // The loop ends at KEY CONFIG, the last item with a label in kLabels. CONTROLS comes later in
  // the enum and is drawn on its own below.
  for (int item = 0; item <= screens::kOptionKeyConfig; ++item) {
    const int row = c.optionRow[item];
    if (row < 0) continue;
    const int y = 70 + 14 * row;
    g.drawString(vantor::String(kLabels[item]), 80, y, 1, 9);
    g.drawString(vantor::String(valueText(c, item).c_str()), 176, y, 1, 9);
  }
  g.drawString(vantor::String("CONTROLS"), 80, 70 + 14 * c.optionRow[screens::kOptionControls], 1,
               9);
  // The arrow sits 6 above its row's text: row 2 has text at 98 and the arrow at 92, and the fixed
  // rows at 164 and 178 have it at 158 and 172.
  const int item = rowsOf(c).itemAt(c.pickCursor);
  int arrowY = -1;
  if ((item >= 0 && item <= screens::kOptionKeyConfig) || item == screens::kOptionControls)
    arrowY = 64 + 14 * c.pickCursor;
  if (item == screens::kOptionStageSelect) arrowY = 158;
  if (item == screens::kOptionTitle) arrowY = 172;
  if (arrowY >= 0) c.GP(g, 1, 8, 8, 44, arrowY, 243);
}

// Puts back the map and scroll kept on entry. The title needs no more than that and returns early;
// play also gets its music, its built map and a freshly drawn screen.
void leaveOptions(MyCanvas& c) {
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, screens::kMenuMoveSound, 1);
  c.pickCursor = 0;
  c.mapNo = c.savedMapNo;
  c.scrollX = c.savedScrollX;
  c.Load_Map(c.mapNo);
  if (fromTitle(c)) {
    c.subState = 0;
    c.changeState(S::kTitle);
    c.virtualPad.set(1);
    c.virtualPad.back_disp(false, 0);
    return;
  }
  // On maps 168 to 175 with the boss's energy at 0, the stage music is not started again.
  const bool rushRoomCleared = c.mapNo >= 168 && c.mapNo <= 175 && c.bossEnergy == 0;
  if (!rushRoomCleared)
    canvas_sound::loadStageBGM(c.soundPlayer, c.volumeLevel, c.mapCells[0], c.mapNo, c.stage);
  c.MakeMap();
  c.changeState(c.optionsReturnState);
  screens::showPlayScreen(c);
}

// SOUND steps through 0 to 5 and wraps at both ends; the other values have two settings, so either
// direction flips them. The new value goes into the save at once.
void changeValue(MyCanvas& c, int item, int step) {
  int offset = 0;
  std::int32_t* field = valueField(c, item, offset);
  if (field == nullptr) return;
  if (item == screens::kOptionSound) {
    // A level from the save no volume table has plays as silence, so the step starts from
    // OFF; stepping it as it stands would overflow at the ends of the int range.
    const int level = *field >= 0 && *field <= kMaxVolumeLevel ? *field : 0;
    *field = level + step;
    // Wraps the level: OFF stepped down gives -1 and becomes 5, and 5 stepped up gives 6 and
    // becomes 0.
    if (*field < 0) *field = kMaxVolumeLevel;
    if (*field > kMaxVolumeLevel) *field = 0;
    c.set(offset, *field);
    // Levels 0 to 5 become volumes 0 to 100, so level 3 sets 60.
    c.soundPlayer.setVolume(*field * 20);
  } else {
    *field = *field == 0 ? 1 : 0;
    c.set(offset, *field);
  }
  c.scratchPad_Write();
  // Played after the change, so a new sound level is already the one passed here.
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, screens::kMenuMoveSound, 1);
}

void toStageSelect(MyCanvas& c) {
  screens::releaseStagePictures(c);
  c.changeState(S::kStageSelect);
  c.subState = 0;
  c.stateTimer = 0;
  c.shutterStep = 0;
  c.stageCursor = 4;
  c.pickCursor = 0;
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, screens::kMenuConfirmSound, 1);
}

void toTitle(MyCanvas& c) {
  screens::releaseStagePictures(c);
  c.virtualPad.back_disp(false, 0);
  c.subState = 0;
  // The boss rush goes to the continue state rather than the title, and first drops the carried
  // object and the input lock.
  if (c.gameFile != kBossRush) {
    c.menuCursor = 0;
    c.changeState(S::kTitle);
  } else {
    // DelObj needs the index, so carriedObj is cleared only afterwards.
    c.DelObj(c.carriedObj);
    c.carriedObj = 0;
    c.inputLock = 0;
    c.frameSkip = 0;
    c.mapNo = c.mapTrailer[2] - 1;
    c.stageCursor = 0;
    c.changeState(S::kContinue);
  }
  c.pickCursor = 0;
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, screens::kMenuConfirmSound, 1);
}

// Acts once per press: the latch closes on the first frame a key is held and opens again only when
// all six keys read here are up. Back wins over up and down, and those win over the row's own
// action.
void optionKeys(MyCanvas& c) {
  const screens::MenuKeys k = screens::readMenuKeys(c);
  if (!(k.back || k.up || k.down || k.left || k.right || k.ok)) {
    c.keyLatch = 0;
    return;
  }
  if (c.keyLatch != 0) return;
  const int item = rowsOf(c).itemAt(c.pickCursor);
  // Relies on the five value items being first and adjacent in the enum; -1 for no item fails the
  // test.
  const bool valueRow = item >= screens::kOptionSound && item <= screens::kOptionSpeed;
  c.keyLatch = 1;
  if (k.back) {
    leaveOptions(c);
  } else if (k.up || k.down) {
    const int last = c.optionRowCount - 1;
    c.pickCursor += k.up ? -1 : 1;
    // Wraps over the rows shown: with nine rows, up from row 0 goes to 8 and down from 8 goes to
    // 0.
    if (c.pickCursor < 0) c.pickCursor = last;
    if (c.pickCursor > last) c.pickCursor = 0;
    canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, screens::kMenuMoveSound, 1);
  } else if (valueRow) {
    // Right and OK both step forward; only left steps back.
    changeValue(c, item, k.left ? -1 : 1);
  } else if (!k.ok) {
    // Left and right do nothing on these rows, so the latch is reopened and OK still works while
    // one of them is held.
    c.keyLatch = 0;
  } else if (item == screens::kOptionKeyConfig) {
    c.changeState(S::kKeyConfig);
    c.subState = 0;
    c.pickCursor = 0;
    canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, screens::kMenuConfirmSound, 1);
  } else if (item == screens::kOptionControls) {
    c.subState = kControlsCardShown;
    // screenTimer is the card's page, so it opens on the first one.
    c.screenTimer = 0;
    canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, screens::kMenuConfirmSound, 1);
  } else if (item == screens::kOptionStageSelect) {
    // With menuCursor at 1 the row is shown but OK does nothing.
    if (c.menuCursor != 1) toStageSelect(c);
  } else if (item == screens::kOptionTitle) {
    toTitle(c);
  }
}

// Left and right turn the card's page; OK or back puts the options back.
void controlsCardKeys(MyCanvas& c) {
  const screens::MenuKeys k = screens::readMenuKeys(c);
  if (!(k.back || k.left || k.right || k.ok)) {
    c.keyLatch = 0;
    return;
  }
  if (c.keyLatch != 0) return;
  c.keyLatch = 1;
  if (k.back || k.ok) {
    // Phase 1 skips enterOptions, so the cursor is still on CONTROLS. The latch stays closed,
    // which keeps the same press of OK from opening the card again.
    c.subState = 1;
  } else {
    // Left adds kControlsPages - 1 instead of taking 1 away, so page 0 turns to the last page and
    // the remainder is never negative.
    c.screenTimer =
        (c.screenTimer + (k.left ? screens::kControlsPages - 1 : 1)) % screens::kControlsPages;
  }
  canvas_sound::mPlay(c.soundPlayer, c.volumeLevel, screens::kMenuMoveSound, 1);
}

}  // namespace

namespace screens {

void runOptions(MyCanvas& c) {
  if (c.subState == 0) {
    c.setFps(15);
    enterOptions(c);
    return;
  }
  if (c.subState == kControlsCardShown) {
    drawControlsCard(c, c.screenTimer);
    controlsCardKeys(c);
    return;
  }
  // Drawing comes before the keys because leaving for play draws the play screen, which the
  // options would otherwise cover.
  drawOptions(c);
  optionKeys(c);
}

}  // namespace screens
