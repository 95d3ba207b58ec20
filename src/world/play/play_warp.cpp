// Going straight into a stage from the command line: the request is kept until the game
// has loaded its files, then the stage starts the way the stage select starts it. A
// recording keeps the request, so its replay starts in the same stage.
#include "world/play/play_warp.h"

#include <charconv>
#include <string>

#include "app/harness_hooks.h"
#include "sound/canvas_sound.h"
#include "world/my_canvas.h"
#include "world/play/play_numbers.h"
#include "world/state_codes.h"
#include "world/weapon/weapon_shots.h"

namespace {

constexpr int kLastStage = 16;
constexpr int kPadInPlay = 2;
constexpr int kStagePictures = 6;
constexpr int kFirstStageWithPicture = 8;

struct WarpRequest {
  bool pending = false;
  bool requested = false;
  int stage = 0;
  int map = -1;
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

std::string warpSetting() {
  const WarpRequest& r = request();
  if (!r.requested) return "none";
  return std::to_string(r.stage) + (r.map >= 0 ? ":" + std::to_string(r.map) : "");
}

// A whole decimal number, or false.
bool wholeNumber(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && at == end && !text.empty();
}

bool applyWarpSetting(const std::string& value, std::string& error) {
  if (value == "none") return true;
  const std::size_t colon = value.find(':');
  int stage = 0;
  int map = -1;
  const bool parsed =
      wholeNumber(value.substr(0, colon), stage) &&
      (colon == std::string::npos || (wholeNumber(value.substr(colon + 1), map) && map >= 0));
  if (!parsed) {
    error = "'" + value + "' is not STAGE or STAGE:MAP";
    return false;
  }
  return requestWarp(stage, map, error);
}

}  // namespace

namespace world {

void installWarp() {
  app::registerWarp(&requestWarp);
  app::registerRecordedSetting({"warp", &warpSetting, &applyWarpSetting});
}

void applyPendingWarp(MyCanvas& c) {
  WarpRequest& r = request();
  // The files are all read once loading hands over to the title.
  if (!r.pending || c.gameState != state::kTitle) return;
  r.pending = false;
  c.StartStageAt(r.stage, r.map);
}

}  // namespace world

bool MyCanvas::StartStageAt(int startStage, int map) {
  const int first = map >= 0 ? map : world::play::firstMap(startStage);
  if (first < 0) return false;
  keyInput.reset(3);
  canvas_sound::mAllStop(soundPlayer, volumeLevel);
  stage = startStage;
  for (int w = 1; w < world::kWeaponCount - 1; ++w) weaponEnergy[w] = world::kWeaponFullEnergy;
  readGrp(world::play::kBossPictures + stage);
  if (stage >= kFirstStageWithPicture) readGrp(kStagePictures + stage);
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
  readGrp(kStagePictures, mapHeader[1]);
  objects.data()[0].x() = startX & 0xFF;
  frameSkip = 0;
  return true;
}
