/*
 * Works out which box of the window has to be drawn again and which draws that takes. planWindow
 * boxes the differences between the two draw lists, widens that box around draws that may not be
 * cut, and then picks the draws that reach into it and are not hidden. Nothing is kept between
 * calls, so the caller hands in both frames each time.
 */
#include "platform/engine/window_plan.h"

#include <algorithm>

namespace engine::internal {

// The result may take in pixels of neither box: x ranges [0, 2) and [8, 10) give [0, 10). Empty
// boxes are passed over, or their corners would stretch it.
PixelBox unite(const PixelBox& a, const PixelBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
  const PixelBox both{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
                      std::min(a.y1, b.y1)};
  // Boxes that do not meet give crossed corners; returning the default box makes such results
  // compare equal.
  return both.empty() ? PixelBox{} : both;
}

bool contains(const PixelBox& outer, const PixelBox& inner) {
  return inner.empty() || (outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 &&
                           outer.y1 >= inner.y1);
}

namespace {

// Where the two frames' draws differ, position by position: outside it every pixel is
// made by the same draws in the same order as last time.
PixelBox changedArea(const std::vector<WindowDraw>& before, const std::vector<WindowDraw>& now) {
  PixelBox changed;
  for (std::size_t i = 0; i < std::max(before.size(), now.size()); ++i) {
    const WindowDraw* was = i < before.size() ? &before[i] : nullptr;
    const WindowDraw* is = i < now.size() ? &now[i] : nullptr;
    if (was != nullptr && is != nullptr && was->words == is->words) continue;
    // A changed draw counts at both places: where it was, the pixels below must come back, and
    // where it is, it must appear. A draw put in at the front shifts the others by one position,
    // so they count as changed too unless their words match their new neighbour's.
    if (was != nullptr) changed = unite(changed, was->reach);
    if (is != nullptr) changed = unite(changed, is->reach);
  }
  return changed;
}

// Grows the area until no draw that cannot be cut crosses its edge.
PixelBox widenForWholeDraws(const std::vector<WindowDraw>& now, PixelBox area, PixelBox window) {
  // Widening for one draw can push the edge into another already passed, so the list is gone
  // through until a full pass adds nothing. Reaches are cut to the window first, which bounds the
  // growth.
  for (bool grew = true; grew;) {
    grew = false;
    for (const WindowDraw& draw : now) {
      const PixelBox reach = intersect(draw.reach, window);
      if (draw.cuttable || intersect(reach, area).empty() || contains(area, reach)) continue;
      area = unite(area, reach);
      grew = true;
    }
  }
  return area;
}

// One later draw has to cover all of `seen`; two that cover half each do not count, which costs an
// extra draw but no wrong pixel.
bool hiddenLater(const std::vector<WindowDraw>& now, std::size_t index, const PixelBox& seen) {
  for (std::size_t j = index + 1; j < now.size(); ++j) {
    if (contains(now[j].covers, seen)) return true;
  }
  return false;
}

}  // namespace

WindowPlan planWindow(const std::vector<WindowDraw>& before, const std::vector<WindowDraw>& now,
                      PixelBox window, bool known) {
  WindowPlan plan;
  PixelBox area = window;
  if (known) {
    area = intersect(changedArea(before, now), window);
    if (area.empty()) {
      plan.shown = WindowPlan::Shown::Nothing;
      return plan;
    }
    area = intersect(widenForWholeDraws(now, area, window), window);
  }
  plan.shown = area == window ? WindowPlan::Shown::Whole : WindowPlan::Shown::Part;
  plan.area = area;
  for (std::size_t i = 0; i < now.size(); ++i) {
    const PixelBox seen = intersect(now[i].reach, area);
    if (seen.empty() || hiddenLater(now, i, seen)) continue;
    plan.draws.push_back(int(i));
  }
  return plan;
}

}  // namespace engine::internal
