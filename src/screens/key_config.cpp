/*
 * Runs one frame of the pad layout chooser. The first frame sets up the pad and cursor; from then
 * on chooserStep turns the held keys into an action on the cursor kept in keyCfgColumn and
 * keyCfgRow. Confirm saves the layout, cancel restores the earlier one, and both go back to the
 * options state with subState at 0, so that screen sets itself up anew.
 */
#include "handset/graphics_helpers.h"
#include "screens/layout_chooser.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/record/save_layout.h"
#include "world/state_codes.h"

void MyCanvas::Loop_KeyCfg() {
  screens::LayoutCursor cursor{keyCfgColumn, keyCfgRow};
  if (subState == 0) {
    subState = 1;
    virtualPad.back_disp(true, 0x80000);
    virtualPad.setPadSelect();
    // screenTimer is no countdown here: it keeps the layout found on entry for cancel to put back.
    screenTimer = virtualPad.padLayout;
    cursor = screens::LayoutCursor::forLayout(virtualPad.padLayout);
  }
  drawImageTopLeft(screenGraphics, images[51], -8, 0);
  virtualPad.updatePadSelect(cursor.cell());

  const screens::ChooserKeys keys{GetKey(keyUp) == 0 || GetKey(keyDown) == 0, GetKey(keyLeft) == 0,
                                  GetKey(keyRight) == 0, GetKey(keySelect) == 0,
                                  GetKey(keyBack) == 0};
  const screens::ChooserAction action = screens::chooserStep(cursor, keyLatch, keys);
  keyCfgColumn = cursor.column;
  keyCfgRow = cursor.row;
  if (action == screens::ChooserAction::None) return;
  if (action == screens::ChooserAction::Moved) {
    canvas_sound::mPlay(soundPlayer, volumeLevel, 27, 1);
    return;
  }
  canvas_sound::mPlay(soundPlayer, volumeLevel, 28, 1);
  if (action == screens::ChooserAction::Confirm) {
    set(world::save::kPadLayout, virtualPad.padLayout - 1);
    scratchPad_Write();
  } else {
    virtualPad.padLayout = screenTimer;
  }
  keyInput.reset(3);
  subState = 0;
  changeState(world::state::kOptions);
  virtualPad.updateGamePad(virtualPad.padLayout);
  virtualPad.releasePadSelect();
}
