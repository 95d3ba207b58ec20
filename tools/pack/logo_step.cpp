// The maker logo and the title picture: pixel art from content/logo/, enlarged and placed
// on 720 x 720 pictures (the area the logo's fade covers) -> orvela_logo.png, title.png.
#include <string>
#include <vector>

#include "formats/picture.h"
#include "formats/pixel_art.h"
#include "formats/png_write.h"
#include "pack/pack_step.h"

namespace {

constexpr int kSide = 720;
// The title picture is centred over the 240 x 240 screen at three times its size.
constexpr int kScreenScale = kSide / 240;

struct Box {
  int x, y, w, h;
};

// The exit dialog's box on the screen (its white frame included), in title pixels.
constexpr Box kDialogBox{47 * kScreenScale, 89 * kScreenScale, 146 * kScreenScale,
                         82 * kScreenScale};

struct Canvas {
  std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(std::size_t(kSide) * kSide * 4, 0);

  void fill(const formats::Rgba& colour) {
    for (std::size_t i = 0; i < rgba.size(); i += 4)
      for (int c = 0; c < 4; ++c) rgba[i + std::size_t(c)] = colour[std::size_t(c)];
  }
  // Draws `art` enlarged `scale` times with its top-left at (x0, y0); fully transparent
  // pixels leave what is below.
  void place(const formats::IndexedPicture& art, int scale, int x0, int y0) {
    for (int y = 0; y < art.height * scale; ++y)
      for (int x = 0; x < art.width * scale; ++x) {
        const int px = x0 + x;
        const int py = y0 + y;
        if (px < 0 || py < 0 || px >= kSide || py >= kSide) continue;
        const std::uint8_t index = art.at(x / scale, y / scale);
        if (index >= art.palette.size()) continue;
        const formats::Rgba& colour = art.palette[index];
        if (colour[3] == 0) continue;
        std::uint8_t* out = &rgba[(std::size_t(py) * kSide + std::size_t(px)) * 4];
        for (int c = 0; c < 4; ++c) out[c] = colour[std::size_t(c)];
      }
  }
  // True when a pixel inside `box` is not fully transparent.
  bool coversAny(const Box& box) const {
    for (int y = box.y; y < box.y + box.h; ++y)
      for (int x = box.x; x < box.x + box.w; ++x)
        if (rgba[(std::size_t(y) * kSide + std::size_t(x)) * 4 + 3] != 0) return true;
    return false;
  }
};

bool load(pack::Context& context, const char* name, formats::IndexedPicture& art) {
  std::string error;
  if (!formats::loadPixelArt((context.content / "logo" / name).string(), art, error)) {
    context.error(error);
    return false;
  }
  return true;
}

void write(pack::Context& context, const char* name, const Canvas& canvas) {
  std::vector<std::uint8_t> png;
  std::string error;
  if (!formats::writeRGBAPNG(png, kSide, kSide, canvas.rgba, error)) {
    context.error(std::string(name) + ": " + error);
    return;
  }
  context.writeFile(name, png);
}

void buildLogo(pack::Context& context) {
  formats::IndexedPicture emblem;
  formats::IndexedPicture name;
  formats::IndexedPicture hero;
  if (!load(context, "orvela_logo.txt", emblem) || !load(context, "title_name.txt", name) ||
      !load(context, "hero.txt", hero))
    return;

  Canvas logo;
  logo.fill(emblem.palette[0]);
  constexpr int kLogoScale = 5;
  logo.place(emblem, kLogoScale, (kSide - emblem.width * kLogoScale) / 2,
             (kSide - emblem.height * kLogoScale) / 2);
  write(context, "orvela_logo.png", logo);

  // The title keeps the middle left clear for the menus, the bottom for the footer and the
  // exit dialog's box clear everywhere: the title sprite is drawn over the screen, so any
  // pixel of it inside the box would hide the dialog.
  Canvas title;
  constexpr int kNameScale = 6;
  constexpr int kHeroScale = 6;
  title.place(name, kNameScale, (kSide - name.width * kNameScale) / 2, 48);
  title.place(hero, kHeroScale, kSide - 2 - hero.width * kHeroScale, 290);
  if (title.coversAny(kDialogBox)) {
    context.error("title.png: the title picture covers the exit dialog's box");
    return;
  }
  write(context, "title.png", title);
}

}  // namespace

VANTOR_PACK_STEP("logo", 30, buildLogo);
