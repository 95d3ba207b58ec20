// The pad's pictures and animation data: the backdrop "pad/tex/vantor_1_bg.png", the
// sheet "pad/tex/vantor_ui.png" and "pad/vantor_ui.ssbp", drawn from content/pad/.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "formats/png_write.h"
#include "pack/pack_step.h"
#include "pack/pad/pad_art.h"
#include "platform/anim/anim_format.h"

namespace {

using pad_art::Picture;

// Serves both as the texture name in the animation data and as the path the sheet is written to,
// so the two agree.
constexpr const char* kSheet = "pad/tex/vantor_ui.png";
constexpr int kSheetWidth = 2048;

// Shelf packing into one sheet, two pixels apart so filtering never bleeds.
class Sheet {
 public:
  // The height is working room; finish() cuts the sheet down to the shelves in use.
  Sheet() : picture_(kSheetWidth, 4096) {}

  // Places the picture at the cursor and returns the frame that points to it. Two pictures 1000
  // wide land at x 2 and 1004; the cursor is then at 2006, so a third starts a new shelf at x 2,
  // below the tallest picture of the shelf before. A picture may be up to 2044 wide, which leaves
  // two pixels on either side.
  anim::Frame add(const Picture& p, int offsetX, int offsetY, int duration) {
    if (x_ + p.width + 2 > kSheetWidth) {
      x_ = 2;
      y_ += row_ + 2;
      row_ = 0;
    }
    picture_.blit(p, x_, y_);
    anim::Frame f;
    f.x = x_;
    f.y = y_;
    f.width = p.width;
    f.height = p.height;
    f.offsetX = offsetX;
    f.offsetY = offsetY;
    f.duration = duration;
    x_ += p.width + 2;
    row_ = std::max(row_, p.height);
    return f;
  }

  // Both pictures have the same width, so the rows line up and copying the first pixels in one run
  // is enough.
  Picture finish() const {
    Picture out(kSheetWidth, y_ + row_ + 2);
    std::copy_n(picture_.pixels.begin(), out.pixels.size(), out.pixels.begin());
    return out;
  }

 private:
  Picture picture_;
  int x_ = 2;
  int y_ = 2;
  int row_ = 0;
};

// Binary mode leaves line ends as they are in the file; the parsers cope with a trailing CR.
bool readSource(pack::Context& ctx, const char* name, std::string& out) {
  std::ifstream in(ctx.content / "pad" / name, std::ios::binary);
  if (!in) {
    ctx.error("pad: cannot read content/pad/" + std::string(name));
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool writePicture(pack::Context& ctx, const std::string& name, const Picture& p) {
  std::vector<std::uint8_t> png;
  std::string error;
  if (!formats::writeRGBAPNG(png, p.width, p.height, p.rgba(), error)) {
    ctx.error("pad: " + name + ": " + error);
    return false;
  }
  return ctx.writeFile(name, png);
}

// Parses all sources first, then draws every picture into the sheet while recording its frame in
// `data`, and writes files only at the end. A bad source therefore ends the step before anything
// is written.
void padStep(pack::Context& ctx) {
  std::string glyphText, buttonText, layoutText, error;
  if (!readSource(ctx, "glyphs.txt", glyphText) || !readSource(ctx, "buttons.txt", buttonText) ||
      !readSource(ctx, "layouts.txt", layoutText)) {
    return;
  }
  pad_art::Glyphs glyphs;
  std::vector<pad_art::ButtonSource> buttons;
  pad_art::Layouts layouts;
  if (!pad_art::parseGlyphs(glyphText, glyphs, error)) return ctx.error("pad: glyphs.txt " + error);
  if (!pad_art::parseButtons(buttonText, buttons, error)) {
    return ctx.error("pad: buttons.txt " + error);
  }
  if (!pad_art::parseLayouts(layoutText, layouts, error)) {
    return ctx.error("pad: layouts.txt " + error);
  }
  // The loop over the chooser cells below indexes exactly 0 to 5.
  if (layouts.size() != 6) return ctx.error("pad: layouts.txt must give six layouts");

  Sheet sheet;
  anim::AnimData data;
  data.textures = {kSheet};
  // The reference points into data.packs, and the next call may move that vector's elements.
  // Finish with one pack before asking for another, as the code below does.
  auto pack = [&data](const std::string& name) -> anim::Pack& {
    data.packs.push_back({name, {}});
    return data.packs.back();
  };

  // The braces are evaluated left to right, so the inactive cross is placed first and becomes
  // frame 0, with the active one after it.
  pack("pad_bg").animations.push_back({"virtual_bg",
                                       {sheet.add(pad_art::crossBase(false), 0, 0, 1),
                                        sheet.add(pad_art::crossBase(true), 0, 0, 4)}});

  const std::pair<const char*, pad_art::Direction> directions[] = {
      {"down", pad_art::Direction::Down},
      {"left", pad_art::Direction::Left},
      {"right", pad_art::Direction::Right},
      {"up", pad_art::Direction::Up}};
  for (const auto& [name, d] : directions) {
    anim::Animation a{std::string("btn_") + name, {}};
    const auto offset = pad_art::armOffset(d);
    // Every step of a press uses the same offset, so the arm stays put while its picture changes.
    for (int step = 0; step < pad_art::kPressSteps; ++step) {
      a.frames.push_back(sheet.add(pad_art::arm(d, step), offset[0], offset[1], 1));
    }
    pack(std::string("pad_") + name).animations.push_back(a);
  }

  for (const pad_art::ButtonSource& b : buttons) {
    anim::Animation a{b.animation, {}};
    for (int step = 0; step < pad_art::kPressSteps; ++step) {
      a.frames.push_back(sheet.add(pad_art::button(b, glyphs, step), 0, 0, 1));
    }
    pack(b.pack).animations.push_back(a);
  }

  pack("menu").animations.push_back({"menu", {sheet.add(pad_art::chooserPanel(), 0, 0, 1)}});

  for (int i = 0; i < 6; ++i) {
    // i 0 to 5 names the packs "v-pad_01" to "v-pad_06"; the same i + 1 goes to the drawing as the
    // layout number. The reference stays valid through this pass because pack() is not called
    // again until the next one.
    anim::Pack& cell = pack("v-pad_0" + std::to_string(i + 1));
    const std::array<int, 4>& place = layouts[std::size_t(i)];
    cell.animations.push_back(
        {"off", {sheet.add(pad_art::chooserCell(i + 1, place, glyphs, false, 0), 0, 0, 1)}});
    anim::Animation on{"on", {}};
    // Six glow frames of duration 2 make a cycle of 12, against the single still frame of "off".
    for (int step = 0; step < pad_art::kGlowSteps; ++step) {
      on.frames.push_back(
          sheet.add(pad_art::chooserCell(i + 1, place, glyphs, true, step), 0, 0, 2));
    }
    cell.animations.push_back(on);
  }

  // The animation data holds positions in this sheet, so it is written last and only once both
  // pictures have been written.
  if (!writePicture(ctx, kSheet, sheet.finish())) return;
  if (!writePicture(ctx, "pad/tex/vantor_1_bg.png", pad_art::backdrop(1280, 960))) return;
  ctx.writeFile("pad/vantor_ui.ssbp", anim::encode(data));
}

}  // namespace

VANTOR_PACK_STEP("pad", 60, padStep);
