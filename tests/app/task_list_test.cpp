/*
 * Drives the task manager by hand, one update per frame, to pin down when tasks are replaced,
 * added and first run, and checks the canvas base class's key codes and frame rate. A canvas that
 * counts its runs stands in for the game's.
 */
#include <gtest/gtest.h>

#include "app/brew_applet.h"
#include "app/canvas.h"
#include "app/task_manager.h"

namespace {

struct CountingCanvas : Canvas {
  static int made;
  int runs = 0;
  void run() override { ++runs; }
};
// Shared by all canvases of this type, so a test that reads it has to reset it first.
int CountingCanvas::made = 0;

Canvas* makeCountingCanvas() {
  ++CountingCanvas::made;
  return new CountingCanvas();
}

// The first update swaps task 0 for the applet, numbered 2, and makes the canvas without running
// it. The two later updates run it once each, on the same canvas.
TEST(TaskList, StartTaskHandsOverToTheAppletWhoseFirstRunIsOnFrameTwo) {
  CountingCanvas::made = 0;
  BrewApplet::setCanvasFactory(&makeCountingCanvas);
  kelp_lib::Lib_TaskManager manager;
  manager.owner = &manager;
  manager.addScene(0, new AppMain());
  ASSERT_EQ(manager.tasks.size(), 1u);
  EXPECT_EQ(manager.tasks[0]->number, 0);

  manager.update();  // frame 1
  ASSERT_EQ(manager.tasks.size(), 1u);
  auto* applet = dynamic_cast<BrewApplet*>(manager.tasks[0]);
  ASSERT_NE(applet, nullptr);
  EXPECT_EQ(applet->number, 2);
  EXPECT_EQ(applet->manager, &manager);
  EXPECT_EQ(CountingCanvas::made, 1);
  auto* canvas = static_cast<CountingCanvas*>(applet->canvas);
  EXPECT_EQ(canvas->runs, 0);

  manager.update();  // frame 2
  manager.update();
  EXPECT_EQ(canvas->runs, 2);
  EXPECT_EQ(CountingCanvas::made, 1);
  delete canvas;  // the applet never owns its canvas: it lives to the end of the process
  BrewApplet::setCanvasFactory(nullptr);
}

TEST(TaskList, RereadsTheLengthBeforeEachStep) {
  // All adders share one counter, so only the very first update adds a task. The second adder
  // finds the counter at 1 and adds nothing, which ends the walk.
  struct Adder : kelp_lib::Lib_TaskManager::TaskObject {
    int* calls;
    explicit Adder(int* c) : calls(c) {}
    void init() override {}
    void exit() override {}
    void update() override {
      if ((*calls)++ == 0) manager->addScene(5, new Adder(calls));
    }
  };
  int calls = 0;
  kelp_lib::Lib_TaskManager manager;
  manager.owner = &manager;
  manager.addScene(1, new Adder(&calls));
  manager.update();
  // The task added during the walk runs in the same walk.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(manager.tasks.size(), 2u);
}

TEST(CanvasBase, KeyCodesAndFrameCounter) {
  CountingCanvas c;
  EXPECT_EQ(c.keySelect, 17);
  EXPECT_EQ(c.keyRight, 13);
  EXPECT_EQ(c.keyNum9, 10);
  EXPECT_EQ(c.keyBack, 20);
  EXPECT_EQ(c.keyMenu, 21);
  for (int i = 0; i < 99; ++i) c._countFPS(100);
  c._countFPS(6000);  // 100 frames in a 6000 ms window
  // 100 frames * 1000 / 6000 ms is 16.67, cut down to 16.
  EXPECT_EQ(c.fpsFrames, 16);
  EXPECT_EQ(c.fpsWindowStart, 5000);
}

}  // namespace
