// The keys that leave play for a moment: the weapon menu, the options screen and the
// weapon button, each with the moments of play it is refused in.
#include "sound/canvas_sound.h"
#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"
#include "world/play/play_numbers.h"
#include "world/state_codes.h"

namespace S = world::state;
namespace PL = world::play;

namespace {

constexpr int kMenuSound = 48;
constexpr unsigned kBackButton = 0x80000;

void showPad(MyCanvas& c) {
  c.keyInput.reset(3);
  c.virtualPad.set(1);
  c.virtualPad.back_disp(true, kBackButton);
}

}  // namespace

void MyCanvas::PlayKeys() {
  const bool weaponKey = keyHeld(bindWeapon) || keyHeld(keyNum6);
  const bool menuKey = keyHeld(keyMenu);
  const bool optionKey = keyHeld(keyBack);
  const bool energyLeft = objects.data()[0].energy() > 0;
  // A boss room whose bossEnergy is 0 shuts the menu and weapon keys through free, while the
  // options key gets its own room test below.
  const bool bossWaits = world::isBossRoom(*this) && bossEnergy == 0;
  const bool playing = gameState == S::kPlay || gameState == S::kBossBattle;
  const bool free = controlLock == 0 && energyLeft && readyTimer == 0 && inputLock == 0 &&
                    restoreAfterBoss == 0 && !bossWaits;
  // The kBossDestroyed state skips free altogether, so the menu can still open there with
  // bossEnergy at 0 or controlLock set.
  if ((weaponKey || menuKey) && ((playing && free) || gameState == S::kBossDestroyed)) {
    if (menuKey) {
      const bool wireHangs = weapon == PL::kWireWeapon && wireActive == 1;
      // As free already rules out bossWaits, this can hold only in kBossDestroyed: the menu stays
      // shut while the wire is active there.
      if (stage == PL::kWireStage && bossWaits && wireHangs) return;
      // A held key opens the menu once and must be let go before it works again.
      if (keyLatch != 0) return;
      keyLatch = 1;
      DeletePlayerShots();
      showPad(*this);
      prevState = gameState;
      gameState = S::kWeaponMenu;
      subState = 0;
      chargeTimer = 0;
      canvas_sound::mPlay(soundPlayer, volumeLevel, kMenuSound, 1);
      return;
    }
    WeaponSwitch();
  } else if (optionKey && keyLatch == 0) {
    const bool entryDone =
        introTimer == 0 || gameState == S::kBossBattle || gameState == S::kBossDestroyed;
    // With bossEnergy at 0 a boss room refuses the options, except in maps 168 to 175 or in the
    // boss rush.
    const bool roomAllows = !world::isBossRoom(*this) || bossEnergy > 0 ||
                            PL::inRefightRoom(mapNo) || gameFile == PL::kBossRush;
    if (readyTimer == 0 && stateTimer == 0 && entryDone && controlLock == 0 && energyLeft &&
        inputLock == 0 && restoreAfterBoss == 0 && roomAllows) {
      keyLatch = 1;
      showPad(*this);
      optionsReturnState = gameState;
      prevState = gameState;
      pickCursor = 0;
      gameState = S::kOptions;
      subState = 0;
    }
  }
  // The latch clears here once all four keys are up, so rolling from one to another without a gap
  // opens no second screen.
  if (!keyHeld(bindWeapon) && !menuKey && !optionKey && !keyHeld(keyNum6)) keyLatch = 0;
}
