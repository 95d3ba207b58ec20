// The moves that define how play feels, replayed through whole frames on a small pack the
// test builds with the content tools. Each replay in tests/world/play/replays/ names the map its
// stage starts on and the fields it watches, then lists frames: the keys pressed or let go
// during the frame (seen by the game from the next frame, as the pad's are) and the fields'
// values after it. A frame not listed runs unwatched.
//
// To write the values of a new or changed replay, run this test with VANTOR_WRITE_REPLAYS=1:
// the listed frames get the values the game produces, which must then be read and checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "formats/damage.h"
#include "formats/map_pack.h"
#include "formats/motion_pack.h"
#include "formats/motion_source.h"
#include "handset/render_manager.h"
#include "platform/engine/png.h"
#include "platform/engine/texture.h"
#include "support/canvas_stage.h"
#include "world/my_canvas.h"
#include "world/play/play_numbers.h"
#include "world/state_codes.h"

namespace {

const std::string kReplayDir = std::string(VANTOR_SOURCE_DIR) + "/tests/world/play/replays/";

// Tiles: '.' empty, '#' solid, 'T' ladder top, 'H' ladder, '^' spikes.
struct FixtureTile {
  char ch;
  std::uint8_t tile;
  std::uint8_t attr;
};
constexpr FixtureTile kFixtureTiles[] = {
    {'.', 0, 0}, {'#', 1, 1}, {'T', 2, 2}, {'H', 3, 3}, {'^', 4, 4},
};

constexpr int kRows = 20;  // map rows 0..3 lie above the screen

struct FixtureMap {
  int number;
  int startX, startY;
  int restartMap;  // exit byte 3: the map a loss restarts on
  bool bossRoom;
  std::vector<std::string> rows;  // screen rows from map row 4 down
};

std::vector<FixtureMap> fixtureMaps() {
  const std::string empty(20, '.');
  const std::string floor(20, '#');
  auto room = [&](std::vector<std::string> middle) {
    std::vector<std::string> rows(10, empty);
    for (std::size_t i = 0; i < middle.size(); ++i) rows[10 - middle.size() + i] = middle[i];
    rows.push_back(floor);
    return rows;
  };
  return {
      // 1: flat ground at y = 160.
      {1, 48, 160, 1, false, room({})},
      // 2: a ledge at y = 64 over a floor at y = 224.
      {2,
       48,
       64,
       2,
       false,
       {empty, empty, empty, empty, "######..............", empty, empty, empty, empty, empty,
        empty, empty, empty, empty, floor}},
      // 3: a ladder at column 5 from the floor up to a platform at y = 64.
      {3,
       66,
       160,
       3,
       false,
       {empty, empty, empty, empty, "#####T##############", ".....H..............",
        ".....H..............", ".....H..............", ".....H..............",
        ".....H..............", floor}},
      // 4: a boss room.
      {4, 48, 160, 4, true, room({})},
      // 5: a pit at columns 8..9.
      {5,
       48,
       160,
       5,
       false,
       {empty, empty, empty, empty, empty, empty, empty, empty, empty, empty,
        "########..##########"}},
      // 6: a low ceiling over columns 6..9, one tile above the floor.
      {6, 48, 160, 6, false, room({"......####..........", empty})},
      // 7: an enemy stands at x = 112.
      {7, 48, 160, 7, false, room({})},
      // 26: the water rooms' number, with a ledge at y = 64.
      {26,
       48,
       64,
       26,
       false,
       {empty, empty, empty, empty, "######..............", empty, empty, empty, empty, empty,
        empty, empty, empty, empty, floor}},
  };
}

formats::MapRecord mapRecord(const FixtureMap& m) {
  formats::MapRecord r;
  r.tilePicture = 6;
  r.width = int(m.rows.front().size());
  r.height = kRows;
  r.cells.assign(std::size_t(r.width * r.height), 0);
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    for (int col = 0; col < r.width; ++col) {
      for (const FixtureTile& t : kFixtureTiles)
        if (t.ch == m.rows[i][std::size_t(col)])
          r.cells[std::size_t((int(i) + 4) * r.width + col)] = t.tile;
    }
  }
  if (m.bossRoom) r.cells[0] = 0xF0;
  r.exits[formats::kExitLeft] = std::uint8_t(m.restartMap + 1);
  r.startX = std::uint16_t(m.startX + 16);
  r.startY = std::uint16_t(m.startY + 32);
  return r;
}

constexpr int kEnemyClass = 10;
constexpr int kBossClass = 81;

const char* const kFixtureMotions = R"(
const GONE_LEFT = 2
const GONE_RIGHT = 3
motion 20
  flags f0=GONE_LEFT,1 f1=GONE_RIGHT,1
  box at=-4,-8 size=8,8
  speed vx=8
fly20:
  move img=3 src=0,0 size=8,8 frames=127
  goto to=:fly20
motion 21
  flags f0=GONE_LEFT,1 f1=GONE_RIGHT,1
  box at=-4,-8 size=8,8
  speed vx=-8
fly21:
  move img=3 src=0,0 size=8,8 frames=127
  goto to=:fly21
motion 22
  flags f0=GONE_LEFT,1 f1=GONE_RIGHT,1
  speed vx=8
fly22:
  move img=3 src=0,0 size=16,16 frames=127
  goto to=:fly22
motion 24
  flags f0=GONE_LEFT,1 f1=GONE_RIGHT,1
  speed vx=8
fly24:
  move img=3 src=0,0 size=24,24 frames=127
  goto to=:fly24
motion 300
  flags class=10
  box at=-8,-16 size=16,16
stand300:
  move img=3 src=0,0 size=16,16 frames=127
  goto to=:stand300
motion 301
  flags class=81
  var v=104 op=set n=1
  box at=-8,-24 size=16,24
stand301:
  move img=3 src=0,0 size=16,24 frames=127
  goto to=:stand301
)";

// Placements: the enemy of map 7 and the boss of map 4, then unused entries so the object
// table is as long as a real pack's.
constexpr int kPlacementEntries = 800;

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void writeFixturePack(const testing_support::TempDir& dir) {
  std::filesystem::create_directories(dir.file("map"));
  std::filesystem::create_directories(dir.file("bin"));
  std::vector<formats::MapRecord> maps(27);
  for (const FixtureMap& m : fixtureMaps()) maps[std::size_t(m.number)] = mapRecord(m);
  for (formats::MapRecord& r : maps) {
    if (r.width != 0) continue;
    r.width = 1;
    r.height = 1;
    r.cells = {0};
  }
  writeFile(dir.file("map/map.pac"), formats::writeMapPack(maps));
  std::vector<std::uint8_t> attrs(256, 0);
  for (const FixtureTile& t : kFixtureTiles) attrs[t.tile] = t.attr;
  writeFile(dir.file("bin/all.mhd"), attrs);
  std::vector<formats::Placement> placements(kPlacementEntries);
  for (formats::Placement& p : placements) p.map = 999;
  placements[1] = {7, 112, 160, 300, 0x80, 1};
  placements[2] = {4, 180, 160, 301, 0x80, 1};
  writeFile(dir.file("bin/haichi.d"), formats::writePlacements(placements));
  std::vector<formats::DamageRow> rows(90);
  for (formats::DamageRow& row : rows) row.fill(0);
  rows[kEnemyClass][0] = 3;  // start energy
  rows[kEnemyClass][1] = 2;  // contact damage
  rows[kBossClass][0] = 28;
  rows[kBossClass][1] = 4;
  writeFile(dir.file("bin/damage.bin"), formats::writeDamageTable(rows));
  formats::MotionPack pack;
  std::vector<std::string> errors;
  ASSERT_TRUE(formats::assembleMotions({{"fixture.vms", kFixtureMotions}}, pack, errors))
      << (errors.empty() ? "" : errors.front());
  writeFile(dir.file("bin/allscript.d"), formats::writeMotionPack(pack));
}

using Field = std::function<int(MyCanvas&)>;

const std::map<std::string, Field>& fields() {
  static const std::map<std::string, Field> table = {
      {"x", [](MyCanvas& c) { return c.objects[0].x(); }},
      {"y", [](MyCanvas& c) { return c.objects[0].y(); }},
      {"energy", [](MyCanvas& c) { return c.objects[0].energy(); }},
      {"hurt", [](MyCanvas& c) { return c.objects[0].hurtTimer(); }},
      {"jump", [](MyCanvas& c) { return c.jumpState; }},
      {"step", [](MyCanvas& c) { return c.playerJumpStep; }},
      {"ladder", [](MyCanvas& c) { return c.onLadder; }},
      {"slide", [](MyCanvas& c) { return c.sliding; }},
      {"frame", [](MyCanvas& c) { return int(c.playerFrame); }},
      {"state", [](MyCanvas& c) { return c.gameState; }},
      {"map", [](MyCanvas& c) { return c.mapNo; }},
      {"weapon", [](MyCanvas& c) { return c.weapon; }},
      {"charge", [](MyCanvas& c) { return c.chargeTimer; }},
      // The newest shot: shots take the first free slot from 100.
      {"shot",
       [](MyCanvas& c) {
         for (int i = 159; i >= 100; --i)
           if (c.objects[i].motion() != 0) return c.objects[i].motion();
         return 0;
       }},
      {"shots", [](MyCanvas& c) { return c.shotCount; }},
      {"intro", [](MyCanvas& c) { return c.introTimer; }},
      {"door", [](MyCanvas& c) { return c.shutterStep; }},
      {"bar", [](MyCanvas& c) { return c.bossEnergy; }},
      {"ready", [](MyCanvas& c) { return c.readyTimer; }},
      {"loss", [](MyCanvas& c) { return c.lossCounter; }},
  };
  return table;
}

struct ReplayLine {
  int frame = 0;
  std::string keys;  // "." or comma-separated +name / -name
  std::vector<int> values;
  std::string text;  // the line as read, for lines that are not frames
  bool isFrame = false;
};

struct Replay {
  int stage = 0;
  int map = 0;
  std::uint32_t progress = 0x4021;
  int chargeMode = 1;
  int autoFire = 1;
  std::vector<std::string> watched;
  std::vector<ReplayLine> lines;
};

bool parseReplay(const std::string& text, Replay& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    ReplayLine l;
    l.text = line;
    std::istringstream words(line.substr(0, line.find('#')));
    std::string first;
    if (!(words >> first)) {
      out.lines.push_back(l);
      continue;
    }
    if (first == "warp") {
      char colon = 0;
      words >> out.stage >> colon >> out.map;
    } else if (first == "progress") {
      words >> std::hex >> out.progress;
    } else if (first == "charge-mode") {
      words >> out.chargeMode;
    } else if (first == "auto-fire") {
      words >> out.autoFire;
    } else if (first == "fields") {
      for (std::string f; words >> f;) {
        if (fields().count(f) == 0) {
          error = std::to_string(number) + ": no field '" + f + "'";
          return false;
        }
        out.watched.push_back(f);
      }
    } else {
      l.isFrame = true;
      l.frame = std::atoi(first.c_str());
      words >> l.keys;
      for (int v; words >> v;) l.values.push_back(v);
      if (l.frame <= 0 || l.keys.empty()) {
        error = std::to_string(number) + ": not FRAME KEYS VALUES...";
        return false;
      }
    }
    if (!words.eof() && words.fail()) {
      error = std::to_string(number) + ": does not parse";
      return false;
    }
    out.lines.push_back(l);
  }
  return true;
}

// The states this test goes through: the loading, and play.
void playDispatch(MyCanvas& c) {
  namespace S = world::state;
  switch (c.gameState) {
    case S::kLoading:
      c.Loop_Init();
      break;
    case S::kPlay:
    case S::kBeamIn:
    case S::kBossEntry:
    case S::kBossBattle:
    case S::kBeamOut:
    case S::kBossDestroyed:
    case S::kStageLeave:
      c.Loop_Game();
      break;
    default:
      break;
  }
}

class PackCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.open();
    MyCanvas::setStateDispatch(&playDispatch);
    writeFixturePack(stage.data);
    canvas = std::make_unique<MyCanvas>();
    c = canvas.get();
    // Load the files as the game does, without the logo before it.
    c->gameState = world::state::kLoading;
    c->subState = 0;
    for (int f = 0; f < 400 && c->gameState == world::state::kLoading; ++f) c->run();
    ASSERT_EQ(c->gameState, world::state::kTitle) << "the fixture pack loads";
  }
  void TearDown() override {
    stage.close(canvas);
    MyCanvas::setStateDispatch(nullptr);
  }

  int keyCode(const std::string& name) {
    if (name == "jump") return c->bindJump;
    if (name == "shot") return c->bindShot;
    if (name == "left") return c->bindLeft;
    if (name == "right") return c->bindRight;
    if (name == "up") return c->bindUp;
    if (name == "down") return c->bindDown;
    if (name == "weapon") return c->keyNum6;
    if (name == "menu") return c->keyMenu;
    if (name == "option") return c->keyBack;
    ADD_FAILURE() << "no key '" << name << "'";
    return 0;
  }

  void applyKeys(const std::string& keys) {
    if (keys == ".") return;
    std::istringstream in(keys);
    for (std::string k; std::getline(in, k, ',');) {
      const bool down = k[0] == '+';
      const int code = keyCode(k.substr(1));
      if (down) {
        c->keyInput._keyPressed(code);
      } else {
        c->keyInput._keyReleased(code);
      }
    }
  }

  testing_support::CanvasStage stage;
  std::unique_ptr<MyCanvas> canvas;
  MyCanvas* c = nullptr;
};

class PlayReplay : public PackCanvas, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayReplay, MatchesFrameForFrame) {
  const std::string path = kReplayDir + GetParam() + ".txt";
  std::ifstream file(path);
  ASSERT_TRUE(file.good()) << path;
  std::stringstream text;
  text << file.rdbuf();
  Replay replay;
  std::string error;
  ASSERT_TRUE(parseReplay(text.str(), replay, error)) << path << ":" << error;

  c->volumeLevel = 0;
  c->progressBits = replay.progress;
  c->chargeMode = replay.chargeMode;
  c->autoFire = replay.autoFire;
  ASSERT_TRUE(c->StartStageAt(replay.stage, replay.map));

  const bool write = std::getenv("VANTOR_WRITE_REPLAYS") != nullptr;
  std::string written;
  int frame = 0;
  for (ReplayLine& l : replay.lines) {
    if (!l.isFrame) {
      written += l.text + "\n";
      continue;
    }
    ASSERT_GT(l.frame, frame) << path << ": frames must rise";
    while (frame + 1 < l.frame) {
      c->run();
      ++frame;
    }
    applyKeys(l.keys);
    c->run();
    ++frame;
    std::vector<int> got;
    for (const std::string& f : replay.watched) got.push_back(fields().at(f)(*c));
    std::string row = std::to_string(l.frame) + " " + l.keys;
    for (int v : got) row += " " + std::to_string(v);
    written += row + "\n";
    if (!write) {
      ASSERT_EQ(got, l.values) << path << ": frame " << l.frame << " (" << l.text << ")";
    }
  }
  if (write) std::ofstream(path) << written;
}

INSTANTIATE_TEST_SUITE_P(Moves, PlayReplay,
                         ::testing::Values("jump", "jump_release", "walk_off_edge",
                                           "walk_off_edge_water", "ladder", "slide", "knock_back",
                                           "charge_hold", "charge_while_up", "weapon_switch",
                                           "boss_room", "loss"),
                         [](const auto& row) { return std::string(row.param); });

class PlayPanel : public PackCanvas {};

// The panel as the player sees it: both bars in the boss room, and nothing once hidden.
TEST_F(PlayPanel, ShowsBothBarsInTheBossRoomAndBlackWhenHidden) {
  c->volumeLevel = 0;
  ASSERT_TRUE(c->StartStageAt(0, 4));
  for (int f = 0; f < 62; ++f) c->run();
  ASSERT_EQ(c->gameState, world::state::kBossBattle);
  engine::Bitmap screen;
  ASSERT_TRUE(kelp_lib::Lib_Render_Manager::getInstance()->readScreen(screen));
  auto rgb = [&](int x, int y) { return screen.pixel(x, y) >> 8; };
  EXPECT_EQ(rgb(18, 216), 0xFFE7A5u) << "the energy bar";
  EXPECT_EQ(rgb(18, 218), 0xFFFFFFu) << "its light line";
  EXPECT_EQ(rgb(19, 216), 0x000000u) << "the gap between units";
  EXPECT_EQ(rgb(18 + 54, 216), 0xFFE7A5u) << "28 units";
  EXPECT_EQ(rgb(136, 214), 0xFFFFFFu) << "the boss bar's frame";
  EXPECT_EQ(rgb(138, 216), 0xFFFF00u) << "stage 0's boss colour";
  EXPECT_EQ(rgb(138 + 54, 216), 0xFFFF00u) << "the 28th tick";
  EXPECT_EQ(rgb(139, 216), 0x000000u);
  c->hudHidden = 1;
  c->run();
  ASSERT_TRUE(kelp_lib::Lib_Render_Manager::getInstance()->readScreen(screen));
  for (int x : {18, 72, 138, 192}) {
    EXPECT_EQ(rgb(x, 216), 0x000000u) << "x " << x;
  }
  EXPECT_EQ(rgb(10, 190), 0x000000u) << "the whole panel area";
}

// Each start of a stage does its own screen's share: the continue screen and the boss
// introduction have reset the keys and refilled the weapons on their way in, so their
// starts leave both as they are.
TEST_F(PlayPanel, EachStageStartDoesItsOwnScreensShare) {
  using world::play::StageStart;
  struct Row {
    const char* name;
    StageStart from;
    bool fresh;  // keys frozen and weapons refilled by the start itself
  };
  const Row rows[] = {{"warp", StageStart::Warp, true},
                      {"fortress map", StageStart::FortressMap, true},
                      {"boss introduction", StageStart::BossIntro, false},
                      {"continue", StageStart::Continue, false}};
  c->volumeLevel = 0;
  for (const Row& r : rows) {
    c->keyInput.reset(0);
    c->weaponEnergy[5] = 40;
    ASSERT_TRUE(c->StartStageAt(0, 4, r.from)) << r.name;
    EXPECT_EQ(c->gameState, world::state::kBeamIn) << r.name;
    EXPECT_EQ(c->keyInput.suspendFrames, r.fresh ? 3 : 0) << r.name;
    EXPECT_EQ(c->weaponEnergy[5], r.fresh ? 112 : 40) << r.name;
  }
}

// The beam-out leaves the room running: the objects go on, the panel stays, and the beam
// is drawn over everything, the panel too.
TEST_F(PlayPanel, TheBeamOutRunsTheObjectsAndDrawsTheBeamOverThePanel) {
  // The player's picture holds only the beam, in a colour the panel never has.
  constexpr std::uint32_t kBeamColour = 0x0073EF;
  engine::Bitmap picture{128, 256, std::vector<std::uint8_t>(128 * 256 * 4, 0)};
  for (int y = 224; y < 256; ++y) {
    for (int x = 96; x < 104; ++x) {
      std::uint8_t* p = &picture.rgba[std::size_t(y * 128 + x) * 4];
      p[0] = 0x00;
      p[1] = 0x73;
      p[2] = 0xEF;
      p[3] = 0xFF;
    }
  }
  std::filesystem::create_directories(stage.data.file("png"));
  ASSERT_TRUE(engine::writePNG(stage.data.file("png/2.png"), picture));
  c->images[2] = vantor::Image();
  c->readGrp(2);
  c->volumeLevel = 0;
  ASSERT_TRUE(c->StartStageAt(0, 4));
  for (int f = 0; f < 62; ++f) c->run();
  ASSERT_EQ(c->gameState, world::state::kBossBattle);
  world::ObjectRecord& waiting = c->objects[50];
  waiting.motion() = c->objects[1].motion();
  waiting.sleep() = 5;
  c->gameState = world::state::kBeamOut;
  c->stateTimer = 0;
  world::ObjectRecord& player = c->objects[0];
  player.y() = 230;              // the beam's first frame covers y 206..237
  player.x() = c->scrollX + 26;  // and x 18..25, over the energy bar
  c->run();
  EXPECT_EQ(waiting.sleep(), 4) << "the object pass ran";
  engine::Bitmap screen;
  ASSERT_TRUE(kelp_lib::Lib_Render_Manager::getInstance()->readScreen(screen));
  auto rgb = [&](int x, int y) { return screen.pixel(x, y) >> 8; };
  EXPECT_EQ(rgb(40, 216), 0xFFE7A5u) << "the energy bar beside the beam";
  EXPECT_EQ(rgb(136, 214), 0xFFFFFFu) << "the boss bar's frame";
  EXPECT_EQ(rgb(18, 216), kBeamColour) << "the beam over the bar";
  EXPECT_EQ(rgb(25, 229), kBeamColour) << "and over the weapon bar's frame";
}

}  // namespace
