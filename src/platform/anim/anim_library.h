#pragma once
// The loaded animation data files, shared by every player that shows them. A file is
// registered once under its data key (the file name without folders and extension) and
// kept for the rest of the run, with its textures.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/anim_format.h"

namespace engine {
class Texture;
}

namespace anim {

struct LoadedData {
  AnimData data;
  std::vector<engine::Texture*> textures;  // one per data.textures entry; null when missing
  ~LoadedData();
};

class Library {
 public:
  static Library& instance();

  // Loads `path` (a data-directory name such as "pad/vantor_ui.ssbp") unless its key is
  // already known, and returns the key. A file that is missing or does not decode gives a
  // key with no data, reported once on stderr.
  std::string registerFile(const std::string& path);
  // Registers decoded data directly under `key` (textures looked up by name).
  void registerData(const std::string& key, AnimData data);
  // Null for an unknown key or a file that did not load.
  std::shared_ptr<const LoadedData> find(const std::string& key) const;
  void clear() { entries_.clear(); }

  static std::string keyOf(const std::string& path);

 private:
  std::map<std::string, std::shared_ptr<const LoadedData>> entries_;
};

}  // namespace anim
