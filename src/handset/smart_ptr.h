#pragma once
// The handset library's shared pointer: an object or an array, freed when its last holder
// lets go. The game keeps its constant tables and its sprite data in these.
#include <new>

namespace vantor {

struct DeleterBase {
  virtual ~DeleterBase() = default;
  virtual void destroy() = 0;
  void* object = nullptr;
  int refs = 1;
  int count = 1;
};

template <typename T>
struct Deleter : DeleterBase {
  void destroy() override { delete static_cast<T*>(object); }
};

// delete[] runs the element destructors from the last to the first.
template <typename T>
struct ArrayDeleter : DeleterBase {
  void destroy() override { delete[] static_cast<T*>(object); }
};

template <typename T>
class SmartPtr {
 public:
  SmartPtr() = default;
  explicit SmartPtr(T* object) {
    if (object == nullptr) return;
    deleter_ = new (std::nothrow) Deleter<T>();
    if (deleter_ == nullptr) {
      delete object;
      return;
    }
    deleter_->object = object;
    object_ = object;
  }
  SmartPtr(const SmartPtr& other) : object_(other.object_), deleter_(other.deleter_) {
    if (deleter_ != nullptr) ++deleter_->refs;
  }
  SmartPtr& operator=(const SmartPtr& other) {
    if (deleter_ == other.deleter_) return *this;
    release();
    object_ = other.object_;
    deleter_ = other.deleter_;
    if (deleter_ != nullptr) ++deleter_->refs;
    return *this;
  }
  ~SmartPtr() { release(); }

  void release() {
    if (deleter_ != nullptr && --deleter_->refs == 0) {
      deleter_->destroy();
      delete deleter_;
    }
    object_ = nullptr;
    deleter_ = nullptr;
  }

  // Takes an array of `count` elements made with new[]; a null `deleter` means the
  // standard array deleter. False (and the pointer empty) when `array` is null.
  bool newArray(T* array, int count, DeleterBase* deleter) {
    release();
    if (array == nullptr) {
      delete deleter;
      return false;
    }
    if (deleter == nullptr) deleter = new (std::nothrow) ArrayDeleter<T>();
    if (deleter == nullptr) {
      delete[] array;
      return false;
    }
    deleter->object = array;
    deleter->refs = 1;
    deleter->count = count;
    object_ = array;
    deleter_ = deleter;
    return true;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  T& operator[](int i) const { return object_[i]; }
  explicit operator bool() const { return object_ != nullptr; }
  // The number of elements: 1 for a single object, 0 when empty.
  int count() const { return deleter_ ? deleter_->count : 0; }
  int refCount() const { return deleter_ ? deleter_->refs : 0; }

 private:
  T* object_ = nullptr;
  DeleterBase* deleter_ = nullptr;
};

// A new int array of `count` elements holding a copy of `values`.
inline bool NEW_SMART_ARRAY(SmartPtr<int>& sp, int count, const int* values) {
  if (count < 0) return false;
  if (!sp.newArray(new (std::nothrow) int[count], count, nullptr)) return false;
  for (int i = 0; i < count; ++i) sp[i] = values[i];
  return true;
}

// Deletes through the virtual destructor and leaves the pointer null.
template <typename T>
void JL_SAFE_DELETE(T*& p) {
  delete p;
  p = nullptr;
}

}  // namespace vantor
