#pragma once
// Reference counting in the phone engine's manner: an object starts with one reference,
// retain and release move the count, and autorelease hands the starting reference to the
// pool, which drops it when it is drained at the end of the frame.
#include <vector>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  void retain();
  void release();
  Ref* autorelease();
  int referenceCount() const { return refs_; }

 protected:
  Ref() = default;

 private:
  int refs_ = 1;
};

class AutoreleasePool {
 public:
  static AutoreleasePool& instance();
  void add(Ref* object);
  // Releases every object added since the last drain.
  void drain();
  bool contains(const Ref* object) const;

 private:
  std::vector<Ref*> objects_;
};

// Makes an object with `new`, runs its init() and hands it to the pool, or returns null
// when init() fails. Every create() of the engine goes through this.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
  T* object = new T();
  if (!object->init(static_cast<Args&&>(args)...)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
