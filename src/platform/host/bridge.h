#pragma once
// The bridge to the host side of the app: the game calls host methods by class, name and
// signature, and the host calls the game's native methods the same way. A method that is
// not defined with exactly that name and signature is simply not found. Safe to call from
// any thread; a method runs on the calling thread.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace host {

using Arg = std::variant<int, std::string>;
// A void method answers 0 and a boolean one 0 or 1.
using Method = std::function<int(const std::vector<Arg>& args)>;

inline constexpr const char* kActivityClass = "HostActivity";

class Bridge {
 public:
  static Bridge& instance();

  void defineStatic(const std::string& className, const std::string& name,
                    const std::string& signature, Method method);
  void defineNative(const std::string& className, const std::string& name,
                    const std::string& signature, Method method);
  void removeStatic(const std::string& className, const std::string& name,
                    const std::string& signature);

  // False, with `result` untouched, when there is no such method.
  bool callStatic(const std::string& className, const std::string& name,
                  const std::string& signature, const std::vector<Arg>& args, int& result) const;
  bool callNative(const std::string& className, const std::string& name,
                  const std::string& signature, const std::vector<Arg>& args) const;

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  bool call(const std::map<Key, Method>& table, const Key& key, const std::vector<Arg>& args,
            int& result) const;

  mutable std::mutex mutex_;
  std::map<Key, Method> statics_;
  std::map<Key, Method> natives_;
};

}  // namespace host
