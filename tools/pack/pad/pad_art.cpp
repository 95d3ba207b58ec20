/*
 * Draws the pad's pictures as layers painted back to front: shapes are combined, turned into
 * coverage masks and blended with a colour or gradient. Backdrop, cross, arms and chooser panel
 * rasterise their shapes on each call. Buttons and chooser cells instead take masks from one map
 * that lives as long as the program. A mask is found by its string key alone, so whatever changes
 * a shape must also change its key. Pictures have y down, while armOffset and the chooser's layout
 * positions have y up.
 */
#include "pack/pad/pad_art.h"

#include <cmath>
#include <functional>
#include <map>

namespace pad_art {

namespace {

const Rgba kWhite{1, 1, 1, 1};
const Rgba kBlack{0, 0, 0, 1};
const Rgba kAccent = hex("#5cc8ff");
const Rgba kGold = hex("#ffd24a");

Box whole(const Picture& p) { return {0, 0, float(p.width), float(p.height)}; }

Shape intersect(Shape a, Shape b) {
  return [=](float x, float y) { return a(x, y) && b(x, y); };
}

// A shape drawn in its own units around (0, 0), placed at (cx, cy) and scaled.
Shape place(Shape s, float cx, float cy, float scale) {
  return [=](float x, float y) { return s((x - cx) / scale, (y - cy) / scale); };
}

// A line from a to b with round ends; width is the full thickness, so width 10 accepts points up
// to 5 away. The point is projected onto the line, and clamping t to 0..1 stops the line from
// running on past its ends. The two ends must differ, because the squared length is the divisor.
Shape capsule(float ax, float ay, float bx, float by, float width) {
  return [=](float x, float y) {
    const float dx = bx - ax, dy = by - ay;
    float t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    const float px = ax + t * dx - x, py = ay + t * dy - y;
    return px * px + py * py <= width * width / 4;
  };
}

Shape rightOf(float x0) {
  return [=](float x, float) { return x >= x0; };
}

Shape below(float y0) {
  return [=](float, float y) { return y >= y0; };
}

// Icons in a 64-unit box around (0, 0), y down.
Shape icon(const std::string& name) {
  if (name == "ok") return unite(capsule(-22, 0, -6, 16, 10), capsule(-6, 16, 24, -16, 10));
  if (name == "back") {
    Shape head = polygon({{{-30, -6}, {-14, -19}, {-14, 7}}});
    // The half ring meets both bars without a step: its upper end spans y -11 to -1, as does a bar
    // of width 10 at -6, and its lower end spans 13 to 23, as does the bar at 18.
    Shape curve = intersect(ring(12, 6, 7, 17), rightOf(12));
    return unite(unite(head, capsule(-16, -6, 12, -6, 10)),
                 unite(curve, capsule(12, 18, -6, 18, 10)));
  }
  if (name == "jump") {
    Shape top = unite(capsule(-18, -2, 0, -20, 9), capsule(0, -20, 18, -2, 9));
    Shape low = unite(capsule(-18, 16, 0, -2, 9), capsule(0, -2, 18, 16, 9));
    return unite(top, low);
  }
  if (name == "shot") {
    Shape lines = unite(capsule(-28, -10, -10, -10, 5),
                        unite(capsule(-32, 0, -8, 0, 5), capsule(-28, 10, -10, 10, 5)));
    return unite(circle(12, 0, 12), lines);
  }
  if (name == "weapon") {
    std::vector<std::array<float, 2>> star;
    for (int i = 0; i < 10; ++i) {
      const float r = i % 2 == 0 ? 26.0f : 11.0f;
      // Starts at -90 degrees, which is up because y points down, then goes round in steps of 36,
      // alternating tips at 26 and notches at 11. The first point is (0, -24) after the shift by
      // 2.
      const float a = float(i) * 3.14159265f / 5.0f - 3.14159265f / 2.0f;
      star.push_back({r * std::cos(a), r * std::sin(a) + 2});
    }
    return polygon(star);
  }
  if (name == "menu") {
    return unite(capsule(-20, -14, 20, -14, 7),
                 unite(capsule(-20, 0, 20, 0, 7), capsule(-20, 14, 20, 14, 7)));
  }
  if (name == "option") {
    Shape gear = circle(0, 0, 18);
    for (int i = 0; i < 8; ++i) {
      const float a = float(i) * 3.14159265f / 4.0f;
      gear = unite(
          gear, capsule(16 * std::cos(a), 16 * std::sin(a), 25 * std::cos(a), 25 * std::sin(a), 9));
    }
    return subtract(gear, circle(0, 0, 8));
  }
  if (name == "trophy") {
    Shape bowl = unite(roundRect(-18, -24, 18, -8, 3), intersect(circle(0, -8, 18), below(-8)));
    Shape handles = unite(ring(-18, -14, 5, 9), ring(18, -14, 5, 9));
    return unite(unite(bowl, handles),
                 unite(roundRect(-4, 8, 4, 17, 1), roundRect(-14, 16, 14, 24, 3)));
  }
  // Any other name gives a circle of radius 0, which contains only its centre. Since button places
  // it on whole coordinates, coverage's sample points miss it and nothing is drawn.
  return circle(0, 0, 0);
}

// The lettering as one shape: each inked cell a whole square of whole pixels, so that the
// labels come out as sharp as the game's own text.
Shape textShape(const Glyphs& glyphs, const std::string& s, float cx, float cy, float scale,
                Box& box) {
  std::vector<std::array<std::string, 7>> letters;
  for (char c : s) {
    auto g = glyphs.find(c);
    // A character without a glyph still takes up its width: its rows are empty strings, which the
    // size test below treats as no ink.
    letters.push_back(g != glyphs.end() ? g->second : std::array<std::string, 7>{});
  }
  // Each letter takes six cells, five of ink and one gap, and the last gap is dropped. Four
  // letters at scale 3 are 69 wide; centred on x 92 they start at 57.5, floored to 57 so that
  // cells line up with pixels as long as the scale is whole.
  const float width = (6.0f * float(s.size()) - 1.0f) * scale;
  const float left = std::floor(cx - width / 2);
  const float top = std::floor(cy - 3.5f * scale);
  box = {left, top, left + width, top + 7 * scale};
  return [=](float x, float y) {
    const float u = (x - left) / scale, v = (y - top) / scale;
    if (u < 0 || v < 0 || v >= 7) return false;
    const auto index = std::size_t(u / 6);
    const int col = int(u) - int(index) * 6;
    if (index >= letters.size() || col >= 5) return false;
    const std::string& row = letters[index][std::size_t(v)];
    return row.size() == 5 && row[std::size_t(col)] == 'X';
  };
}

// Masks of a 184 x 184 picture, made once and shared by every picture that needs them.
const Mask& cachedMask(const std::string& key, const std::function<Mask()>& make) {
  // References into a std::map stay valid while more masks are added, which button and chooserCell
  // rely on when they hold several at once. The maker runs only when the key is new; a later call
  // with the same key and another shape gets the first mask.
  static std::map<std::string, Mask> cache;
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, make()).first;
  return it->second;
}

Mask mask184(const Shape& shape, Box box = {0, 0, 184, 184}) {
  return coverage(shape, 184, 184, box);
}

Shape plus(float c, float half, float reach, float radius) {
  return unite(roundRect(c - reach, c - half, c + reach, c + half, radius),
               roundRect(c - half, c - reach, c + half, c + reach, radius));
}

}  // namespace

std::array<int, 2> armOffset(Direction d) {
  switch (d) {
    case Direction::Up:
      return {0, 86};
    case Direction::Down:
      return {0, -86};
    case Direction::Left:
      return {-86, 0};
    case Direction::Right:
      return {86, 0};
  }
  return {0, 0};
}

Picture backdrop(int width, int height) {
  Picture p(width, height);
  const float mid = float(height) / 2;
  const Rgba edge = hex("#090e18"), centre = hex("#152036");
  for (int y = 0; y < height; ++y) {
    const Rgba row = mix(centre, edge, std::fabs(float(y) + 0.5f - mid) / mid);
    for (int x = 0; x < width; ++x) p.blend(x, y, row, 1.0f);
  }
  // Faint diagonal lines; only pixels near a line are sampled.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A pixel's samples have u + v between m and m + 2, and a line is where that sum modulo 28
      // is below 1.5. So m 0 and 1 can hit it, and 27 too by wrapping past 28, while m 26 reaches
      // only 27.75. They get 13, 1 and 10 of the 16 samples.
      const int m = (x + y) % 28;
      if (m > 1 && m < 27) continue;
      int fine = 0;
      for (int s = 0; s < 16; ++s) {
        const float u = float(x) + (float(s % 4) + 0.5f) / 4,
                    v = float(y) + (float(s / 4) + 0.5f) / 4;
        if (std::fmod(u + v, 28.0f) < 1.5f) ++fine;
      }
      p.blend(x, y, withAlpha(kWhite, 0.025f), float(fine) / 16);
    }
  }
  // A plate under the cross, where the pad's directions sit on a 720-high screen.
  const float padY = mid + 360 - 178;
  p.fill(circle(141, padY, 118), {0, padY - 120, 262, padY + 120}, hex("#1c2740", 0.55f));
  p.fill(ring(141, padY, 116, 119), {0, padY - 120, 262, padY + 120}, hex("#2f3d5c", 0.7f));
  // The bezel around the 720 x 720 game screen.
  const float cx = float(width) / 2;
  // The bezel reaches 14 beyond the screen's half side of 360. The dark inner plate is painted
  // last and reaches 6 beyond it, which leaves a visible frame 8 wide.
  const Box bezel{cx - 374, mid - 374, cx + 374, mid + 374};
  p.fill(roundRect(bezel.x0, bezel.y0, bezel.x1, bezel.y1, 20), bezel, hex("#2b3854"));
  p.fill(roundRect(bezel.x0 + 16, bezel.y0 + 2, bezel.x1 - 16, bezel.y0 + 3.5f, 0.7f), bezel,
         withAlpha(kWhite, 0.15f));
  p.fill(roundRect(cx - 366, mid - 366, cx + 366, mid + 366, 12), bezel, hex("#03050a"));
  return p;
}

Picture crossBase(bool active) {
  Picture p(272, 272);
  const Box all = whole(p);
  // The larger plus goes down first and the body, 4 smaller at each edge, over it, so a border
  // remains. The body is translucent, so the border colour also tints it.
  p.fill(plus(136, 50, 132, 25), all, active ? withAlpha(kAccent, 0.95f) : hex("#aab6cc", 0.45f));
  const Rgba top = hex("#2c3954", 0.78f), bottom = hex("#131a28", 0.78f);
  p.fill(plus(136, 46, 128, 22), all, [&](float, float y) { return mix(top, bottom, y / 272); });
  p.fill(circle(136, 136, 34), all, hex("#0d131e", 0.7f));
  p.fill(ring(136, 136, 34, 37), all, hex("#aab6cc", active ? 0.6f : 0.3f));
  return p;
}

Picture arm(Direction d, int step) {
  const float t = float(step) / float(kPressSteps - 1);
  // Drawn pointing up, then turned: each direction maps its pixels into the up picture.
  auto turn = [d](Shape s) -> Shape {
    // Takes a point of the turned picture and asks the upright shape about the matching point. For
    // Right, (72, 46) looks up (46, 20), the arrow's tip.
    return [=](float x, float y) {
      switch (d) {
        case Direction::Up:
          return s(x, y);
        case Direction::Down:
          return s(x, 92 - y);
        case Direction::Left:
          return s(y, x);
        case Direction::Right:
          return s(y, 92 - x);
      }
      return false;
    };
  };
  Picture p(92, 92);
  const Box all = whole(p);
  // The rectangle runs past the picture's 92 units, so only the outer end shows round corners and
  // the end towards the centre is cut straight.
  if (step > 0) p.fill(turn(roundRect(4, 6, 88, 120, 20)), all, withAlpha(kAccent, 0.6f * t));
  const Shape arrow = polygon({{{46, 20}, {68, 50}, {24, 50}}});
  p.fill(turn(arrow), all, withAlpha(mix(hex("#b8c4da"), kWhite, t), 0.75f + 0.25f * t));
  return p;
}

Picture button(const ButtonSource& b, const Glyphs& glyphs, int step) {
  const float t = float(step) / float(kPressSteps - 1);
  const Mask& shadow = cachedMask("button shadow", [] { return mask184(circle(92, 96, 86)); });
  const Mask& disc = cachedMask("button disc", [] { return mask184(circle(92, 92, 84)); });
  const Mask& rim = cachedMask("button rim", [] { return mask184(ring(92, 92, 79, 85)); });
  const Mask& line = cachedMask("button line", [] { return mask184(ring(92, 92, 70, 71.5f)); });
  const float iconY = b.label.empty() ? 92.0f : 76.0f;
  const Mask& mark = cachedMask("icon " + b.icon + " " + std::to_string(int(iconY)), [&] {
    return mask184(place(icon(b.icon), 92, iconY, 1.0f), {52, iconY - 40, 132, iconY + 40});
  });
  // The key holds the text only, so glyphs must be the same in every call.
  const Mask& label = cachedMask("label " + b.label, [&] {
    Box box{};
    const Shape shape = textShape(glyphs, b.label, 92, 130, 3.0f, box);
    return mask184(shape, box);
  });

  Picture p(184, 184);
  p.fill(shadow, withAlpha(kBlack, 0.3f - 0.15f * t));
  const Rgba inner = withAlpha(mix(b.colour, kWhite, 0.1f + 0.25f * t), 0.45f + 0.4f * t);
  const Rgba outer = withAlpha(mix(b.colour, kBlack, 0.5f - 0.2f * t), 0.62f + 0.3f * t);
  p.fill(disc, [&](float x, float y) {
    // The gradient's centre lies 12 above the disc's, which lights the upper part. The divisor 96
    // is the distance to the disc's lowest point, 84 + 12, so the outer colour is fully reached
    // there.
    const float r = std::sqrt((x - 92) * (x - 92) + (y - 80) * (y - 80)) / 96.0f;
    return mix(inner, outer, std::fmin(1.0f, r));
  });
  p.fill(rim, withAlpha(mix(b.colour, kWhite, 0.3f + 0.5f * t), 0.95f));
  p.fill(line, withAlpha(kWhite, 0.12f * (1 - t)));
  // Pressed in: the icon and label sink a little.
  const int sink = int(std::lround(2 * t));
  const Rgba ink = withAlpha(kWhite, 0.82f + 0.18f * t);
  p.fill(mark, ink, 0, sink);
  if (!b.label.empty()) p.fill(label, ink, 0, sink);
  return b.small ? p.halved() : p;
}

Picture chooserPanel() {
  Picture p(680, 520);
  const Box all = whole(p);
  p.fill(roundRect(6, 10, 678, 520, 30), all, withAlpha(kBlack, 0.35f));
  const Rgba top = hex("#1b263b", 0.95f), bottom = hex("#0e1522", 0.95f);
  p.fill(roundRect(2, 2, 678, 516, 28), all,
         [&](float, float y) { return mix(top, bottom, y / 520); });
  p.fill(subtract(roundRect(2, 2, 678, 516, 28), roundRect(5, 5, 675, 513, 25)), all,
         withAlpha(kAccent, 0.55f));
  p.fill(roundRect(24, 22, 656, 82, 14), all, hex("#243352", 0.95f));
  p.fill(roundRect(240, 88, 440, 91, 1.5f), all, withAlpha(kAccent, 0.7f));
  return p;
}

Picture chooserCell(int layout, const std::array<int, 4>& place, const Glyphs& glyphs, bool on,
                    int glowStep) {
  static constexpr float kGlow[kGlowSteps] = {0.35f, 0.6f, 0.85f, 1.0f, 0.85f, 0.6f};
  // The highlight peaks at step 3 and falls again, so step 5 leads back to step 0 smoothly.
  // glowStep must not be negative.
  const float g = on ? kGlow[glowStep % kGlowSteps] : 0.0f;
  // The right-hand part of the screen (x 900 to 1280, y 0 to 460), a third of its size.
  const Box mini{56, 26, 170, 164};
  auto at = [&](int ex, int ey) -> std::array<float, 2> {
    // Design y points up, so it is flipped from 460. At scale 0.3 the 380 x 460 area fills the 114
    // x 138 of mini; (1173, 409) lands at about (137.9, 41.3).
    return {mini.x0 + float(ex - 900) * 0.3f, mini.y0 + float(460 - ey) * 0.3f};
  };
  const Shape screen = roundRect(mini.x0, mini.y0, mini.x1, mini.y1, 6);
  auto border = [](float w) {
    return mask184(
        subtract(roundRect(4, 4, 180, 180, 16), roundRect(4 + w, 4 + w, 180 - w, 180 - w, 16 - w)));
  };
  const Mask& glow = cachedMask("cell glow", [] {
    return mask184(subtract(roundRect(0, 0, 184, 184, 20), roundRect(4, 4, 180, 180, 16)));
  });
  const Mask& base = cachedMask("cell base", [] { return mask184(roundRect(4, 4, 180, 180, 16)); });
  const Mask& thin = cachedMask("cell border 3", [&] { return border(3); });
  const Mask& wide = cachedMask("cell border 4", [&] { return border(4); });
  const Mask& panel = cachedMask("cell screen", [&] { return mask184(screen, mini); });
  const Mask& edge = cachedMask("cell screen edge", [&] {
    return mask184(
        subtract(screen, roundRect(mini.x0 + 2, mini.y0 + 2, mini.x1 - 2, mini.y1 - 2, 4)), mini);
  });
  // The keys built from this carry the layout number but not the positions, so a given layout must
  // come with the same place array in every call.
  const std::string id = std::to_string(layout);
  const Mask& digit = cachedMask("cell digit " + id, [&] {
    Box box{};
    const Shape shape = textShape(glyphs, id, 30, 34, 4.0f, box);
    return mask184(shape, box);
  });

  Picture p(184, 184);
  if (on) p.fill(glow, withAlpha(kGold, 0.5f * g));
  p.fill(base, on ? hex("#24324e", 0.96f) : hex("#1a2335", 0.94f));
  p.fill(on ? wide : thin, on ? mix(kGold, kWhite, 0.25f * g) : hex("#4a5875"));
  p.fill(digit, on ? kGold : hex("#8a96b0"));
  p.fill(panel, hex("#0b101a", 0.95f));
  const float strength = on ? 0.9f : 0.6f;
  struct Mark {
    int x, y;
    Rgba colour;
    const char* letter;
  };
  const Mark marks[] = {{1173, 409, hex("#5b7fe0"), "W"},
                        {place[2], place[3], hex("#e8843a"), "S"},
                        {place[0], place[1], hex("#3fbf5f"), "J"}};
  for (const Mark& m : marks) {
    const auto c = at(m.x, m.y);
    const std::string key = id + " " + m.letter;
    const Mask& disc = cachedMask("cell disc " + key, [&] {
      // Clipped to the small screen: the W disc, centred at y 41.3 with radius 29, would otherwise
      // stick out above the top edge at 26.
      return mask184(intersect(circle(c[0], c[1], 29), screen), mini);
    });
    const Mask& rim = cachedMask("cell rim " + key, [&] {
      return mask184(intersect(ring(c[0], c[1], 27, 29.5f), screen), mini);
    });
    const Mask& letter = cachedMask("cell letter " + key, [&] {
      Box box{};
      const Shape shape = textShape(glyphs, m.letter, c[0], c[1], 3.0f, box);
      return mask184(shape, box);
    });
    p.fill(disc, withAlpha(m.colour, strength));
    p.fill(rim, withAlpha(mix(m.colour, kWhite, 0.4f), strength));
    p.fill(letter, withAlpha(kWhite, strength));
  }
  p.fill(edge, hex("#3a4762"));
  return p;
}

}  // namespace pad_art
