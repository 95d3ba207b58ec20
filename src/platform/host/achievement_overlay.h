#pragma once
// The in-game list of all twenty achievements with which are unlocked. A key press or a
// new touch closes it.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/events.h"
#include "platform/engine/node.h"
#include "platform/host/achievement_list.h"

namespace host {

class AchievementOverlay : public engine::Layer {
 public:
  static AchievementOverlay* create();
  bool init() override;

  // The text of each row: "[x] name" when unlocked, "[ ] name" when not.
  static std::vector<std::string> rows(const std::vector<Achievement>& list,
                                       const std::set<std::string>& unlocked);
  static std::string heading(const std::vector<Achievement>& list,
                             const std::set<std::string>& unlocked);

  void show(const std::vector<Achievement>& list, const std::set<std::string>& unlocked);
  const std::vector<std::string>& shownRows() const { return shown_; }
  void requestClose() { closeRequested_ = true; }
  void update(float dt) override;

  // Called (once) from update() when the overlay is to go; it may destroy the overlay.
  std::function<void()> onClose;

 private:
  engine::KeyboardListener keys_;
  engine::TouchListener touches_;
  std::vector<std::string> shown_;
  unsigned shownVersion_ = 0;
  bool closeRequested_ = false;
};

}  // namespace host
