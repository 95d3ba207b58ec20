/*
 * Checks what the app harness reports about a canvas: the JSON dump put together from its
 * sections, and the hash of the state. The tests write straight into the canvas and run no frame,
 * so the reported values are those just written or left by start-up. Neither the dump nor the hash
 * is handed the canvas, so makeCanvas() comes first in each test.
 */
#include <functional>

#include "app/harness_hooks.h"
#include "screens/canvas_fixture.h"

namespace screens_test {
namespace {

// The sections all write into the one object opened and closed here, in the order dumpSections()
// yields them.
std::string dump() {
  app::JsonWriter json;
  json.beginObject();
  for (const auto& section : app::dumpSections()) section(json);
  json.endObject();
  return json.text();
}

TEST_F(CanvasTest, TheDumpShowsTheRecord) {
  makeCanvas();
  canvas->textLines[3] = "GAME START";
  canvas->objects[7].motion() = 812;
  const std::string text = dump();
  for (const char* part : {"\"gameState\":500", "\"textLines\":[\"\",\"\",\"\",\"GAME START\"]",
                           "\"slot\":7", "\"saveArea\":\"00004021"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text.substr(0, 300);
}

TEST_F(CanvasTest, TheDumpNamesEachLiveObjectsFieldsAndTheScroll) {
  makeCanvas();
  world::ObjectRecord& o = canvas->objects[12];
  o.motion() = 640;
  o.step() = 2;
  o.x() = -30;
  o.y() = 96;
  o.vx() = -3;
  o.vy() = 4;
  o.energy() = 5;
  // The two bits add up to the 32784 expected below, 0x8000 + 0x10.
  o.flags() = world::kFlagMapCollision | world::kFlagMirrorX;
  o.hurtTimer() = 7;
  o.sleep() = 8;
  o.damageClass() = 9;
  o.boxX() = -8;
  o.boxY() = -16;
  o.boxW() = 16;
  o.boxH() = 14;
  canvas->objects[13].x() = 55;  // a free slot is not listed
  canvas->scrollX = 64;
  canvas->scrollLock = 2;
  canvas->stage = 3;
  canvas->animPhase = 3;
  const std::string text = dump();
  // The expected text stops after the first raw field, which repeats the motion 640.
  const std::string object =
      "{\"slot\":12,\"motion\":640,\"step\":2,\"x\":-30,\"y\":96,\"vx\":-3,\"vy\":4,"
      "\"energy\":5,\"flags\":32784,\"hurtTimer\":7,\"sleep\":8,\"damageClass\":9,"
      "\"box\":[-8,-16,16,14],\"fields\":[640,";
  EXPECT_NE(text.find(object), std::string::npos) << text;
  EXPECT_EQ(text.find("\"slot\":13"), std::string::npos);
  EXPECT_NE(text.find("\"scroll\":{\"scrollX\":64,\"scrollDelta\":0,\"scrollLock\":2}"),
            std::string::npos);
  EXPECT_NE(text.find("\"animation\":{\"animPhase\":3,\"layer\":9}"), std::string::npos);
}

TEST_F(CanvasTest, TheHashFollowsTheRecord) {
  makeCanvas();
  unsigned long long first = 0;
  ASSERT_TRUE(app::stateHash(first));
  unsigned long long again = 0;
  ASSERT_TRUE(app::stateHash(again));
  EXPECT_EQ(first, again);
  struct Change {
    const char* what;
    std::function<void(MyCanvas&)> apply;
  };
  // The array indexes lie far into their tables; saveArea[149] is the last of the save's 150
  // bytes, so a hash that stops short of it fails.
  const Change changes[] = {
      {"script variable", [](MyCanvas& c) { c.scriptVars[499] = 1; }},
      {"object field", [](MyCanvas& c) { c.objects[899].field[47] = 1; }},
      {"save byte", [](MyCanvas& c) { c.saveArea[149] = 1; }},
      {"random state", [](MyCanvas& c) { c.randState += 1; }},
      {"charge link", [](MyCanvas& c) { c.chargeObj = 140; }},
  };
  // The changes pile up on one canvas, so each hash is compared with the one before it and not
  // with the very first.
  for (const Change& change : changes) {
    change.apply(*canvas);
    unsigned long long changed = 0;
    ASSERT_TRUE(app::stateHash(changed));
    EXPECT_NE(changed, first) << change.what;
    first = changed;
  }
}

}  // namespace
}  // namespace screens_test
