/*
 * Counts references and deletes an object when its last one is dropped; autorelease() queues the
 * object in one shared pool, whose drain() gives up one reference for each queued entry.
 */
#include "platform/engine/ref.h"

#include <algorithm>

namespace engine {

void Ref::retain() { ++refs_; }

void Ref::release() {
  if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::instance().add(this);
  return this;
}

AutoreleasePool& AutoreleasePool::instance() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
  // Releasing may free objects that autorelease others, so take the list first.
  std::vector<Ref*> pending;
  // Objects added while the loop runs wait for the next drain.
  pending.swap(objects_);
  for (Ref* object : pending) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
