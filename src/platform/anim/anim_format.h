#pragma once
// The pad's animation data file (".ssbp"): texture names, packs of named animations, and
// for every animation its frames. Header-only, so the pack builder writes the very layout
// the player reads. Byte layout in docs/formats.md ("Pad animation data").
#include <cstdint>
#include <string>
#include <vector>

namespace anim {

struct Frame {
  int texture = 0;  // index into AnimData::textures
  int x = 0;        // texture rectangle, pixels from the texture's top-left
  int y = 0;
  int width = 0;
  int height = 0;
  int offsetX = 0;  // centre of the picture relative to the player's position, y up
  int offsetY = 0;
  int duration = 1;  // frame-loop ticks the frame stays on screen
};

struct Animation {
  std::string name;
  std::vector<Frame> frames;
};

struct Pack {
  std::string name;
  std::vector<Animation> animations;
};

struct AnimData {
  std::vector<std::string> textures;  // file names relative to the data directory
  std::vector<Pack> packs;

  // The animation "pack/animation", or null.
  const Animation* find(const std::string& pack, const std::string& animation) const {
    for (const Pack& p : packs) {
      if (p.name != pack) continue;
      for (const Animation& a : p.animations) {
        if (a.name == animation) return &a;
      }
    }
    return nullptr;
  }
};

inline constexpr char kMagic[4] = {'V', 'S', 'S', 'B'};
inline constexpr int kVersion = 1;

namespace detail {

class Writer {
 public:
  void u16(int v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t((v >> 8) & 0xFF));
  }
  void text(const std::string& s) {
    u16(int(s.size()));
    out.insert(out.end(), s.begin(), s.end());
  }
  std::vector<std::uint8_t> out;
};

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool u16(int& v) {
    if (size_ - pos_ < 2) return false;
    v = data_[pos_] | (data_[pos_ + 1] << 8);
    pos_ += 2;
    return true;
  }
  bool s16(int& v) {
    if (!u16(v)) return false;
    if (v >= 0x8000) v -= 0x10000;
    return true;
  }
  bool text(std::string& s) {
    int n = 0;
    if (!u16(n) || size_ - pos_ < std::size_t(n)) return false;
    s.assign(reinterpret_cast<const char*>(data_ + pos_), std::size_t(n));
    pos_ += std::size_t(n);
    return true;
  }
  bool bytes(const char* expected, std::size_t n) {
    if (size_ - pos_ < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
      if (data_[pos_ + i] != std::uint8_t(expected[i])) return false;
    }
    pos_ += n;
    return true;
  }
  bool atEnd() const { return pos_ == size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace detail

// Every number is written as 16 bits; the caller keeps them within range (the decoder
// refuses what it cannot have written).
inline std::vector<std::uint8_t> encode(const AnimData& data) {
  detail::Writer w;
  w.out.insert(w.out.end(), kMagic, kMagic + 4);
  w.u16(kVersion);
  w.u16(int(data.textures.size()));
  for (const std::string& t : data.textures) w.text(t);
  w.u16(int(data.packs.size()));
  for (const Pack& p : data.packs) {
    w.text(p.name);
    w.u16(int(p.animations.size()));
    for (const Animation& a : p.animations) {
      w.text(a.name);
      w.u16(int(a.frames.size()));
      for (const Frame& f : a.frames) {
        w.u16(f.texture);
        w.u16(f.x);
        w.u16(f.y);
        w.u16(f.width);
        w.u16(f.height);
        w.u16(f.offsetX & 0xFFFF);
        w.u16(f.offsetY & 0xFFFF);
        w.u16(f.duration);
      }
    }
  }
  return w.out;
}

// False, with a reason in `error`, for anything but a well-formed file: wrong magic or
// version, truncation, trailing bytes, an animation without frames, an empty rectangle, a
// zero duration or a texture index past the texture list.
inline bool decode(const std::uint8_t* bytes, std::size_t size, AnimData& out, std::string& error) {
  out = AnimData();
  detail::Reader r(bytes, size);
  int version = 0;
  if (!r.bytes(kMagic, 4)) return error = "not a pad animation file", false;
  if (!r.u16(version)) return error = "truncated", false;
  if (version != kVersion) {
    return error = "unsupported version " + std::to_string(version), false;
  }
  AnimData data;
  int textureCount = 0;
  if (!r.u16(textureCount)) return error = "truncated", false;
  data.textures.resize(std::size_t(textureCount));
  for (std::string& t : data.textures) {
    if (!r.text(t)) return error = "truncated texture name", false;
  }
  int packCount = 0;
  if (!r.u16(packCount)) return error = "truncated", false;
  data.packs.resize(std::size_t(packCount));
  for (Pack& p : data.packs) {
    int animCount = 0;
    if (!r.text(p.name) || !r.u16(animCount)) return error = "truncated pack", false;
    p.animations.resize(std::size_t(animCount));
    for (Animation& a : p.animations) {
      int frameCount = 0;
      if (!r.text(a.name) || !r.u16(frameCount)) return error = "truncated animation", false;
      if (frameCount == 0) return error = "animation " + p.name + "/" + a.name + " is empty", false;
      a.frames.resize(std::size_t(frameCount));
      for (Frame& f : a.frames) {
        if (!r.u16(f.texture) || !r.u16(f.x) || !r.u16(f.y) || !r.u16(f.width) ||
            !r.u16(f.height) || !r.s16(f.offsetX) || !r.s16(f.offsetY) || !r.u16(f.duration)) {
          return error = "truncated frame in " + p.name + "/" + a.name, false;
        }
        if (f.texture >= textureCount || f.width == 0 || f.height == 0 || f.duration == 0) {
          return error = "bad frame in " + p.name + "/" + a.name, false;
        }
      }
    }
  }
  if (!r.atEnd()) return error = "trailing bytes", false;
  out = std::move(data);
  return true;
}

}  // namespace anim
