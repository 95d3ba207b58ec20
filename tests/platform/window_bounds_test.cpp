// A remembered window opened on today's screen: cut to the usable area and moved wholly
// inside it, as a table of cases and through a real window of SDL's dummy driver (whose one
// display is 1024 x 768); and a fullscreen round trip that must give the window back as it was.
#include "platform/engine/window_bounds.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/director.h"
#include "platform/engine/ref.h"

namespace engine_test {
namespace {

using engine::internal::keepOnScreen;
using engine::internal::WindowBounds;

// When placed is false the window has no remembered place: its x and y come back untouched and
// only the size is cut.
struct BoundsCase {
  const char* what;
  WindowBounds want;
  bool placed;
  WindowBounds got;
};

TEST(KeepOnScreen, CutsTheSizeAndMovesThePlaceInside) {
  // A 1280 x 800 screen with a 28-pixel panel at the top.
  const WindowBounds usable{0, 28, 1280, 772};
  // The size is cut first and the place follows from the cut size. An 800 x 600 window can start
  // at 1280 - 800 = 480 and 800 - 600 = 200 at most, so 481, 201 moves by one pixel each way. The
  // window from fullscreen, 1280 x 800, is cut to 772 high and then fills the area, which leaves
  // 0, 28 as its only place.
  const BoundsCase cases[] = {
      {"fits as it is", {100, 100, 800, 600}, true, {100, 100, 800, 600}},
      {"just fits the usable area", {0, 28, 1280, 772}, true, {0, 28, 1280, 772}},
      {"one pixel too wide and too high", {0, 28, 1281, 773}, true, {0, 28, 1280, 772}},
      {"a 1920 x 1080 window kept from a larger screen",
       {-320, -140, 1920, 1080},
       true,
       {0, 28, 1280, 772}},
      {"under the panel", {50, 10, 800, 600}, true, {50, 28, 800, 600}},
      {"one pixel past the right and bottom edges",
       {481, 201, 800, 600},
       true,
       {480, 200, 800, 600}},
      {"the screen's size kept from fullscreen, 58 pixels down",
       {32, 58, 1280, 800},
       true,
       {0, 28, 1280, 772}},
      {"no place: only the size is cut", {7, 9, 2000, 500}, false, {7, 9, 1280, 500}},
  };
  for (const BoundsCase& c : cases) {
    EXPECT_EQ(keepOnScreen(c.want, usable, c.placed), c.got) << c.what;
  }
  // A second display to the right keeps its own origin.
  EXPECT_EQ(keepOnScreen({1300, 0, 900, 900}, {1280, 0, 1920, 1080}, true),
            (WindowBounds{1300, 0, 900, 900}));
  // The right edge is at 1280 + 1920 = 3200, so x is at most 3200 - 900 = 2300, and y at most 1080
  // - 900 = 180.
  EXPECT_EQ(keepOnScreen({3000, 500, 900, 900}, {1280, 0, 1920, 1080}, true),
            (WindowBounds{2300, 180, 900, 900}));
}

class RememberedWindow : public ::testing::Test {
 protected:
  void TearDown() override {
    // The pool is drained while the view still exists, so that objects waiting for release go
    // before it does. The director is shared by the whole process, so each test must take its own
    // view down.
    engine::AutoreleasePool::instance().drain();
    engine::Director::instance().destroyView();
  }

  // Opens a window and tells where it ended up. The checks are EXPECT because googletest's ASSERT
  // can't be used in a function that returns a value; after a failure the test goes on with
  // whatever placement it has.
  engine::Director::WindowPlacement open(engine::ViewConfig config) {
    engine::Director& director = engine::Director::instance();
    std::string error;
    EXPECT_TRUE(director.createView(config, error)) << error;
    director.setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ShowAll);
    engine::Director::WindowPlacement placement;
    EXPECT_TRUE(director.windowPlacement(placement));
    return placement;
  }
};

TEST_F(RememberedWindow, ALargerWindowThanTheScreenOpensWhollyOnIt) {
  engine::ViewConfig config;
  config.windowWidth = 1920;
  config.windowHeight = 1080;
  config.windowPositionSet = true;
  config.windowX = -320;
  config.windowY = -140;
  const engine::Director::WindowPlacement placement = open(config);
  // Both sides are larger than the dummy display and are cut to it, which leaves 0, 0 as the only
  // place.
  EXPECT_EQ(placement.width, 1024);
  EXPECT_EQ(placement.height, 768);
  EXPECT_EQ(placement.x, 0);
  EXPECT_EQ(placement.y, 0);
  EXPECT_EQ(engine::Director::instance().frameSize(), (engine::Size{1024, 768}));
}

TEST_F(RememberedWindow, APlacePartlyOffTheScreenIsMovedOnIt) {
  engine::ViewConfig config;
  config.windowWidth = 600;
  config.windowHeight = 400;
  config.windowPositionSet = true;
  config.windowX = 700;
  config.windowY = 500;
  const engine::Director::WindowPlacement placement = open(config);
  EXPECT_EQ(placement.width, 600);
  EXPECT_EQ(placement.height, 400);
  // The size fits and stays. The place is pulled back to 1024 - 600 = 424 and 768 - 400 = 368.
  EXPECT_EQ(placement.x, 424);
  EXPECT_EQ(placement.y, 368);
}

TEST_F(RememberedWindow, FullscreenAndBackGivesTheWindowItsOwnSizeAndPlace) {
  engine::ViewConfig config;
  config.windowWidth = 640;
  config.windowHeight = 480;
  config.windowPositionSet = true;
  config.windowX = 40;
  config.windowY = 30;
  open(config);
  engine::Director& director = engine::Director::instance();
  // The second round shows that the first one left the remembered size and place as they were.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(director.setFullscreen(true));
    engine::Director::WindowPlacement inFullscreen;
    ASSERT_TRUE(director.windowPlacement(inFullscreen));
    EXPECT_TRUE(inFullscreen.fullscreen);
    EXPECT_EQ(inFullscreen.width, 640) << "fullscreen reports the window it left";
    ASSERT_TRUE(director.setFullscreen(false));
    // Leaving fullscreen can bring window events, so they are handled before the placement is
    // read.
    director.pollEvents();
    engine::Director::WindowPlacement back;
    ASSERT_TRUE(director.windowPlacement(back));
    EXPECT_FALSE(back.fullscreen);
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.height, 480);
    EXPECT_EQ(back.x, 40);
    EXPECT_EQ(back.y, 30);
  }
}

TEST_F(RememberedWindow, AWindowThatStartedFullscreenLeavesItAtItsOwnSize) {
  engine::ViewConfig config;
  config.windowWidth = 640;
  config.windowHeight = 480;
  config.fullscreen = true;
  const engine::Director::WindowPlacement inFullscreen = open(config);
  EXPECT_TRUE(inFullscreen.fullscreen);
  EXPECT_EQ(inFullscreen.width, 0) << "no windowed size of this run to keep yet";
  engine::Director& director = engine::Director::instance();
  ASSERT_TRUE(director.setFullscreen(false));
  director.pollEvents();
  engine::Director::WindowPlacement back;
  ASSERT_TRUE(director.windowPlacement(back));
  EXPECT_FALSE(back.fullscreen);
  // Having never been a window in this run, it takes the size from the config. The config set no
  // place, so none is checked.
  EXPECT_EQ(back.width, 640);
  EXPECT_EQ(back.height, 480);
}

}  // namespace
}  // namespace engine_test
