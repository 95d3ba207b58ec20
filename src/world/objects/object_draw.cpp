/*
 * Plans the drawing of the object table without drawing anything. Slots are walked in ascending
 * order; those not alive, too far from the player or hidden by their hurt timer are dropped, and
 * the rest become entries with a screen position, source rectangle and flip code.
 */
#include "world/objects/object_draw.h"

#include <cstdlib>

namespace world {

int objectFlipCode(std::int32_t flags) {
  const bool mirrorX = (flags & kFlagMirrorX) != 0;
  const bool mirrorY = (flags & kFlagMirrorY) != 0;
  if (mirrorX) return mirrorY ? 2 : 6;
  return mirrorY ? 4 : 0;
}

ObjectDrawList planObjectDraws(const GameRecord& r) {
  ObjectDrawList list;
  const long long playerX = r.objects.data()[0].at(kFieldX);
  for (int i = 1; i <= kDrawnObjects; ++i) {
    // The player's entry goes in ahead of the skip tests, so it is listed even when the object in
    // this slot is not drawn.
    if (i == kFirstFrontObject) list.items[std::size_t(list.count++)] = ObjectDraw{};
    const ObjectRecord& o = r.objects.data()[i];
    if (!o.alive()) continue;
    const bool fixed = o.at(kFieldScreenFixed) == 1;
    if (!fixed && std::llabs(o.at(kFieldX) - playerX) > kDrawRange) continue;
    // An odd timer hides the object. Comparing with 0 covers negative values too, where the
    // remainder is -1.
    if (o.at(kFieldHurtTimer) % 2 != 0) continue;
    // Pictures 7..13 are the stage pictures, all loaded into slot 6.
    int image = o.at(kFieldImage);
    if (image >= 7 && image <= 13) image = 6;
    ObjectDraw& d = list.items[std::size_t(list.count++)];
    d.slot = i;
    d.image = image;
    // Fields a script wrote wildly wrap round as the handset's 32-bit sums did.
    const long long x = 0LL + o.at(kFieldX) - o.at(kFieldFrameW) / 2 - 8 + o.at(kFieldDrawDX) -
                        (fixed ? 0 : r.scrollX);
    // The object's y is its bottom edge: y 100 with height 24 and no offset draws from 76.
    const long long y = 0LL + o.at(kFieldY) - o.at(kFieldFrameH) + o.at(kFieldDrawDY);
    d.x = static_cast<int>(x);
    d.y = static_cast<int>(y);
    d.srcX = o.at(kFieldFrameX);
    d.srcY = o.at(kFieldFrameY);
    d.w = o.at(kFieldFrameW);
    d.h = o.at(kFieldFrameH);
    d.flip = objectFlipCode(o.at(kFieldFlags));
  }
  return list;
}

}  // namespace world
