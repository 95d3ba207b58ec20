#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/node.h"

namespace engine {

void Scheduler::scheduleUpdate(Node* node) {
  if (!isScheduled(node)) nodes_.push_back(node);
}

void Scheduler::unscheduleUpdate(Node* node) {
  // Leave a hole while an update walk may be running; the walk skips and compacts it.
  auto it = std::find(nodes_.begin(), nodes_.end(), node);
  if (it != nodes_.end()) *it = nullptr;
}

bool Scheduler::isScheduled(const Node* node) const {
  return std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end();
}

void Scheduler::update(float dt) {
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i] != nullptr) nodes_[i]->update(dt);
  }
  nodes_.erase(std::remove(nodes_.begin(), nodes_.end(), nullptr), nodes_.end());
}

}  // namespace engine
