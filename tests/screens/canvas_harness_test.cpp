#include <functional>

#include "app/harness_hooks.h"
#include "screens/canvas_fixture.h"

namespace screens_test {
namespace {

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
  const Change changes[] = {
      {"script variable", [](MyCanvas& c) { c.scriptVars[499] = 1; }},
      {"object field", [](MyCanvas& c) { c.objects[899].field[47] = 1; }},
      {"save byte", [](MyCanvas& c) { c.saveArea[149] = 1; }},
      {"random state", [](MyCanvas& c) { c.randState += 1; }},
  };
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
