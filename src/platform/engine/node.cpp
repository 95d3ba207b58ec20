/*
 * Keeps a tree in which a parent holds one reference to each child, while the child points back
 * without holding one. Adding a child or changing its z-order sorts the parent's list again, and
 * visit() walks that list, handing each node's combined transform down so that children are placed
 * in their parent's space. Frame updates go through the Director's scheduler, and a flag in the
 * node records whether it is registered there.
 */
#include "platform/engine/node.h"

#include <algorithm>

#include "platform/engine/director.h"

namespace engine {

Node* Node::create() { return createAutoreleased<Node>(); }

Node::~Node() {
  if (scheduled_) Director::instance().scheduler().unscheduleUpdate(this);
  Director::instance().eventDispatcher().removeListenersFor(this);
  for (Node* child : children_) {
    // A child retained elsewhere outlives this node, so its back pointer must not dangle.
    child->parent_ = nullptr;
    child->release();
  }
}

void Node::addChild(Node* child, int zOrder) {
  if (child == nullptr || child->parent_ != nullptr) return;
  child->retain();
  child->parent_ = this;
  child->zOrder_ = zOrder;
  child->orderOfArrival_ = addedCounter_++;
  children_.push_back(child);
  sortChildren();
}

void Node::removeChild(Node* child, bool cleanup) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  child->parent_ = nullptr;
  if (cleanup) child->unscheduleUpdate();
  // Dropped last, since this may be the reference that keeps the child alive.
  child->release();
}

void Node::removeFromParent(bool cleanup) {
  if (parent_ != nullptr) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
  std::vector<Node*> old;
  // Emptied first, so code run by a child's destructor finds no half-removed children here.
  old.swap(children_);
  for (Node* child : old) {
    child->parent_ = nullptr;
    child->release();
  }
}

void Node::setLocalZOrder(int z) {
  zOrder_ = z;
  if (parent_ != nullptr) parent_->sortChildren();
}

void Node::sortChildren() {
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_
                                    : a->orderOfArrival_ < b->orderOfArrival_;
  });
}

void Node::scheduleUpdate() {
  Director::instance().scheduler().scheduleUpdate(this);
  scheduled_ = true;
}

void Node::unscheduleUpdate() {
  if (!scheduled_) return;
  Director::instance().scheduler().unscheduleUpdate(this);
  scheduled_ = false;
}

Transform Node::localTransform() const {
  // translate(position) * scale * translate(-anchor in points)
  const float ax = anchor_.x * contentSize_.width;
  const float ay = anchor_.y * contentSize_.height;
  // With width 100, anchor 0.5, scale 2 and position 300, the left edge lands at 300 - 50 * 2 =
  // 200.
  return {scaleX_, scaleY_, position_.x - ax * scaleX_, position_.y - ay * scaleY_};
}

Transform Node::worldTransform() const {
  Transform t = localTransform();
  for (const Node* p = parent_; p != nullptr; p = p->parent_) t = t.then(p->localTransform());
  return t;
}

void Node::visit() { visit(Transform{}); }

void Node::visit(const Transform& parentTransform) {
  if (!visible_) return;
  const Transform toTarget = localTransform().then(parentTransform);
  // Children below zero draw behind the node's own content.
  std::size_t i = 0;
  // The list is sorted, so `i` stops at the first child at zero or above and the second loop
  // carries on from there.
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(toTarget);
  draw(toTarget);
  for (; i < children_.size(); ++i) children_[i]->visit(toTarget);
}

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
  setContentSize(Director::instance().visibleSize());
  return true;
}

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
  setContentSize(Director::instance().visibleSize());
  return true;
}

}  // namespace engine
