/*
 * Shows the running game's state to the harness in two forms: a JSON dump to read and a 64-bit
 * hash to compare runs. registerRecordViews stores the canvas and registers the hooks, which look
 * up that canvas each time they are called. The dump and the hash choose their fields separately,
 * so a new field has to be added to each one that should show it. For instance, randState is
 * hashed but not dumped, while the text lines are dumped but not hashed.
 */
#include "world/record/record_dump.h"

#include <algorithm>

#include "app/harness_hooks.h"
#include "world/my_canvas.h"

namespace world {

namespace {

// The canvas the hooks read; it is not owned here. While it is null the dump writes nothing, the
// hash is 0 and the palette swap does nothing.
MyCanvas* current = nullptr;

// 64-bit FNV-1a over raw memory. The result depends on the order of the calls and on the machine's
// byte order, so hashes compare only between builds that agree on both.
class Fnv {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      // FNV-1a mixes the byte in before multiplying; swapping the two steps gives a different hash
      // (FNV-1).
      h_ ^= p[i];
      h_ *= 0x100000001B3ull;
    }
  }
  // Hashes the object's own bytes, so T must be a plain value without padding or pointers. The
  // width counts too: playerFrame adds two bytes and onJetFlag one, and changing a field's type
  // changes the hash.
  template <typename T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
  unsigned long long result() const { return h_; }

 private:
  unsigned long long h_ = 0xCBF29CE484222325ull;
};

// Starts at slot 1 because slot 0 is the player, which writeDump writes as "player". Free slots
// are skipped, so each entry carries its slot number; the position in the array does not tell it.
void writeObjects(app::JsonWriter& json, const GameRecord& r) {
  json.beginArray("objects");
  for (int i = 1; i < kObjectSlots; ++i) {
    const ObjectRecord& o = r.objects.data()[i];
    if (!o.alive()) continue;
    json.beginObject();
    json.value("slot", i);
    json.value("motion", o.at(kFieldMotion));
    json.value("step", o.at(kFieldStep));
    json.value("x", o.at(kFieldX));
    json.value("y", o.at(kFieldY));
    json.value("vx", o.at(kFieldVX));
    json.value("vy", o.at(kFieldVY));
    json.value("energy", o.at(kFieldEnergy));
    json.value("flags", o.at(kFieldFlags));
    json.value("hurtTimer", o.at(kFieldHurtTimer));
    json.value("sleep", o.at(kFieldSleep));
    json.value("damageClass", o.at(kFieldDamageClass));
    // The box is four neighbouring fields starting at kFieldBoxX, so this relies on their order in
    // the object record.
    json.intArray("box", o.field.data() + kFieldBoxX, 4);
    // The raw fields repeat the named ones above and add those that have no name here.
    json.intArray("fields", o.field.data(), kObjectFields);
    json.endObject();
  }
  json.endArray();
}

void writeScroll(app::JsonWriter& json, const GameRecord& r) {
  json.beginObject("scroll");
  json.value("scrollX", r.scrollX);
  json.value("scrollDelta", r.scrollDelta);
  json.value("scrollLock", r.scrollLock);
  json.endObject();
  json.beginObject("animation");
  json.value("animPhase", r.animPhase);
  // The layer the play frame shows; -1 when the stage and phase lie outside the table.
  const long long entry = 4LL * r.stage + r.animPhase;
  // Each stage has four entries, one for each phase: stage 2 with phase 3 reads entry 4 * 2 + 3 =
  // 11. The range test has to come before the raw data() access.
  json.value("layer", r.mapAnimTable.contains(entry) ? r.mapAnimTable.data()[entry] : -1);
  json.endObject();
}

// The player's own state beside its object record and the script variables.
void writePlayerState(app::JsonWriter& json, const GameRecord& r) {
  json.beginObject("playerState");
  json.value("playerFrame", r.playerFrame);
  json.value("jumpLatch", r.jumpLatch);
  json.value("forcedJump", r.forcedJump);
  json.value("playerJumpStep", r.playerJumpStep);
  json.value("jumpRowPlayer", r.jumpRowPlayer);
  json.value("animCounter", r.animCounter);
  json.value("onLadder", r.onLadder);
  json.value("onJetFlag", r.onJetFlag);
  json.value("lossFlag", r.lossFlag);
  json.value("exitDirection", r.exitDirection);
  json.value("wireActive", r.wireActive);
  json.value("wireState", r.wireState);
  json.value("wireSubState", r.wireSubState);
  json.value("chargeTimer", r.chargeTimer);
  json.value("autoFireTimer", r.autoFireTimer);
  json.intArray("balloonSlot", r.balloonSlot.data(), r.balloonSlot.size());
  json.value("balloonCooldown", r.balloonCooldown);
  json.value("weaponTextPos", r.weaponTextPos);
  json.endObject();
}

// The order of the calls is the order of the keys in the output. The function only reads the
// canvas, through a const reference, so taking a dump does not alter the game's state.
void writeDump(app::JsonWriter& json) {
  if (current == nullptr) return;
  const MyCanvas& c = *current;
  json.value("gameState", c.gameState);
  json.value("prevState", c.prevState);
  json.value("subState", c.subState);
  json.value("keyLatch", c.keyLatch);
  json.value("loadStep", c.loadStep);
  json.value("frameSkip", c.frameSkip);
  json.value("stage", c.stage);
  json.value("mapNo", c.mapNo);
  json.value("mapWidth", c.mapWidth);
  json.value("mapHeight", c.mapHeight);
  // The current map's cells, row by row, as its width and height bound them.
  const long long cells = std::clamp<long long>(1LL * c.mapWidth * c.mapHeight, 0, kMapCells);
  // The product is taken in 64 bits and clamped to 0..4000: a 100 by 20 map writes 2000 bytes,
  // while a size of 80 by 60 writes 4000 and not 4800, which would run past the array.
  json.hex("mapCells", c.mapCells.data(), std::size_t(cells));
  json.value("lives", c.lives);
  json.value("score", c.score);
  json.value("tankCount", c.tankCount);
  // progressBits is unsigned, so widening it keeps a set top bit from showing as a negative
  // number.
  json.value("progressBits", static_cast<long long>(c.progressBits));
  json.value("gameFile", c.gameFile);
  json.value("weapon", c.weapon);
  json.value("chargeObj", c.chargeObj);
  json.value("energyRefill", c.energyRefill);
  json.value("weaponRefill", c.weaponRefill);
  json.value("rushRound", c.rushRound);
  json.value("rushBeaten", c.rushBeaten);
  json.intArray("bossBeaten", c.bossBeaten.data(), c.bossBeaten.size());
  json.intArray("weaponEnergy", c.weaponEnergy.data(), c.weaponEnergy.size());
  json.value("motionCount", c.motionCount);
  json.value("objectLimit", c.objectLimit);
  json.value("damageTableBytes", static_cast<long long>(c.damageTable.size()));
  json.value("mapPackBytes", static_cast<long long>(c.mapPack.size()));
  int lines = 0;
  for (const std::string& line : c.textLines)
    if (!line.empty()) lines = int(&line - c.textLines.data()) + 1;
  json.beginArray("textLines");
  for (int k = 0; k < lines; ++k) json.element(c.textLines.data()[k]);
  json.endArray();
  json.intArray("player", c.objects.data()[0].field.data(), kObjectFields);
  writePlayerState(json, c);
  writeObjects(json, c);
  writeScroll(json, c);
  json.intArray("scriptVars", c.scriptVars.data(), kScriptVars);
  json.value("keysHeld", static_cast<long long>(c.keyInput.heldBits));
  json.value("keySuspendFrames", c.keyInput.suspendFrames);
  json.intArray("records", c.records.data(), c.records.size());
  json.hex("saveArea", c.saveArea.data(), c.saveArea.size());
}

}  // namespace

// Hashes members one by one, because hashing the whole record would take in padding, references
// and the pointers inside vectors and strings. Adding, removing or reordering a line changes every
// result, so hashes kept from before no longer match.
unsigned long long hashRecord(const GameRecord& r) {
  Fnv h;
  // This one block also covers the fields that alias script variables, such as lives, stage and
  // scrollX, so they need no lines of their own.
  h.bytes(r.scriptVars.data(), sizeof(std::int32_t) * kScriptVars);
  // Unlike the dump, this takes in every slot, the player's and the free ones too, so values left
  // in a free slot count as a difference.
  for (const ObjectRecord& object : r.objects)
    h.bytes(object.field.data(), sizeof(std::int32_t) * kObjectFields);
  h.value(r.keyLatch);
  h.value(r.frameSkip);
  h.value(r.inFrame);
  h.value(r.initDelay);
  h.value(r.loadStep);
  h.value(r.randState);
  h.value(r.score);
  h.value(r.chargeObj);
  h.value(r.chargeTimer);
  h.bytes(r.weaponEnergy.data(), sizeof(std::int32_t) * kWeaponCount);
  h.value(r.energyRefill);
  h.value(r.weaponRefill);
  h.value(r.animCounter);
  h.value(r.rushRound);
  h.value(r.rushBeaten);
  h.value(r.playerFrame);
  h.value(r.jumpLatch);
  h.value(r.forcedJump);
  h.value(r.playerJumpStep);
  h.value(r.jumpRowPlayer);
  h.value(r.onLadder);
  h.value(r.onJetFlag);
  h.value(r.lossFlag);
  h.value(r.exitDirection);
  h.value(r.wireActive);
  h.value(r.wireState);
  h.value(r.wireSubState);
  h.value(r.autoFireTimer);
  // The literal counts here and below (3, 8 and 12) repeat the declared sizes of these arrays and
  // must change with them.
  h.bytes(r.balloonSlot.data(), sizeof(std::int32_t) * 3);
  h.value(r.balloonCooldown);
  h.value(r.weaponTextPos);
  h.value(r.screenTimer);
  h.value(r.logoFade);
  h.value(r.logoHold);
  h.bytes(r.placementGone.data(), kPlacements);
  h.bytes(r.bossBeaten.data(), sizeof(std::int32_t) * 8);
  // The whole cell array is hashed, including cells beyond the current map's width and height.
  h.bytes(r.mapCells.data(), kMapCells);
  h.bytes(r.records.data(), sizeof(std::int32_t) * 12);
  h.bytes(r.saveArea.data(), kSaveBytes);
  return h.result();
}

void registerRecordViews(MyCanvas* canvas) {
  static bool registered = false;
  // Set before the early return, so a later call still moves the existing hooks to the new canvas,
  // and a null canvas switches them off. The hooks themselves are registered only once.
  current = canvas;
  if (registered) return;
  registered = true;
  app::registerDumpSection(writeDump);
  app::registerStateHash([] { return current != nullptr ? hashRecord(*current) : 0ull; });
  // Alternates two weapons' colours, so every swap changes the picture.
  app::registerPaletteSwap([] {
    static int weapon = 0;
    // Passes 1 on the first swap, then 0, then 1 again. The static keeps this alternation across
    // calls, even when the canvas changes.
    if (current != nullptr) current->VantorRead(weapon ^= 1);
  });
}

}  // namespace world
