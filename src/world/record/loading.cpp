/*
 * Runs the loading state as a chain of small steps, one for each call of Loop_Init, so the work is
 * spread over several frames. subState leads through text, sounds and saved options; once it
 * reaches 4, loadStep takes over for the damage table, maps, placements, motions and pictures, and
 * the last step enters the title state. With no delay and both packs empty this takes nine calls.
 * The remaining methods supply the layer images, volume, map data and pictures.
 */
#include "input/lib_multi_input.h"
#include "world/my_canvas.h"
#include "world/record/data_files.h"
#include "world/record/save_layout.h"
#include "world/state_codes.h"

namespace {

// The pictures the loading state puts into their slots, in this order.
constexpr int kStartupPictures[] = {0, 1, 2, 3, 4, 5, 10, 6, 22, 23, 40, 41, 42, 47, 48};

}  // namespace

void MyCanvas::Loop_Init() {
  // These calls load nothing. An initDelay of 3 uses up three calls, the first of which may also
  // move subState from 0 to 1.
  if (subState == 0 || startupFlag == 1 || initDelay != 0) {
    if (initDelay > 0) --initDelay;
    if (subState == 0) subState = 1;
    startupFlag = 0;
    return;
  }
  switch (subState) {
    case 1:
      volumeLevel = get(world::save::kVolumeLevel);
      setVolumeFromLevel();
      world::readTextLines(*this, loadDataFile("txt/t.txt"));
      subState = 2;
      return;
    case 2:
      soundPlayer.fillSoundNumbers();
      pendingScore = get(world::save::kPendingScore);
      pendingScore2 = get(world::save::kPendingScore2);
      subState = 3;
      return;
    case 3:
      // The save holds indexes into keyCodeTable, not key codes. bindUpAlt is not taken from the
      // save: it has the table's last entry, 17.
      bindUpAlt = keyCodeTable[17];
      bindDownAlt = keyCodeTable[get(world::save::keyBinding(0))];
      bindUp = keyCodeTable[get(world::save::keyBinding(1))];
      bindDown = keyCodeTable[get(world::save::keyBinding(2))];
      bindLeft = keyCodeTable[get(world::save::keyBinding(3))];
      bindRight = keyCodeTable[get(world::save::keyBinding(4))];
      bindWeapon = keyCodeTable[get(world::save::keyBinding(5))];
      bindShot = keyCodeTable[get(world::save::keyBinding(6))];
      bindJump = keyCodeTable[get(world::save::keyBinding(7))];
      volumeLevel = get(world::save::kVolumeLevel);
      vibrationOff = get(world::save::kVibrationOff);
      chargeMode = get(world::save::kChargeMode);
      autoFire = get(world::save::kAutoFire);
      speedMode = get(world::save::kSpeedMode);
      loadStep = 0;
      subState = 4;
      return;
    default:
      break;
  }
  switch (loadStep) {
    case 0:
      world::readDamageTable(*this, loadDataFile("bin/damage.bin"));
      // A pack still held from an earlier run is kept, which also saves the call spent in step 1.
      if (mapPack.empty()) {
        loadStep = 1;
        MAPExpansion();
      } else {
        loadStep = 2;
      }
      return;
    case 1:
      loadStep = 2;
      return;
    case 2:
      world::readPlacements(*this, loadDataFile("bin/haichi.d"));
      // Step 3 only spends a call; the motion file is read in step 4 on either path.
      loadStep = motionPack.empty() ? 3 : 4;
      return;
    case 3:
      loadStep = 4;
      return;
    case 4:
      world::readMotionPack(*this, loadDataFile("bin/allscript.d"));
      makeLayerImages();
      for (int n : kStartupPictures) readGrp(n);
      // Back to 0, so that a later pass through the loading state begins with its first step.
      loadStep = 0;
      changeState(world::state::kTitle);
      // subState still holds this loader's own 4, so the title must be given its phase here.
      subState = world::state::kTitleDemoPhase;
      frameSkip = 0;
      kelp_lib::Lib_MultiInput::getInstance()->backKeyPressed = 0;
      virtualPad.set(1);
      return;
    default:
      return;
  }
}

// The five layers take image slots 51 to 55, the last of the 56. The view size must be set before
// this runs.
void MyCanvas::makeLayerImages() {
  for (int k = 0; k < 5; ++k) {
    layerImages[k] = vantor::Image::createImage(viewWidth, viewHeight, 0x111111);
    images[51 + k] = layerImages[k];
    layerGraphics[k] = layerImages[k].getGraphics();
    // A layer without graphics is left without font and clip, and the others are still set up.
    if (layerGraphics[k] == nullptr) continue;
    layerGraphics[k]->font = font;
    layerGraphics[k]->setClip(0, 0, viewWidth, viewHeight);
  }
}

void MyCanvas::setVolumeFromLevel() {
  // The level comes from the save; one no volume table has is silence, and is never
  // multiplied past the int range.
  const bool known = volumeLevel >= 0 && volumeLevel < SoundPlayer::kLevels;
  soundPlayer.setVolume(known ? volumeLevel * 20 : -1);
}

void MyCanvas::MAPExpansion() { mapPack = loadDataFile("map/map.pac"); }

void MyCanvas::Load_Map(int m) {
  // The flag, not the buffer, records the attempt: a missing file gives an empty buffer and would
  // otherwise be looked for at every map change.
  if (!tileAttributeFileRead) {
    tileAttributeFile = loadDataFile("bin/all.mhd");
    tileAttributeFileRead = true;
  }
  world::loadMap(*this, m, tileAttributeFile);
}

void MyCanvas::readGrp(int n) {
  if (!images.contains(n)) {
    world::checked::outOfRange("image slot", n, world::kImageSlots);
    return;
  }
  // A filled slot keeps its picture; the two-argument form replaces it.
  if (images[n]) return;
  readGrp(n, n);
}

void MyCanvas::readGrp(int slot, int n) {
  // The picture number is narrowed to 16 bits below, so a larger one would silently select another
  // picture.
  if (!images.contains(slot) || n < 0 || n > 0xFFFF) {
    world::checked::outOfRange("image slot", slot, world::kImageSlots);
    return;
  }
  images[slot] = vantor::Image::createImage(static_cast<std::uint16_t>(n));
  // Image slots beyond the palette table get a picture but no palette entry.
  if (palettes.contains(slot)) palettes[slot] = images[slot].getPalette();
}
