#include "world/reload/reload_files.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "handset/png_image.h"
#include "sound/lib_sound_ck_manager.h"
#include "world/my_canvas.h"
#include "world/record/data_files.h"
#include "world/reload/map_rebuild.h"
#include "world/state_codes.h"

namespace world {

namespace {

constexpr int kPlayerSlot = 2;

// What a set of changed files asks of the game.
struct Changes {
  bool mapPack = false;
  bool attributes = false;
  bool placements = false;
  std::vector<std::string> taken;
  std::vector<std::string> later;
};

void add(std::vector<std::string>& list, const std::string& what) {
  for (const std::string& w : list)
    if (w == what) return;
  list.push_back(what);
}

// Whether map m of the pack is a whole record: a pack without the map the player is on
// would leave it in the outside cells, which read as a boss's room.
bool holdsMap(const Bytes& pack, int m) {
  if (m < 0) return false;
  std::size_t at = 0;
  for (int k = 0;; ++k) {
    if (pack.size() - at < 9) return false;
    const std::size_t length = std::size_t(pack[at]) << 24 | std::size_t(pack[at + 1]) << 16 |
                               std::size_t(pack[at + 2]) << 8 | pack[at + 3];
    if (length > pack.size() - at - 4) return false;
    if (k == m) {
      const std::size_t cells = std::size_t(pack[at + 7]) * pack[at + 8];
      return cells <= std::size_t(kMapCells) && 5 + cells + 10 <= length;
    }
    at += 4 + length;
  }
}

// "png/12.png" gives 12; -1 for any other name.
int pictureNumber(const std::string& name) {
  constexpr std::string_view kPrefix = "png/";
  constexpr std::string_view kSuffix = ".png";
  if (name.size() <= kPrefix.size() + kSuffix.size() || name.rfind(kPrefix, 0) != 0 ||
      name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
    return -1;
  }
  const char* first = name.data() + kPrefix.size();
  const char* last = name.data() + name.size() - kSuffix.size();
  int n = -1;
  const auto [end, ec] = std::from_chars(first, last, n);
  return ec == std::errc() && end == last && n >= 0 && n <= 0xFFFF ? n : -1;
}

// Every slot that shows picture n takes it anew, with the file's own palette; the player's
// colours are those of the weapon in hand.
bool takePicture(MyCanvas& c, int n) {
  bool shown = false;
  for (int slot = 0; slot < kImageSlots; ++slot) {
    const vantor::Image& image = c.images.data()[slot];
    const auto* png = dynamic_cast<const vantor::PNGImage*>(image.impl());
    if (png == nullptr || png->imageId != n) continue;
    if (MyCanvas::loadDataFile("png/" + std::to_string(n) + ".png").empty()) return false;
    c.readGrp(slot, n);
    if (slot == kPlayerSlot) c.VantorRead(c.weapon);
    shown = true;
  }
  return shown;
}

bool takeEffectBank() {
  audio::Bank* fresh = audio::Bank::newBank("sound/se.ckb");
  if (fresh == nullptr) return false;
  kelp_lib::Lib_SoundCkManager& manager = kelp_lib::Lib_SoundCkManager::getInstance();
  manager.stopSeAll();
  if (manager.effectBank != nullptr) manager.effectBank->destroy();
  manager.effectBank = fresh;
  return true;
}

bool takeText(MyCanvas& c) {
  const Bytes file = MyCanvas::loadDataFile("txt/t.txt");
  if (file.empty()) return false;
  for (std::string& line : c.textLines) line.clear();
  readTextLines(c, file);
  return true;
}

void takeOne(MyCanvas& c, const std::string& name, Changes& out) {
  if (name == "map/map.pac") {
    Bytes pack = MyCanvas::loadDataFile(name);
    if (pack.empty()) return;
    if (!holdsMap(pack, c.mapNo)) {
      add(out.later,
          name + " (it holds no map " + std::to_string(c.mapNo) + "; the last good pack stays)");
      return;
    }
    c.mapPack = std::move(pack);
    out.mapPack = true;
  } else if (name == "bin/all.mhd") {
    // Load_Map keeps the file it read first; the rebuild must read the new one.
    c.tileAttributeFileRead = false;
    out.attributes = true;
  } else if (name == "bin/haichi.d") {
    out.placements = true;
  } else if (name == "bin/allscript.d") {
    if (readMotionPack(c, MyCanvas::loadDataFile(name))) add(out.taken, "motions");
  } else if (name == "bin/damage.bin") {
    if (readDamageTable(c, MyCanvas::loadDataFile(name))) add(out.taken, "damage table");
  } else if (name == "txt/t.txt") {
    if (takeText(c)) add(out.taken, "text lines");
  } else if (name == "sound/se.ckb") {
    if (takeEffectBank()) add(out.taken, "effects");
  } else if (const int n = pictureNumber(name); n >= 0) {
    if (takePicture(c, n)) add(out.taken, "picture " + std::to_string(n));
  } else if (name.rfind("sound/", 0) == 0) {
    add(out.later, name + " (from its next start)");
  } else {
    add(out.later, name + " (at the next start of the game)");
  }
}

bool inPlay(const MyCanvas& c) {
  return c.gameState == state::kPlay || c.gameState == state::kBeamIn;
}

// The placements anew, the live objects following them; `fresh` gets the current map's
// placements that are new. False when the file is empty or gone.
bool takePlacements(MyCanvas& c, std::vector<int>& fresh) {
  std::vector<Placement> before(c.placements.data(),
                                c.placements.data() + std::clamp(c.objectLimit, 0, kPlacements));
  std::vector<std::uint8_t> goneBefore(c.placementGone.data(),
                                       c.placementGone.data() + kPlacements);
  if (!readPlacements(c, MyCanvas::loadDataFile("bin/haichi.d"))) return false;
  fresh = remapPlacements(c, before, goneBefore);
  return true;
}

// The current map from the new data, around the player.
std::string rebuildMap(MyCanvas& c, const std::vector<int>& fresh) {
  c.Load_Map(c.mapNo);
  const bool moved = settlePlayerAndScroll(c);
  for (int i : fresh) spawnIfDue(c, i);
  c.MakeMap();
  return "map " + std::to_string(c.mapNo) + (moved ? " (the player is back at its start)" : "");
}

std::string joined(const std::vector<std::string>& items) {
  std::string line;
  for (const std::string& item : items) line += (line.empty() ? "" : ", ") + item;
  return line;
}

}  // namespace

std::string takeFiles(MyCanvas& c, const std::vector<std::string>& files) {
  Changes changes;
  for (const std::string& name : files) takeOne(c, name, changes);
  std::vector<int> fresh;
  if (changes.placements) {
    changes.placements = takePlacements(c, fresh);
    if (changes.placements) add(changes.taken, "placements");
  }
  if (inPlay(c) && (changes.mapPack || changes.attributes || changes.placements)) {
    add(changes.taken, rebuildMap(c, fresh));
  } else if (changes.mapPack || changes.attributes) {
    add(changes.taken, "maps (shown from the next map)");
  }
  std::string line;
  if (!changes.taken.empty()) line = "reloaded " + joined(changes.taken);
  if (!changes.later.empty()) {
    line += std::string(line.empty() ? "" : "; ") + "kept for later: " + joined(changes.later);
  }
  return line;
}

}  // namespace world
