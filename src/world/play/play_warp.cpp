// Going straight into a stage from the command line: the request is kept until the game
// has loaded its files, then the stage starts the way the stage select starts it. A
// recording keeps the request, so its replay starts in the same stage.
#include "world/play/play_warp.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "app/harness_hooks.h"
#include "sound/canvas_sound.h"
#include "world/map/map_view.h"
#include "world/my_canvas.h"
#include "world/play/play_numbers.h"
#include "world/record/save_layout.h"
#include "world/state_codes.h"
#include "world/weapon/weapon_shots.h"

namespace {

constexpr int kLastStage = 16;
constexpr int kPadInPlay = 2;
constexpr int kStagePictures = 6;
constexpr int kFirstStageWithPicture = 8;
// The largest world coordinate a place may name (a map is at most 255 tiles wide).
constexpr int kLastPlace = 4095;

struct WarpRequest {
  bool pending = false;
  bool requested = false;
  int stage = 0;
  int map = -1;
  // --at: where on the map the beam brings the player down, and whether the camera is still
  // to be put there (once the map's entry has drawn it from the left end).
  bool at = false;
  int atX = 0;
  int atY = 0;
  bool placePending = false;
};

WarpRequest& request() {
  static WarpRequest r;
  return r;
}

bool requestWarp(int stage, int map, std::string& error) {
  if (stage < 0 || stage > kLastStage) {
    error = "stage " + std::to_string(stage) + " is not a stage (0 to " +
            std::to_string(kLastStage) + ")";
    return false;
  }
  if (map >= world::kMapCount) {
    error = "map " + std::to_string(map) + " is not a map (0 to " +
            std::to_string(world::kMapCount - 1) + ")";
    return false;
  }
  if (map < 0 && world::play::firstMap(stage) < 0) {
    error = "stage " + std::to_string(stage) + " has no first map; give one as " +
            std::to_string(stage) + ":MAP";
    return false;
  }
  request() = {true, true, stage, map};
  return true;
}

bool requestPlace(int x, int y, std::string& error) {
  WarpRequest& r = request();
  if (!r.requested || r.map < 0) {
    error = "a place needs a stage and its map (STAGE:MAP)";
    return false;
  }
  if (x < 0 || x > kLastPlace || y < 0 || y > kLastPlace) {
    error =
        "a place runs from 0,0 to " + std::to_string(kLastPlace) + "," + std::to_string(kLastPlace);
    return false;
  }
  r.at = true;
  r.atX = x;
  r.atY = y;
  return true;
}

std::string warpSetting() {
  const WarpRequest& r = request();
  if (!r.requested) return "none";
  return std::to_string(r.stage) + (r.map >= 0 ? ":" + std::to_string(r.map) : "") +
         (r.at ? "@" + std::to_string(r.atX) + "," + std::to_string(r.atY) : "");
}

// A whole decimal number, or false.
bool wholeNumber(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && at == end && !text.empty();
}

bool applyWarpSetting(const std::string& setting, std::string& error) {
  if (setting == "none") return true;
  const std::size_t atSign = setting.find('@');
  const std::string value = setting.substr(0, atSign);
  const std::size_t colon = value.find(':');
  int stage = 0;
  int map = -1;
  const bool parsed =
      wholeNumber(value.substr(0, colon), stage) &&
      (colon == std::string::npos || (wholeNumber(value.substr(colon + 1), map) && map >= 0));
  if (!parsed) {
    error = "'" + setting + "' is not STAGE, STAGE:MAP or STAGE:MAP@X,Y";
    return false;
  }
  if (!requestWarp(stage, map, error)) return false;
  if (atSign == std::string::npos) return true;
  const std::string place = setting.substr(atSign + 1);
  const std::size_t comma = place.find(',');
  int x = 0;
  int y = 0;
  if (comma == std::string::npos || !wholeNumber(place.substr(0, comma), x) ||
      !wholeNumber(place.substr(comma + 1), y)) {
    error = "'" + setting + "' is not STAGE:MAP@X,Y";
    return false;
  }
  return requestPlace(x, y, error);
}

// The beam comes down at the place's x and lands at its y, where the map holds it.
void aimBeam(MyCanvas& c, WarpRequest& r) {
  const int right = (c.mapWidth - 2) * world::tile::kSize;
  const int bottom = (c.mapHeight - world::tile::kTopRow) * world::tile::kSize;
  if (r.atX > right || r.atY > bottom) {
    std::fprintf(stderr,
                 "vantor: the place %d,%d lies outside map %d (0,0 to %d,%d); the player starts "
                 "at the map's start\n",
                 r.atX, r.atY, int(c.mapNo), right, bottom);
    return;
  }
  c.objects.data()[0].x() = r.atX;
  c.startY = r.atY;
  r.placePending = true;
}

// Once the map's entry has drawn the map from its left end: the camera over the place, and
// the placements in view there.
void placeCamera(MyCanvas& c) {
  const int x = c.objects.data()[0].x();
  c.scrollX = std::clamp(x - world::kCameraLead, 0, world::maxScrollX(c)) & ~1;
  c.MakeMap();
  c.Load_Game();
}

}  // namespace

namespace world {

bool requestWarpPlace(int x, int y, std::string& error) { return requestPlace(x, y, error); }

void installWarp() {
  app::registerWarp(&requestWarp);
  app::registerRecordedSetting({"warp", &warpSetting, &applyWarpSetting});
}

void applyPendingWarp(MyCanvas& c) {
  WarpRequest& r = request();
  if (r.placePending && c.gameState == state::kBeamIn && c.subState == 1) {
    r.placePending = false;
    placeCamera(c);
    return;
  }
  // The files are all read once loading hands over to the title.
  if (!r.pending || c.gameState != state::kTitle) return;
  r.pending = false;
  // A warp plays game file A from its saved progress, as that file's stage select would:
  // a stage cleared only adds its bit to what the save holds.
  const auto progress = std::uint32_t(c.get(save::kProgressA));
  std::string why;
  if (!play::stageOpen(r.stage, progress, why)) {
    std::fprintf(stderr, "vantor: cannot warp: %s in game file A; the game stays at the title\n",
                 why.c_str());
    return;
  }
  c.gameFile = 0;
  c.progressBits = progress;
  c.tankCount = c.get(save::kTanksA);
  c.score = 0;
  if (c.StartStageAt(r.stage, r.map) && r.at) aimBeam(c, r);
}

}  // namespace world

bool MyCanvas::StartStageAt(int startStage, int map, world::play::StageStart from) {
  using world::play::StageStart;
  const int first = map >= 0 ? map : world::play::firstMap(startStage);
  if (first < 0) return false;
  // Each start does what its own screen's rules do: the continue screen and the boss
  // introduction have reset the keys and refilled the weapons on their way in, the boss
  // introduction has its boss picture up, and only the fortress map leaves the tile picture
  // to the stage's own slot.
  const bool fresh = from == StageStart::Warp || from == StageStart::FortressMap;
  if (fresh) keyInput.reset(3);
  if (from != StageStart::Continue) canvas_sound::mAllStop(soundPlayer, volumeLevel);
  stage = startStage;
  if (fresh) {
    for (int w = 1; w < world::kWeaponCount - 1; ++w) weaponEnergy[w] = world::kWeaponFullEnergy;
  }
  if (from != StageStart::BossIntro) readGrp(world::play::kBossPictures + stage);
  if (from != StageStart::BossIntro && stage >= kFirstStageWithPicture) {
    readGrp(kStagePictures + stage);
  }
  FlagInit();
  subState = 0;
  virtualPad.set(kPadInPlay);
  virtualPad.back_disp(false, 0);
  setFpsMode(true);
  prevState = world::state::kStageSelect;
  gameState = world::state::kBeamIn;
  keyLatch = 1;
  VantorRead(0);
  mapNo = first;
  Load_Game();
  Load_Map(mapNo);
  if (from != StageStart::FortressMap) readGrp(kStagePictures, mapHeader[1]);
  objects.data()[0].x() = startX & 0xFF;
  frameSkip = 0;
  return true;
}
