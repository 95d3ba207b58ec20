// A window frame drawn only where it changed must show exactly what drawing it whole shows:
// the plan of what to draw again, the targets that know they hold the same pixels, and
// whole scenes changed step by step and compared with the same frame drawn from nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "headless_view.h"
#include "platform/engine/director.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/renderer.h"
#include "platform/engine/sprite.h"
#include "platform/engine/window_plan.h"

namespace engine_test {
namespace {

using engine::internal::PixelBox;
using engine::internal::WindowDraw;
using engine::internal::WindowPlan;

constexpr PixelBox kWindow{0, 0, 100, 100};

// The word stands for what is drawn: two draws with the same boxes but different words count as
// different. The reach is the box a draw may touch, and covers is the box in which it hides what
// lies below, empty by default. A draw that is not cuttable has to be drawn again in full once the
// changed part crosses it.
WindowDraw planned(std::uint32_t word, PixelBox reach, PixelBox covers = {}, bool cuttable = true) {
  return {{word}, reach, covers, cuttable};
}

TEST(WindowPlanTest, DrawsAgainOnlyWhatChangedAndWhatCrossesIt) {
  const WindowDraw clear = planned(1, kWindow, kWindow);
  const WindowDraw stretch = planned(2, {20, 20, 80, 80}, {}, false);
  // Same box as stretch, so only the word tells the planner that something changed.
  const WindowDraw stretchMoved = planned(3, {20, 20, 80, 80}, {}, false);
  const WindowDraw dot = planned(4, {50, 50, 60, 60});
  const WindowDraw dotMoved = planned(5, {70, 50, 90, 60});
  const WindowDraw cover = planned(6, {10, 10, 90, 90}, {10, 10, 90, 90});
  // known says whether the window still holds what before drew. draws holds indexes into now, in
  // drawing order.
  struct Case {
    const char* what;
    std::vector<WindowDraw> before, now;
    bool known;
    WindowPlan::Shown shown;
    PixelBox area;
    std::vector<int> draws;
  };
  // Boxes are given by two corners, so the part to draw is the smallest box round the old and new
  // places. The dot's {50, 50, 60, 60} and {70, 50, 90, 60} join to {50, 50, 90, 60}; crossing the
  // uncuttable stretch {20, 20, 80, 80} widens that to {20, 20, 90, 80}. The cover {10, 10, 90,
  // 90} contains this, so draws 0 and 1 drop out. With covers ending at 89 it no longer contains a
  // part that ends at 90, and everything below stays.
  const Case cases[] = {
      {"the same draws again",
       {clear, dot},
       {clear, dot},
       true,
       WindowPlan::Shown::Nothing,
       {},
       {}},
      {"nothing known of the window",
       {clear, dot},
       {clear, dot},
       false,
       WindowPlan::Shown::Whole,
       kWindow,
       {0, 1}},
      {"a moved dot: where it was and where it is",
       {clear, dot},
       {clear, dotMoved},
       true,
       WindowPlan::Shown::Part,
       {50, 50, 90, 60},
       {0, 1}},
      {"a dot moved over a stretch takes the whole stretch",
       {clear, stretch, dot},
       {clear, stretch, dotMoved},
       true,
       WindowPlan::Shown::Part,
       {20, 20, 90, 80},
       {0, 1, 2}},
      {"a changed stretch under a dot",
       {clear, stretch, dot},
       {clear, stretchMoved, dot},
       true,
       WindowPlan::Shown::Part,
       {20, 20, 80, 80},
       {0, 1, 2}},
      {"a draw gone", {clear, dot}, {clear}, true, WindowPlan::Shown::Part, {50, 50, 60, 60}, {0}},
      {"a draw added past the window's edge",
       {clear},
       {clear, planned(7, {90, 90, 130, 130})},
       true,
       WindowPlan::Shown::Part,
       {90, 90, 100, 100},
       {0, 1}},
      {"what lies under a cover is left out, though it widened the part",
       {clear, stretch, cover, dot},
       {clear, stretch, cover, dotMoved},
       true,
       WindowPlan::Shown::Part,
       {20, 20, 90, 80},
       {2, 3}},
      {"a cover one pixel short hides nothing",
       {clear, planned(8, {10, 10, 90, 90}, {10, 10, 89, 90}), dot},
       {clear, planned(8, {10, 10, 90, 90}, {10, 10, 89, 90}), dotMoved},
       true,
       WindowPlan::Shown::Part,
       {50, 50, 90, 60},
       {0, 1, 2}},
      {"drawn whole, what lies under a cover is left out",
       {},
       {clear, stretch, cover, dot},
       false,
       WindowPlan::Shown::Whole,
       kWindow,
       {0, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowPlan plan = engine::internal::planWindow(c.before, c.now, kWindow, c.known);
    EXPECT_EQ(plan.shown, c.shown);
    // With nothing to show, the area and the draws carry no meaning and are not compared.
    if (c.shown == WindowPlan::Shown::Nothing) continue;
    EXPECT_EQ(plan.area, c.area);
    EXPECT_EQ(plan.draws, c.draws);
  }
}

using TargetContentTest = HeadlessView;

// Each step is compared with the step just before it, not with the first drawing, so the order of
// the steps is part of the test.
TEST_F(TargetContentTest, ATargetKeepsItsIdOnlyWhileItIsDrawnTheSameWay) {
  engine::RenderTexture* target = engine::RenderTexture::create(16, 16);
  ASSERT_NE(target->texture(), nullptr);
  engine::Sprite* picture =
      engine::Sprite::createWithTexture(engine::Texture::createWithBitmap(solidBitmap(4, 4, kRed)));
  picture->setPosition(8, 8);
  // The id is read after end(), when the drawing of this round is complete.
  const auto redraw = [&](engine::Color4F clear, bool withPicture) {
    target->beginWithClear(clear);
    if (withPicture) picture->visit();
    target->end();
    return target->texture()->contentId();
  };
  const std::uint64_t first = redraw({0, 0, 1, 1}, true);
  struct Case {
    const char* what;
    std::function<std::uint64_t()> step;
    bool same;
  };
  // The steps share the target and the picture: once moved, the picture stays at 9, 8 for the
  // rest. Going back to the first colour therefore still gives a new id, because the drawing
  // before it was the green one.
  const Case cases[] = {
      {"cleared and drawn as before",
       [&] {
         return redraw({0, 0, 1, 1}, true);
       },
       true},
      {"cleared to another colour",
       [&] {
         return redraw({0, 1, 0, 1}, true);
       },
       false},
      {"drawn as the first time again",
       [&] {
         return redraw({0, 0, 1, 1}, true);
       },
       false},
      {"and once more the same",
       [&] {
         return redraw({0, 0, 1, 1}, true);
       },
       true},
      {"the picture left out",
       [&] {
         return redraw({0, 0, 1, 1}, false);
       },
       false},
      {"the picture moved",
       [&] {
         picture->setPosition(9, 8);
         return redraw({0, 0, 1, 1}, true);
       },
       false},
      {"drawn on without a clear",
       [&] {
         // Without a clear the old pixels remain beneath, so the same draw call does not promise
         // the same result.
         target->begin();
         picture->visit();
         target->end();
         return target->texture()->contentId();
       },
       false},
      {"drawn on and on, past what is written down",
       [&] {
         target->begin();
         // Enough draws to outgrow the record the target keeps of its drawing. The next cleared
         // drawing then has nothing to be compared with and must get a new id; only the one after
         // it can match.
         for (int i = 0; i < 1000; ++i) picture->visit();
         target->end();
         return target->texture()->contentId();
       },
       false},
      {"then cleared and drawn",
       [&] {
         return redraw({0, 0, 1, 1}, true);
       },
       false},
      {"and drawn the same again",
       [&] {
         return redraw({0, 0, 1, 1}, true);
       },
       true},
  };
  std::uint64_t last = first;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t id = c.step();
    EXPECT_EQ(id == last, c.same);
    last = id;
  }
}

// A scene like the game's: a backdrop drawn as it is, the handset screen (a target shown
// three times magnified) partly over it, a see-through picture over that, a moving dot and
// a hidden box.
class KeptWindowTest : public HeadlessView {
 protected:
  void SetUp() override {
    HeadlessView::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
    // here before the scene is used.
    if (HasFatalFailure()) return;
    engine::Bitmap stripes = solidBitmap(640, 360, kBlue);
    // A single white row in a plain picture makes a shift up or down visible.
    for (int x = 0; x < 640; ++x) setPixel(stripes, x, 250, kWhite);
    backdrop = engine::Sprite::createWithTexture(engine::Texture::createWithBitmap(stripes));
    backdrop->setPosition(400, 300);
    scene->addChild(backdrop, 0);

    screen = engine::RenderTexture::create(40, 40);
    ASSERT_NE(screen->texture(), nullptr);
    screen->texture()->setAliasTexParameters();
    screen->setPosition(640, 360);
    // 40 pixels three times magnified make 120, so the screen covers x 580 to 700 and y 300 to 420
    // round its centre.
    screen->setScale(3);
    scene->addChild(screen, 1);
    inside = filledBox(4, 4, 12, 12, {1, 0, 0, 1});
    // This node is never added to the scene, so the test keeps its own reference until TearDown.
    inside->retain();
    paintScreen({0, 0, 0, 0});

    engine::Bitmap window = solidBitmap(30, 30, 0x00FF0080);
    setPixel(window, 0, 0, kWhite);
    overlay = engine::Sprite::createWithTexture(engine::Texture::createWithBitmap(window));
    // 30 pixels wide and high round 600, 350, which puts it wholly over the screen.
    overlay->setPosition(600, 350);
    scene->addChild(overlay, 2);
    dot = engine::DrawNode::create();
    dot->drawDot({0, 0}, 5, {1, 1, 0, 0.5f});
    dot->setPosition(100, 100);
    scene->addChild(dot, 3);
    hidden = filledBox(500, 300, 700, 420, {0, 1, 1, 1});
    hidden->setVisible(false);
    scene->addChild(hidden, 4);
  }

  void TearDown() override {
    // SetUp can stop before the box is made, and TearDown still runs then.
    if (inside != nullptr) inside->release();
    HeadlessView::TearDown();
  }

  // Starts from a clear, so the content depends only on the colour and on where the box stands.
  // Moving the box changes nothing in the window until this is called again.
  void paintScreen(engine::Color4F clear) {
    screen->beginWithClear(clear);
    inside->visit();
    screen->end();
  }

  engine::Sprite* backdrop = nullptr;
  engine::RenderTexture* screen = nullptr;
  engine::DrawNode* inside = nullptr;
  engine::Sprite* overlay = nullptr;
  engine::DrawNode* dot = nullptr;
  engine::DrawNode* hidden = nullptr;
};

TEST_F(KeptWindowTest, EachFrameShowsWhatDrawingItWholeShows) {
  struct Step {
    const char* what;
    std::function<void()> change;
    bool shows;  // the frame differs from the one before
  };
  // Changes add up from step to step. At 581, 300, for example, the dot of radius 5 straddles the
  // screen's corner at 580, 300, and it stays there until it is hidden in the last step.
  const Step steps[] = {
      {"nothing changed", [] {}, false},
      {"the screen drawn again the same way",
       [&] {
         paintScreen({0, 0, 0, 0});
       },
       false},
      {"the dot moved in the bare backdrop", [&] { dot->setPosition(200, 90); }, true},
      {"the dot moved onto the screen's edge", [&] { dot->setPosition(581, 300); }, true},
      {"the see-through picture moved", [&] { overlay->setPosition(610, 352); }, true},
      {"the picture faded",
       [&] {
         overlay->setColor({1, 1, 1, 0.5f});
       },
       true},
      {"the screen's box moved",
       [&] {
         inside->setPosition(9, 3);
         paintScreen({0, 0, 0, 0});
       },
       true},
      {"the screen cleared to opaque grey",
       [&] {
         paintScreen({0.5f, 0.5f, 0.5f, 1});
       },
       true},
      {"the box shown over the screen", [&] { hidden->setVisible(true); }, true},
      {"the box hidden again", [&] { hidden->setVisible(false); }, true},
      {"the backdrop moved a little", [&] { backdrop->setPosition(641, 358); }, true},
      {"the screen hidden", [&] { screen->setVisible(false); }, true},
      {"the dot gone", [&] { dot->setVisible(false); }, true},
  };
  engine::Director& director = engine::Director::instance();
  engine::Bitmap previous = frame();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    const engine::Bitmap kept = frame();
    // The frame above could reuse what the window held; forgetting it forces the next one to be
    // drawn from nothing, with the scene unchanged between the two.
    director.renderer().forgetWindow();
    const engine::Bitmap whole = frame();
    ASSERT_EQ(kept.width, whole.width);
    // A plain comparison keeps a failure from printing every byte of both frames.
    EXPECT_TRUE(kept.rgba == whole.rgba);
    // Without this a step that changes nothing visible would pass the comparison above without
    // testing anything.
    EXPECT_EQ(kept.rgba != previous.rgba, step.shows);
    previous = whole;
  }
}

// Drawn into the screen while the frame is under way, after the window has taken it: the
// window shows what the screen held when it was drawn, as when every draw was made at once.
class RepaintingNode : public engine::Node {
 public:
  engine::RenderTexture* target = nullptr;
  engine::Color4F colour;

 protected:
  // Runs while the scene is being drawn, so the target changes in the middle of the frame.
  void draw(const engine::Transform&) override {
    if (target != nullptr) target->clear(colour);
  }
};

TEST_F(KeptWindowTest, ATargetChangedAfterTheWindowTookItShowsWhatItHeldThen) {
  auto* painter = new RepaintingNode();
  painter->target = screen;
  painter->colour = {0, 0, 1, 1};
  // Order 5 puts the painter after the screen's 1, so the window has taken the screen before it is
  // cleared.
  scene->addChild(painter, 5);
  // The scene holds the node from here on, which is why it can still be used below.
  painter->release();
  // This frame takes the screen as SetUp painted it and leaves it blue for the next one.
  frame();
  painter->colour = {0, 1, 0, 1};
  const engine::Bitmap shown = frame();
  // The screen's middle, three times magnified at the design area's centre: last frame's blue.
  EXPECT_EQ(shown.pixel(640 + 20, row(360 + 20)), kBlue);
  painter->target = nullptr;
  // With the painter stopped, the green left by the frame before is what the window takes now.
  EXPECT_EQ(frame().pixel(640 + 20, row(360 + 20)), kGreen);
}

}  // namespace
}  // namespace engine_test
