/*
 * Puts a framed label into the running scene and takes it down again. showPauseCard compares the
 * wanted state with card().node, the one record of whether a card is up, and holds its own
 * reference to that node between the two calls. The window title is saved beside the node when the
 * card goes up and put back when it comes down.
 */
#include "platform/engine/pause_card.h"

#include <string>

#include "platform/engine/director.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"

namespace engine {

namespace {

constexpr const char* kText = "PAUSED";
constexpr const char* kTitleMark = " (paused)";
constexpr float kTextSize = 36.0f;  // three design pixels a font pixel, as the game's texts
constexpr float kMargin = 24.0f;
constexpr float kBorder = 4.0f;
constexpr int kAboveEverything = 1 << 20;

struct Card {
  Node* node = nullptr;  // retained while shown
  std::string title;     // the window's title before the mark
};

Card& card() {
  static Card c;
  return c;
}

void box(DrawNode* node, float x0, float y0, float x1, float y1, Color4F colour) {
  const Vec2 corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  node->drawSolidPoly(corners, 4, colour);
}

Node* makeCard() {
  Director& director = Director::instance();
  Label* label = Label::createWithSystemFont(kText, "arial", kTextSize);
  label->texture();
  const Size text = label->contentSize();
  const float w = text.width + 2 * kMargin;
  // One line of text is 8 font rows at scale 3, 24 units, so the box is 24 + 2 * 24 = 72 high
  // inside its border.
  const float h = text.height + 2 * kMargin;
  DrawNode* frame = DrawNode::create();
  // The light box is 4 units larger on each side and goes in first, so its rim shows around the
  // blue one. Both are centred on the node's origin.
  box(frame, -w / 2 - kBorder, -h / 2 - kBorder, w / 2 + kBorder, h / 2 + kBorder,
      {0.94f, 0.96f, 0.97f, 1.0f});
  // The panels' blue, on which the font's dark shadow shows as it does in the menus.
  box(frame, -w / 2, -h / 2, w / 2, h / 2, {0.11f, 0.19f, 0.38f, 1.0f});
  label->setAnchorPoint({0.5f, 0.5f});
  frame->addChild(label);
  const Size visible = director.visibleSize();
  const Vec2 origin = director.visibleOrigin();
  frame->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  return frame;
}

}  // namespace

void showPauseCard(bool paused) {
  Director& director = Director::instance();
  Card& c = card();
  // Without this, a second pause in a row would save a title that already carries the mark.
  if (paused == (c.node != nullptr)) return;
  if (paused) {
    Scene* scene = director.runningScene();
    // The node stays null here, so a later call with true tries again.
    if (scene == nullptr) return;
    c.node = makeCard();
    c.node->retain();
    scene->addChild(c.node, kAboveEverything);
    c.title = director.windowTitle();
    if (!c.title.empty()) director.setWindowTitle(c.title + kTitleMark);
    return;
  }
  // The card may have no parent by now; the reference taken when it was shown keeps the pointer
  // valid for this test.
  if (c.node->parent() != nullptr) c.node->parent()->removeChild(c.node, true);
  c.node->release();
  c.node = nullptr;
  if (!c.title.empty()) director.setWindowTitle(c.title);
}

bool pauseCardShown() { return card().node != nullptr; }

}  // namespace engine
