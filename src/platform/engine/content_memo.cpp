#include "platform/engine/content_memo.h"

namespace engine::internal {

namespace {

// What a target holds is described from its last clear, or from a mark no other
// description shares once drawing without clears has made the description too long.
constexpr std::uint32_t kClearedTo = 1;
constexpr std::uint32_t kUnlike = 2;
// Well over a busy screen's draws in one frame; a target drawn on and on without a clear
// (whose pixels then never repeat a description) stops here, so it costs little to keep.
constexpr std::size_t kLongestLog = std::size_t(1) << 13;

}  // namespace

std::uint64_t freshContentId() {
  static std::uint64_t last = 0;
  return ++last;
}

ContentMemo::ContentMemo() { cleared(0); }

void ContentMemo::cleared(std::uint32_t colour) {
  log_.assign({kClearedTo, colour});
  settled_ = false;
}

void ContentMemo::drew(std::span<const std::uint32_t> words) {
  if (log_.size() + words.size() > kLongestLog) {
    const std::uint64_t mark = freshContentId();
    log_.assign({kUnlike, std::uint32_t(mark), std::uint32_t(mark >> 32)});
  }
  log_.insert(log_.end(), words.begin(), words.end());
  settled_ = false;
}

std::uint64_t ContentMemo::id() {
  if (!settled_) {
    if (settledId_ == 0 || log_ != settledLog_) {
      settledLog_ = log_;
      settledId_ = freshContentId();
    }
    settled_ = true;
  }
  return settledId_;
}

}  // namespace engine::internal
