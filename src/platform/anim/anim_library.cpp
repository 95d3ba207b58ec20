/*
 * Loads animation files and their pictures once and shares them under a short key. Registering a
 * file reads and decodes it, then fetches a texture or at least a size for each picture and checks
 * the frames against those sizes before the result is stored. A failure is stored too, as a null
 * entry. Lookups hand out shared pointers, so a player can go on using its data after the entry is
 * replaced or cleared. The textures are released when the last holder lets go.
 */
#include "platform/anim/anim_library.h"

#include <cstdio>

#include "platform/engine/files.h"
#include "platform/engine/png.h"
#include "platform/engine/texture.h"

namespace anim {

namespace {

// A frame whose rectangle leaves its texture would read outside the picture: the file is
// refused as a whole rather than drawn wrong.
bool framesFit(const AnimData& data, const std::vector<engine::Size>& pictures,
               std::string& error) {
  for (const Pack& p : data.packs) {
    for (const Animation& a : p.animations) {
      for (const Frame& f : a.frames) {
        // The index is used unchecked: decode has compared it with the texture list, but data
        // passed to registerData must keep to that rule by itself.
        const engine::Size& b = pictures[std::size_t(f.texture)];
        // A width of 0 means the picture could not be read, so there is nothing to measure against
        // and the frame is let through.
        if (b.width == 0) continue;
        // The far edge may touch the border: in a picture 64 wide, a frame at x 48 with width 16
        // ends at 64 and fits, while width 17 is refused.
        if (float(f.x + f.width) > b.width || float(f.y + f.height) > b.height) {
          error = "frame of " + p.name + "/" + a.name + " lies outside " +
                  data.textures[std::size_t(f.texture)];
          return false;
        }
      }
    }
  }
  return true;
}

std::shared_ptr<LoadedData> load(AnimData data, const std::string& what) {
  auto loaded = std::make_shared<LoadedData>();
  std::vector<engine::Size> sizes(data.textures.size());
  for (std::size_t i = 0; i < data.textures.size(); ++i) {
    auto bytes = engine::FileUtils::instance().getDataFromFile(data.textures[i]);
    // Decoded when first shown: the pad's atlas is large, and a player at the keys never
    // sees it. Without a view only the size is needed.
    engine::Texture* t =
        bytes ? engine::Texture::createWithPNGWhenUsed(*bytes, data.textures[i]) : nullptr;
    engine::Bitmap picture;
    if (t != nullptr) {
      t->retain();  // kept for the run, past the frame's pool
      sizes[i] = t->contentSize();
    } else if (bytes && engine::decodePNG(bytes->data(), bytes->size(), picture)) {
      sizes[i] = {float(picture.width), float(picture.height)};
    } else {
      std::fprintf(stderr, "vantor: %s: cannot read the picture %s\n", what.c_str(),
                   data.textures[i].c_str());
    }
    // Pushed even when null, so that a frame's texture index means the same entry in both lists.
    loaded->textures.push_back(t);
  }
  std::string error;
  if (!framesFit(data, sizes, error)) {
    std::fprintf(stderr, "vantor: %s: %s\n", what.c_str(), error.c_str());
    // Dropping `loaded` here runs its destructor, which releases the textures retained above.
    return nullptr;
  }
  loaded->data = std::move(data);
  return loaded;
}

}  // namespace

// Balances the retain in load; null stands for a picture without a texture.
LoadedData::~LoadedData() {
  for (engine::Texture* t : textures) {
    if (t != nullptr) t->release();
  }
}

Library& Library::instance() {
  static Library library;
  return library;
}

// "pad/vantor_ui.ssbp" gives "vantor_ui". Without a slash, npos + 1 wraps to 0 and the whole name
// is kept. Only the part after the last dot is cut.
std::string Library::keyOf(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string Library::registerFile(const std::string& path) {
  const std::string key = keyOf(path);
  // Folders are not part of the key, so a second file of the same name in another folder is not
  // loaded and shares the first one's entry.
  if (entries_.count(key) != 0) return key;
  std::shared_ptr<LoadedData> loaded;
  auto bytes = engine::FileUtils::instance().getDataFromFile(path);
  AnimData data;
  std::string error;
  if (!bytes) {
    std::fprintf(stderr, "vantor: cannot find the animation file %s\n", path.c_str());
  } else if (!decode(bytes->data(), bytes->size(), data, error)) {
    std::fprintf(stderr, "vantor: %s: %s\n", path.c_str(), error.c_str());
  } else {
    loaded = load(std::move(data), path);
  }
  // Stored even when loading failed: the null entry makes the next call return early, so the file
  // is not read and reported again.
  entries_[key] = loaded;
  return key;
}

void Library::registerData(const std::string& key, AnimData data) {
  // Unlike registerFile, this replaces an existing entry, with null if the frames do not fit.
  entries_[key] = load(std::move(data), key);
}

std::shared_ptr<const LoadedData> Library::find(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : it->second;
}

}  // namespace anim
