// A motion pack written to reach past every table: wild field, variable, selector, slot,
// image, jump-row and motion numbers, and values that grow without end. It must run with
// nothing read or written outside the record (the sanitizer build checks that).
#include <gtest/gtest.h>

#include "world/checked.h"
#include "world/script/script_fixture.h"

namespace {

using world_test::ScriptTest;

constexpr const char* kWildPack = R"(
motion 300
  var v=200 op=set n=32767
grow:
  var v=200 op=addvar n=200
  var v=65535 op=addvar n=-32768 if=ge cmp=-8388608 cmpvar goto=300:60000
  setfield obj=0 field=4 fromvar value=200
  setfield obj=0 field=7 fromvar value=200
  setfield obj=0 field=15 value=65535
  setfield obj=255 field=65535 value=65535
  getfield obj=-128 var=65535 field=65535
  setfield obj=0 field=44 value=60000
  flags f0=17,1 f1=31,1 class=254
  colour entry=254 rgb=1,2,3 entry2=1 rgb2=4,5,6
  speed vx=32767 vy=-32768 add collide gravity row=-100
  box at=-32768,32767 size=65535,65535
  spawn motion=3058:65535 at=-32768,32767 from=255 search=from child
  target var=65535
  aim var=255 d0=127 d15=-128
  cmpfield field=255 less=3000
  key key=star obj=127 goto=65535:65535
  random max=65535 min=0 goto=300:1
  move frames=-128 img=255 size=65535,65535
motion 301
  setfield obj=0 field=0 value=65535
  move frames=1
motion 302
  speed vx=-32768 vy=32767 add collide row=41
  box size=65535,16
  react 24=3057 25=3057 26=3057 27=3057 28=3057 29=3057 30=3057 31=3057
  setfield obj=0 field=39 value=65535
  move frames=1
  repeat
)";

TEST_F(ScriptTest, AWildPackRunsInsideTheRecord) {
  ASSERT_NO_FATAL_FAILURE(motions(kWildPack));
  drawMap({"######################", "#....................#", "######################"});
  canvas->scriptVars[255] = 0x7FFFFFFF;
  press(11);
  for (int i = 1; i < 200; ++i) {
    world::ObjectRecord& o = put(i, 300 + i % 3, i * 40, i * 3);
    o.step() = i % 7;
    o.counter() = i % 4;
  }
  for (int frame = 0; frame < 120; ++frame)
    for (int i = 1; i < 200; ++i) canvas->RunScript(i);
  EXPECT_GT(world::checked::count(), 0) << "the wild numbers were caught and reported";
  EXPECT_NE(world::checked::firstReport().find("reported once"), std::string::npos);
}

}  // namespace
