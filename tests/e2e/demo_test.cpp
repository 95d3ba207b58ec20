// The attract demo from boot with the built pack: its objects live and move on each of its
// four maps, its figures are drawn over the map, and the title menu follows its end.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/engine/files.h"
#include "platform/engine/png.h"
#include "support/dump_fields.h"
#include "support/picture_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

constexpr int kDemoLead = 3021;

struct DumpedObject {
  int slot, motion, x, y;
};

std::vector<DumpedObject> liveObjects(const std::string& json) {
  std::vector<DumpedObject> objects;
  const std::regex pattern(
      "\\{\"slot\":([0-9]+),\"motion\":(-?[0-9]+),\"step\":-?[0-9]+,\"x\":(-?[0-9]+),"
      "\"y\":(-?[0-9]+)");
  for (std::sregex_iterator it(json.begin(), json.end(), pattern), end; it != end; ++it) {
    const std::smatch& m = *it;
    objects.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])});
  }
  return objects;
}

// The first object the lead sent out.
const DumpedObject* follower(const std::vector<DumpedObject>& objects) {
  for (const DumpedObject& o : objects)
    if (o.motion != kDemoLead) return &o;
  return nullptr;
}

TEST(AttractDemo, RunsOverItsFourMapsAndEndsInTheTitleMenu) {
  TempDir t;
  // Frames of the demo on each map (it starts about 70 frames after boot and changes map
  // every 120), one just after the first, and one after its end.
  const int frames[] = {130, 135, 250, 370, 490, 620};
  std::vector<std::string> args = {testing_support::gamePath(),
                                   "--headless",
                                   "--frames",
                                   "620",
                                   "--seed",
                                   "1",
                                   "--save-dir",
                                   t.file("save")};
  for (int f : frames) {
    args.push_back("--dump-state");
    args.push_back(t.file("state" + std::to_string(f) + ".json") + "@" + std::to_string(f));
  }
  for (const char* f : {"130", "131"}) {
    args.push_back("--screen-shot");
    args.push_back(t.file(std::string("shot") + f + ".png") + "@" + f);
  }
  auto r = runProgram(args);
  ASSERT_EQ(r.status, 0) << r.err;

  auto state = [&](int f) { return readText(t.file("state" + std::to_string(f) + ".json")); };
  struct OnMap {
    int frame, map;
  };
  for (const OnMap& at : {OnMap{130, 191}, OnMap{250, 192}, OnMap{370, 193}, OnMap{490, 194}}) {
    const std::string s = state(at.frame);
    EXPECT_EQ(testing_support::dumpInt(s, "gameState"), 5) << at.frame;
    EXPECT_EQ(testing_support::dumpInt(s, "subState"), 501)
        << "the demo runs at frame " << at.frame;
    EXPECT_EQ(testing_support::dumpInt(s, "mapNo"), at.map) << at.frame;
    const std::vector<DumpedObject> objects = liveObjects(s);
    ASSERT_FALSE(objects.empty()) << at.frame;
    EXPECT_EQ(objects[0].motion, kDemoLead) << at.frame;
    EXPECT_NE(follower(objects), nullptr) << "a runner on map " << at.map;
  }
  const std::vector<DumpedObject> early = liveObjects(state(130));
  const std::vector<DumpedObject> later = liveObjects(state(135));
  const DumpedObject* before = follower(early);
  const DumpedObject* after = follower(later);
  ASSERT_NE(before, nullptr);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(before->slot, after->slot);
  EXPECT_NE(before->x, after->x) << "the runner moves";

  const std::string end = state(620);
  EXPECT_EQ(testing_support::dumpInt(end, "gameState"), 5);
  EXPECT_EQ(testing_support::dumpInt(end, "subState"), 10) << "the title's top menu after the demo";

  // One frame apart the map stands still, so what changes on the screen is the runner: a
  // figure's worth of pixels, all near where it is drawn.
  const engine::Bitmap a = testing_support::readPicture(t.file("shot130.png"));
  const engine::Bitmap b = testing_support::readPicture(t.file("shot131.png"));
  ASSERT_EQ(a.width, 240);
  ASSERT_EQ(b.width, 240);
  int changed = 0;
  int strays = 0;
  const int screenX = before->x - 24;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      ++changed;
      if (x < screenX - 8 || x > screenX + 48 || y < before->y - 48 || y > before->y + 8) ++strays;
    }
  }
  EXPECT_GT(changed, 20) << "the runner is drawn";
  EXPECT_EQ(strays, 0) << "nothing else on the screen changes";
}

}  // namespace
