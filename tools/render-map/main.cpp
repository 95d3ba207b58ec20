// vantor-render-map: draws a whole map of a data folder, or every map of a stage, as PNG.
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "flags/flags.h"
#include "formats/map_render.h"
#include "formats/png_write.h"

namespace {

// A palette PNG when the picture has at most 256 colours (a map's always has), else RGBA.
bool encode(const formats::RgbaPicture& p, std::vector<uint8_t>& png, std::string& error) {
  // Colours get palette numbers in the order they first appear, scanning the pixels from the
  // start: the first colour is 0, the next new one 1, and a repeat reuses its number.
  std::map<std::array<uint8_t, 4>, uint8_t> entries;
  std::vector<std::array<uint8_t, 4>> palette;
  std::vector<uint8_t> indices;
  indices.reserve(p.rgba.size() / 4);
  for (size_t i = 0; i < p.rgba.size(); i += 4) {
    const std::array<uint8_t, 4> c = {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
    // emplace leaves an existing entry alone, so `it` points at the colour's number whether it is
    // new or known. With 256 colours stored the cast wraps to 0, but that entry is never used,
    // because the check below returns first.
    auto [it, fresh] = entries.emplace(c, uint8_t(palette.size()));
    if (fresh) {
      // The 257th distinct colour does not fit a one-byte index, so the indices gathered so far
      // are dropped and the untouched RGBA pixels are written instead.
      if (palette.size() == 256)
        return formats::writeRGBAPNG(png, p.width, p.height, p.rgba, error);
      palette.push_back(c);
    }
    indices.push_back(it->second);
  }
  return formats::writeIndexedPNG(png, p.width, p.height, indices, palette, error);
}

// Rendering and encoding share `error`, and encoding runs only after a successful render, so the
// message printed is from the step that failed.
bool writePicture(formats::MapRenderer& renderer, int map, const std::string& path) {
  formats::RgbaPicture picture;
  std::string error;
  std::vector<uint8_t> png;
  if (!renderer.render(map, picture, error) || !encode(picture, png, error)) {
    std::fprintf(stderr, "vantor-render-map: %s\n", error.c_str());
    return false;
  }
  if (!formats::writeFile(path, png)) {
    std::fprintf(stderr, "vantor-render-map: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data = "build/data";
  // Stays -1 unless --stage is given, since that option accepts only 0 to 15; the sign therefore
  // selects the mode below.
  long stage = -1;
  const flags::Command command{
      "vantor-render-map",
      "MAP OUT.png | --stage N OUT_DIR",
      "  Draws map MAP as play can show it (columns 1 on, rows 4 to 18) to OUT.png: its\n"
      "  tiles, each object at its placement in the first frame its motion draws (a\n"
      "  magenta box with the motion number when it draws none), the player at the start\n"
      "  point in a yellow frame, the exits' target maps at their edges (< left, > right,\n"
      "  ^ up, v down, <^ and <v up and down at the left end) and #MAP in the top right.\n"
      "  With --stage, draws every map of the stage's run to OUT_DIR/map-M.png.\n",
      {{"--data", "", "DIR", "the data folder (default build/data)",
        [&](const std::string& v) { return data = v, true; }},
       {"--stage", "", "N", "draw every map of stage N (0..15)",
        [&](const std::string& v) { return flags::parseNumber(v, 0, 15, stage); }}},
      1,
      2};
  std::vector<std::string> operands;
  if (auto status = flags::parse(command, argc, argv, operands)) return *status;
  // Stage mode must come with exactly one operand and single-map mode must not: `--stage 3 out`
  // passes, while `7` alone is refused for lack of OUT.png.
  if ((stage >= 0) != (operands.size() == 1))
    return flags::usageError(
        command, stage >= 0 ? "--stage takes one operand, OUT_DIR" : "MAP and OUT.png are needed");
  formats::MapRenderer renderer;
  std::string error;
  if (!renderer.load(data, error)) {
    std::fprintf(stderr, "vantor-render-map: %s/%s\n", data.c_str(), error.c_str());
    return 1;
  }
  if (stage < 0) {
    long map = 0;
    if (!flags::parseNumber(operands[0], 0, 255, map))
      return flags::usageError(command, "MAP '" + operands[0] + "' is not a map number 0..255");
    return writePicture(renderer, int(map), operands[1]) ? 0 : 1;
  }
  std::error_code ec;
  // Passing `ec` keeps a failure here from throwing; a folder that could not be made shows up as a
  // failed write below.
  std::filesystem::create_directories(operands[0], ec);
  // The first map that fails ends the run with status 1; pictures already written stay in the
  // folder.
  for (int map : formats::stageMapRun(int(stage)))
    if (!writePicture(renderer, map, operands[0] + "/map-" + std::to_string(map) + ".png"))
      return 1;
  return 0;
}
