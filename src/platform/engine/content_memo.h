#pragma once
// Knows when a target holds again exactly what it held before without looking at its
// pixels: each draw into it is written down in words (what was drawn, from which pictures,
// where and how), and a target cleared and drawn the same way from the same pictures as
// last time keeps last time's id. The window then need not show it again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::internal {

// Never the same twice in one run: a picture gets one when it is made.
std::uint64_t freshContentId();

class ContentMemo {
 public:
  ContentMemo();
  // A clear to `colour` (RGBA bytes) forgets every draw before it.
  void cleared(std::uint32_t colour);
  void drew(std::span<const std::uint32_t> words);
  // The same id as at the last call if every draw since the last clear is the same as then.
  std::uint64_t id();

 private:
  std::vector<std::uint32_t> log_;
  std::vector<std::uint32_t> settledLog_;
  std::uint64_t settledId_ = 0;
  bool settled_ = false;
};

}  // namespace engine::internal
