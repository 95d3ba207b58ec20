// The weapon's colours on the player, its box in the bottom panel, its description line,
// and the refills that fill the bars one step a frame.
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/player/player_numbers.h"
#include "world/weapon/weapon_shots.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kChargeColour = 0xFFE7A5;
constexpr int kRefillSound = 33;
constexpr int kTextScrollStart = 96;

}  // namespace

// Edits the stored palette of image slot 2 in place, so entries other than 1 and 2 keep their
// colours, then hands it to the image.
void MyCanvas::VantorRead(int w) {
  const world::WeaponColours colours = world::playerColours(w);
  vantor::Palette& palette = palettes[2];
  palette.setEntry(1, colours.first);
  palette.setEntry(2, colours.second);
  images[2].setPalette(palette);
}

void MyCanvas::DrawWeaponBar(GraphicsBrew& g) {
  g.setColor(kWhite);
  g.fillRect(16, 228, 59, 10);
  g.setColor(kBlack);
  g.fillRect(17, 229, 57, 8);
  if (weapon == 0) {
    // At full charge the fill is skipped on odd animPhase values, leaving the black box empty so
    // the bar blinks.
    if (chargeTimer == world::kFullCharge && animPhase % 2 != 0) return;
    g.setColor(kChargeColour);
    // An uncharged bar is 4 pixels wide; the cap of 55 is reached at chargeTimer 26 and keeps a
    // black pixel at each side.
    g.fillRect(18, 230, std::min(chargeTimer * 2 + 4, 55), 6);
    return;
  }
  const int energy = weaponEnergy[weapon];
  if (energy < 1) return;
  g.setColor(static_cast<std::uint32_t>(world::weaponBarColour(weapon)));
  // One tick per 4 units, rounded so that 3 units already show a tick, while 1 or 2 show none.
  for (int k = 0; k < (energy + 1) / 4; ++k) g.fillRect(18 + 2 * k, 230, 1, 6);
}

void MyCanvas::WeponW(GraphicsBrew& g) {
  g.setColor(kWhite);
  const vantor::String text(weaponTexts[weapon].data());
  const int p = weaponTextPos;
  if (p < kTextScrollStart) {
    g.drawStringClip(text, 24, 176, 16, 0, 208, 240);
    return;
  }
  // At p = 96 this gives x = 24, the resting position, so scrolling starts without a jump. The
  // second copy trails by the text's width.
  g.drawStringClip(text, 120 - p, 176, 16, 0, 208, 240);
  g.drawStringClip(text, 120 - p + weaponTextWidth[weapon], 176, 16, 0, 208, 240);
}

void MyCanvas::EnergyRefillStep() {
  if (energyRefill <= 0) return;
  world::ObjectRecord& player = objects.data()[0];
  if (player.energy() == world::player::kFullEnergy) {
    // Full energy discards whatever refill is left, which also triggers the stop below.
    energyRefill = 0;
  } else {
    --energyRefill;
    ++player.energy();
    canvas_sound::mPlay(soundPlayer, volumeLevel, kRefillSound, 1);
  }
  if (energyRefill == 0) canvas_sound::mStop(soundPlayer, volumeLevel, 1);
}

void MyCanvas::WeaponRefillStep() {
  if (weaponRefill <= 0) return;
  --weaponRefill;
  // Four units are exactly one more tick in DrawWeaponBar. An overshoot is clamped without a
  // sound, and the remaining steps still count down.
  weaponEnergy[weapon] += 4;
  if (weaponEnergy[weapon] > world::kWeaponFullEnergy) {
    weaponEnergy[weapon] = world::kWeaponFullEnergy;
  } else {
    canvas_sound::mPlay(soundPlayer, volumeLevel, kRefillSound, 1);
  }
  if (weaponRefill == 0) canvas_sound::mStop(soundPlayer, volumeLevel, 1);
}
