/*
 * Keeps two tables of callbacks, one for each direction across the bridge, under the key of class,
 * name and signature. One mutex guards both. A call looks its method up and copies it under the
 * lock, then runs the copy with the lock released.
 */
#include "platform/host/bridge.h"

namespace host {

Bridge& Bridge::instance() {
  static Bridge bridge;
  return bridge;
}

void Bridge::defineStatic(const std::string& className, const std::string& name,
                          const std::string& signature, Method method) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Defining the same key again replaces the earlier method.
  statics_[{className, name, signature}] = std::move(method);
}

void Bridge::defineNative(const std::string& className, const std::string& name,
                          const std::string& signature, Method method) {
  std::lock_guard<std::mutex> lock(mutex_);
  natives_[{className, name, signature}] = std::move(method);
}

void Bridge::removeStatic(const std::string& className, const std::string& name,
                          const std::string& signature) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A call that has already copied the method still runs it after this returns, so whatever the
  // method captures has to outlive such a call.
  statics_.erase({className, name, signature});
}

bool Bridge::call(const std::map<Key, Method>& table, const Key& key, const std::vector<Arg>& args,
                  int& result) const {
  Method method;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = table.find(key);
    // An entry holding an empty std::function counts as not defined, since calling it would throw.
    if (it == table.end() || !it->second) return false;
    // The copy stays valid even if another thread, or the method itself, replaces or removes the
    // entry while it runs.
    method = it->second;
  }
  // Called outside the lock: a method may itself call across the bridge.
  result = method(args);
  return true;
}

bool Bridge::callStatic(const std::string& className, const std::string& name,
                        const std::string& signature, const std::vector<Arg>& args,
                        int& result) const {
  return call(statics_, {className, name, signature}, args, result);
}

bool Bridge::callNative(const std::string& className, const std::string& name,
                        const std::string& signature, const std::vector<Arg>& args) const {
  int ignored = 0;
  return call(natives_, {className, name, signature}, args, ignored);
}

}  // namespace host
