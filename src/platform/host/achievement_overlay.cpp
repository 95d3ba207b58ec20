/*
 * Shows the achievements as a panel over the game until a key or touch asks it to close. The input
 * handlers only raise a flag, and update() acts on it, so the closing does not happen inside one
 * of the overlay's own listeners. While it stays open, update() compares the host's version number
 * with the one last shown and calls show() again when they differ.
 */
#include "platform/host/achievement_overlay.h"

#include "platform/engine/director.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/label.h"
#include "platform/host/desktop_host.h"

namespace host {

namespace {

constexpr float kRowHeight = 48.0f;
// Two columns of ten hold the twenty entries. The tenth row sits 100 + 9 * 48 = 532 below the
// panel's top, which in a panel 640 high leaves 108 for the hint underneath.
constexpr int kRowsPerColumn = 10;

void fillRect(engine::DrawNode* node, float x, float y, float w, float h, engine::Color4F c) {
  const engine::Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  node->drawSolidPoly(corners, 4, c);
}

// Null when the label cannot be made; show() then leaves out that one text and keeps the rest.
engine::Label* label(const std::string& text, float size, engine::Color3B colour,
                     engine::Vec2 anchor, engine::Vec2 at) {
  engine::Label* l = engine::Label::createWithSystemFont(text, "arial", size);
  if (l == nullptr) return nullptr;
  l->setTextColor(colour);
  l->setAnchorPoint(anchor);
  l->setPosition(at);
  return l;
}

}  // namespace

AchievementOverlay* AchievementOverlay::create() {
  return engine::createAutoreleased<AchievementOverlay>();
}

bool AchievementOverlay::init() {
  if (!Layer::init()) return false;
  setName("achievements");
  keys_.onKeyPressed = [this](engine::KeyCode, engine::Event*) { requestClose(); };
  // Only a new touch closes it, so the finger that opened it can lift without harm.
  touches_.onTouchBegan = [this](engine::Touch*, engine::Event*) {
    requestClose();
    return false;
  };
  engine::EventDispatcher& events = engine::Director::instance().eventDispatcher();
  events.addKeyboardListener(&keys_, this);
  events.addTouchListener(&touches_, this);
  // Both the closing and the refresh happen in update(), so without this the overlay would stay up
  // and keep its old rows.
  scheduleUpdate();
  return true;
}

std::vector<std::string> AchievementOverlay::rows(const std::vector<Achievement>& list,
                                                  const std::set<std::string>& unlocked) {
  std::vector<std::string> out;
  for (const Achievement& a : list) {
    // show() reads the mark back from the second character to choose the row's colour, so the two
    // must change together.
    out.push_back((unlocked.count(a.id) != 0 ? "[x] " : "[ ] ") + a.name);
  }
  return out;
}

std::string AchievementOverlay::heading(const std::vector<Achievement>& list,
                                        const std::set<std::string>& unlocked) {
  int got = 0;
  // Counts through the list rather than taking the size of the set, so an unlocked identifier that
  // the list does not have cannot push the figure past the total.
  for (const Achievement& a : list) got += unlocked.count(a.id) != 0 ? 1 : 0;
  return "ACHIEVEMENTS  " + std::to_string(got) + " / " + std::to_string(list.size());
}

void AchievementOverlay::show(const std::vector<Achievement>& list,
                              const std::set<std::string>& unlocked) {
  // show() runs again on the same overlay after a change, and the old panel and labels would
  // otherwise stay underneath the new ones.
  removeAllChildren();
  shown_ = rows(list, unlocked);
  shownVersion_ = DesktopHost::instance().version();
  const engine::Size size = contentSize();
  engine::DrawNode* back = engine::DrawNode::create();
  fillRect(back, 0, 0, size.width, size.height, {0.0f, 0.0f, 0.0f, 0.7f});
  // Leaves at least 20 free on each side. A layer of 1280 x 720 gets a panel of 1160 x 640 with
  // its lower left corner at (60, 40).
  const float panelW = std::min(size.width - 40.0f, 1160.0f);
  const float panelH = std::min(size.height - 40.0f, 640.0f);
  const float left = (size.width - panelW) / 2;
  const float bottom = (size.height - panelH) / 2;
  fillRect(back, left, bottom, panelW, panelH, {0.08f, 0.1f, 0.2f, 0.95f});
  addChild(back, 0);
  const float top = bottom + panelH;
  if (auto* title = label(heading(list, unlocked), 34, {255, 230, 120}, {0.5f, 0.5f},
                          {size.width / 2, top - 40})) {
    addChild(title, 1);
  }
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const bool got = shown_[i][1] == 'x';
    // The whole-number division gives the column and the remainder the row: entry 13 lands in the
    // second column, three rows down, at top - 100 - 144.
    const float x = left + 40 + float(i / kRowsPerColumn) * (panelW / 2);
    const float y = top - 100 - float(i % kRowsPerColumn) * kRowHeight;
    engine::Color3B colour = got ? engine::Color3B{255, 255, 255} : engine::Color3B{130, 140, 160};
    if (auto* row = label(shown_[i], 24, colour, {0.0f, 0.5f}, {x, y})) addChild(row, 1);
  }
  if (auto* hint = label("Press any key or click to close", 20, {180, 190, 210}, {0.5f, 0.5f},
                         {size.width / 2, bottom + 28})) {
    addChild(hint, 1);
  }
}

void AchievementOverlay::update(float) {
  if (closeRequested_) {
    if (onClose) {
      // onClose may destroy this overlay: nothing here may be touched after it.
      std::function<void()> done = std::move(onClose);
      // A moved-from std::function is left in an unspecified state, so it is emptied here; a later
      // update() then finds nothing to call.
      onClose = nullptr;
      done();
    }
    return;
  }
  DesktopHost& desk = DesktopHost::instance();
  // show() notes the new version, so the rows are rebuilt after a change and not on every frame.
  if (desk.version() != shownVersion_) show(desk.achievements(), desk.unlocked());
}

}  // namespace host
