#pragma once
// Calls update(dt) on scheduled nodes once per frame, in the order they were scheduled.
#include <vector>

namespace engine {

class Node;

class Scheduler {
 public:
  void scheduleUpdate(Node* node);
  void unscheduleUpdate(Node* node);
  bool isScheduled(const Node* node) const;
  void update(float dt);

 private:
  std::vector<Node*> nodes_;
};

}  // namespace engine
