#pragma once
// Scene graph: nodes with children sorted by z-order, a position, an anchor point inside
// the content size, a scale and visibility. Children live in the node's own space, whose
// origin is the bottom-left corner of its content box.
#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/ref.h"

namespace engine {

class Node : public Ref {
 public:
  static Node* create();
  ~Node() override;
  virtual bool init() { return true; }

  void addChild(Node* child, int zOrder = 0);
  void removeChild(Node* child, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void removeAllChildren();
  Node* parent() const { return parent_; }
  // Children in drawing order: by z-order, then by the order they were added.
  const std::vector<Node*>& children() const { return children_; }

  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  Vec2 position() const { return position_; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 anchorPoint() const { return anchor_; }
  void setContentSize(Size s) { contentSize_ = s; }
  Size contentSize() const { return contentSize_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  void setLocalZOrder(int z);
  int localZOrder() const { return zOrder_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& name() const { return name_; }

  // Per-frame update through the director's scheduler.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) {}

  // Node space to parent space.
  Transform localTransform() const;
  // Node space to the space of the scene (or of whatever has no parent).
  Transform worldTransform() const;
  // Draws this node and its visible children, the node placed by its own transform
  // inside the current render target (as when drawing a node into a render texture).
  void visit();
  void visit(const Transform& parentTransform);

 protected:
  // Draws the node's own content in node space; `toTarget` maps node space to the target.
  virtual void draw(const Transform& toTarget) {}

 private:
  void sortChildren();

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  unsigned addedCounter_ = 0;
  unsigned orderOfArrival_ = 0;
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  bool visible_ = true;
  bool scheduled_ = false;
  int zOrder_ = 0;
  std::string name_;
};

// A layer and a scene are plain nodes the size of the design area, anchored at the origin.
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;
};

class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
};

}  // namespace engine
