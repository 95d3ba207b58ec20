/*
 * Draws one map as a picture: tiles first, then the placed objects, the player's start point, and
 * labels for the exits and the map number on top. MapRenderer::load must succeed first, since
 * render works from the map, placement and motion tables it fills; pictures are read from the same
 * directory on first use and cached. All drawing ends in blend, which clips at the picture's edge,
 * so callers may pass positions partly or wholly outside it. An object with no drawable frame gets
 * a marker box and its motion number instead.
 */
#include "formats/map_render.h"

#include <algorithm>
#include <array>
#include <set>

#include "formats/game_numbers.h"
#include "formats/motion_commands.h"
#include "formats/png_read.h"

namespace formats {

namespace {

constexpr int kTile = 16;
constexpr int kTopRow = 4;      // the first map row the screen shows
constexpr int kShownRows = 15;  // rows 4..18; the last row of a map is never drawn
constexpr int kSheetColumns = 16;
constexpr int kLastFortressMap = 182;
constexpr int kMoveCommand = 1;
constexpr int kPlayerPicture = 2;
constexpr int kStageSlot = 6;

using Colour = std::array<uint8_t, 4>;
constexpr Colour kBlack = {0, 0, 0, 255};
constexpr Colour kWhite = {255, 255, 255, 255};
constexpr Colour kShade = {0, 0, 0, 170};
constexpr Colour kMarker = {255, 0, 255, 255};
constexpr Colour kStart = {255, 230, 0, 255};

// Mixes one RGBA pixel over the picture by its alpha and leaves the result opaque. For example,
// kShade (alpha 170) over white gives 255 * 85 / 255 = 85 in each channel.
void blend(RgbaPicture& out, int x, int y, const uint8_t* c) {
  if (!out.inside(x, y) || c[3] == 0) return;
  uint8_t* d = &out.rgba[(size_t(y) * size_t(out.width) + size_t(x)) * 4];
  const int a = c[3];
  for (int k = 0; k < 3; ++k) d[k] = uint8_t((c[k] * a + d[k] * (255 - a)) / 255);
  d[3] = 255;
}

void fill(RgbaPicture& out, int x, int y, int w, int h, const Colour& c) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) blend(out, xx, yy, c.data());
}

void frame(RgbaPicture& out, int x, int y, int w, int h, const Colour& c) {
  fill(out, x, y, w, 1, c);
  fill(out, x, y + h - 1, w, 1, c);
  fill(out, x, y, 1, h, c);
  fill(out, x + w - 1, y, 1, h, c);
}

// A w x h part of `from` at (sx, sy), drawn at (x, y), mirrored as the game mirrors it.
void blit(RgbaPicture& out, const RgbaPicture& from, int sx, int sy, int w, int h, int x, int y,
          bool mirrorX = false, bool mirrorY = false) {
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      const int fx = sx + (mirrorX ? w - 1 - xx : xx), fy = sy + (mirrorY ? h - 1 - yy : yy);
      // Source pixels beyond the sheet are skipped, so a short picture leaves what was drawn
      // before.
      if (from.inside(fx, fy)) blend(out, x + xx, y + yy, from.at(fx, fy));
    }
}

// A 3 x 5 font for the labels, drawn twice as large: digits, arrows and '#'.
const char* glyph(char c) {
  static const std::pair<char, const char*> glyphs[] = {
      {'0',
       "###"
       "#.#"
       "#.#"
       "#.#"
       "###"},
      {'1',
       ".#."
       "##."
       ".#."
       ".#."
       "###"},
      {'2',
       "###"
       "..#"
       "###"
       "#.."
       "###"},
      {'3',
       "###"
       "..#"
       ".##"
       "..#"
       "###"},
      {'4',
       "#.#"
       "#.#"
       "###"
       "..#"
       "..#"},
      {'5',
       "###"
       "#.."
       "###"
       "..#"
       "###"},
      {'6',
       "###"
       "#.."
       "###"
       "#.#"
       "###"},
      {'7',
       "###"
       "..#"
       ".#."
       ".#."
       ".#."},
      {'8',
       "###"
       "#.#"
       "###"
       "#.#"
       "###"},
      {'9',
       "###"
       "#.#"
       "###"
       "..#"
       "###"},
      {'<',
       "..#"
       ".#."
       "#.."
       ".#."
       "..#"},
      {'>',
       "#.."
       ".#."
       "..#"
       ".#."
       "#.."},
      {'^',
       ".#."
       "#.#"
       "..."
       "..."
       "..."},
      {'v',
       "..."
       "..."
       "..."
       "#.#"
       ".#."},
      {'#',
       "#.#"
       "###"
       "#.#"
       "###"
       "#.#"},
  };
  for (const auto& [ch, rows] : glyphs)
    if (ch == c) return rows;
  return nullptr;
}

constexpr int kScale = 2;
constexpr int kAdvance = 4 * kScale;
constexpr int kTextHeight = 5 * kScale;
constexpr int kPad = 2;

// Each character advances 8 pixels, three columns and a blank one at double size. The gap after
// the last is taken off and padding added on both sides: two characters take 16 - 2 + 4 = 18.
int labelWidth(const std::string& text) { return int(text.size()) * kAdvance - kScale + 2 * kPad; }
int labelHeight() { return kTextHeight + 2 * kPad; }

// `text` in white on a dark box whose top-left corner is (x, y), kept inside the picture.
void label(RgbaPicture& out, const std::string& text, int x, int y) {
  const int w = labelWidth(text), h = labelHeight();
  // The inner max keeps the upper bound from falling below 0 when the label is larger than the
  // picture, as std::clamp requires ordered bounds.
  x = std::clamp(x, 0, std::max(0, out.width - w));
  y = std::clamp(y, 0, std::max(0, out.height - h));
  fill(out, x, y, w, h, kShade);
  for (size_t i = 0; i < text.size(); ++i) {
    const char* rows = glyph(text[i]);
    if (!rows) continue;
    for (int gy = 0; gy < 5; ++gy)
      for (int gx = 0; gx < 3; ++gx)
        if (rows[gy * 3 + gx] == '#')
          fill(out, x + kPad + int(i) * kAdvance + gx * kScale, y + kPad + gy * kScale, kScale,
               kScale, kWhite);
  }
}

// Gives -1 for maps outside every stage's run, such as map 0 or those past 182.
int stageOf(int map) {
  for (int s = 0; s < int(stageFirstMaps().size()); ++s) {
    const std::vector<int> run = stageMapRun(s);
    if (!run.empty() && map >= run.front() && map <= run.back()) return s;
  }
  return -1;
}

// Reads a 16-bit operand stored low byte first.
int u16(const MotionRecord& rec, size_t at) { return rec[at] | rec[at + 1] << 8; }

// The first frame motion m draws: the first `move` that shows anything, in the motion or,
// when it has none (a motion that only chooses its next), in the motions it leads to.
const MotionRecord* firstFrame(const MotionPack& motions, int m) {
  std::vector<int> todo{m};
  std::set<int> seen;
  for (size_t next = 0; next < todo.size(); ++next) {
    // Motions can lead back to each other; skipping those already seen is what ends the search.
    if (!seen.insert(todo[next]).second) continue;
    for (uint32_t r = motions.first(todo[next]);
         r < motions.end(todo[next]) && r < motions.records.size(); ++r) {
      const MotionRecord& rec = motions.records[r];
      // Bytes 10 and 8 hold the frame's width and height; a move with either at zero draws nothing
      // and is passed over.
      if (rec[kCommandByte] == kMoveCommand && u16(rec, 10) > 0 && u16(rec, 8) > 0) return &rec;
      const CommandForm* form = commandByCode(rec[kCommandByte]);
      if (!form) continue;
      for (const OperandForm& op : form->operands)
        if (op.ref == RefKind::Motion && !componentIsZero(rec, op.parts[0]))
          todo.push_back(int(readComponent(rec, op.parts[0])));
    }
  }
  return nullptr;
}

}  // namespace

// A stage's run ends just before the next stage's first map: stage 0 covers 1..16. The last stage
// has no successor and ends at kLastFortressMap, giving 178..182. A stage number out of range
// gives an empty run.
std::vector<int> stageMapRun(int stage) {
  const std::vector<int>& firsts = stageFirstMaps();
  if (stage < 0 || stage >= int(firsts.size())) return {};
  const int last =
      stage + 1 < int(firsts.size()) ? firsts[size_t(stage) + 1] - 1 : kLastFortressMap;
  std::vector<int> run;
  for (int m = firsts[size_t(stage)]; m <= last; ++m) run.push_back(m);
  return run;
}

bool MapRenderer::load(const std::string& dataDir, std::string& error) {
  dir_ = dataDir;
  // Cached pictures belong to the previous directory and would otherwise be served for the new
  // one.
  pictures_.clear();
  Bytes bytes;
  const auto read = [&](const char* name) {
    if (readFile(dir_ + "/" + name, bytes)) return true;
    error = std::string(name) + ": missing";
    return false;
  };
  // Puts the file name in front of the reason the reader left in `error`, so it must run after the
  // failed read.
  const auto fail = [&](const char* name) {
    error = std::string(name) + ": " + error;
    return false;
  };
  if (!read("map/map.pac")) return false;
  if (!readMapPack(bytes, maps_, error)) return fail("map/map.pac");
  if (!read("bin/haichi.d")) return false;
  if (!readPlacements(bytes, placements_, error)) return fail("bin/haichi.d");
  if (!read("bin/allscript.d")) return false;
  if (!readMotionPack(bytes, motions_, error)) return fail("bin/allscript.d");
  return true;
}

// Null means the picture is missing or cannot be decoded. That outcome is cached too, as an empty
// picture, so a bad file is tried once per load.
const RgbaPicture* MapRenderer::picture(int number) {
  auto found = pictures_.find(number);
  if (found == pictures_.end()) {
    RgbaPicture p;
    Bytes png;
    std::string error;
    if (!readFile(dir_ + "/png/" + std::to_string(number) + ".png", png) ||
        !decodePNGToRGBA(png, p.width, p.height, p.rgba, error))
      p = RgbaPicture();
    found = pictures_.emplace(number, std::move(p)).first;
  }
  return found->second.width > 0 ? &found->second : nullptr;
}

int MapRenderer::pictureInSlot(int slot, int map) const {
  if (slot != kStageSlot) return slot;
  // Play loads the tile picture of the stage's first map into the slot.
  const int stage = stageOf(map);
  // Map 20 lies in stage 1 (maps 17..34), so slot 6 resolves to map 17's tile picture. A map
  // outside every stage uses its own.
  const int first = stage < 0 ? map : stageFirstMaps()[size_t(stage)];
  return size_t(first) < maps_.size() ? maps_[size_t(first)].tilePicture : -1;
}

bool MapRenderer::render(int map, RgbaPicture& out, std::string& error) {
  if (map < 0 || map >= int(maps_.size())) {
    error = "map " + std::to_string(map) + " is not in the map pack (maps 0.." +
            std::to_string(int(maps_.size()) - 1) + ")";
    return false;
  }
  const MapRecord& r = maps_[size_t(map)];
  // Column 0 is not drawn, so the picture is one tile narrower than the map, but at least one tile
  // wide. The height is fixed at 15 * 16 = 240.
  out = RgbaPicture(std::max(r.width - 1, 1) * kTile, kShownRows * kTile);
  fill(out, 0, 0, out.width, out.height, kBlack);

  // Tile pictures 7..13 are taken through the stage slot, so the stage's first map decides which
  // picture is really used.
  const int tileSlot = r.tilePicture >= 7 && r.tilePicture <= 13 ? kStageSlot : r.tilePicture;
  if (const RgbaPicture* tiles = picture(pictureInSlot(tileSlot, map)))
    for (int row = kTopRow; row < kTopRow + kShownRows && row < r.height; ++row)
      for (int col = 1; col < r.width; ++col) {
        // The tile number indexes a sheet of 16 columns: tile 37 is column 5, row 2, cut from (80,
        // 32).
        const int t = r.cell(col, row);
        blit(out, *tiles, (t % kSheetColumns) * kTile, (t / kSheetColumns) * kTile, kTile, kTile,
             (col - 1) * kTile, (row - kTopRow) * kTile);
      }

  for (const Placement& p : placements_) {
    if (p.map != map) continue;
    const MotionRecord* f = firstFrame(motions_, p.type);
    const RgbaPicture* from = nullptr;
    int w = 0, h = 0, sx = 0, sy = 0;
    if (f) {
      const int image = (*f)[0];
      from = picture(pictureInSlot(image >= 7 && image <= 13 ? kStageSlot : image, map));
      w = u16(*f, 10);
      h = u16(*f, 8);
      sx = (*f)[7];
      sy = (*f)[6];
      // A frame reaching past its sheet is treated as having no picture, so the marker appears
      // rather than a cut-off image.
      if (from && (sx + w > from->width || sy + h > from->height)) from = nullptr;
    }
    if (from) {
      // The placement point is the middle of the frame's bottom edge, shifted by the signed
      // offsets in bytes 5 and 4. Without the int8_t casts, a shift left or up would become a
      // large one right or down.
      blit(out, *from, sx, sy, w, h, p.x - w / 2 + int8_t((*f)[5]), p.y - h + int8_t((*f)[4]),
           (*f)[15] == 1, (*f)[14] == 1);
    } else {
      // The box spans 11 pixels centred on p.x and ends just above p.y; the number sits over it
      // with one row between.
      frame(out, p.x - 5, p.y - 11, 11, 11, kMarker);
      const std::string number = std::to_string(p.type);
      label(out, number, p.x - labelWidth(number) / 2, p.y - 12 - labelHeight());
    }
  }

  // The player stands at the start point as the game places it there.
  const int startX = r.startX - 16 - 8, startY = r.startY - 32 - 24;
  if (const RgbaPicture* player = picture(kPlayerPicture))
    blit(out, *player, 0, 0, 32, 32, startX, startY);
  frame(out, startX, startY, 32, 32, kStart);

  // Each exit's target at the edge it leaves by: the left-end ones at the left corners.
  const int middle = (out.height - labelHeight()) / 2, bottom = out.height - labelHeight();
  const auto exitLabel = [&](int e, const std::string& before, const std::string& after, int x,
                             int y, bool alignRight) {
    // Exits are stored as target + 1, so a stored 8 prints as 7, and 0 draws no label.
    if (r.exits[size_t(e)] == 0) return;
    const std::string text = before + std::to_string(r.exits[size_t(e)] - 1) + after;
    label(out, text, alignRight ? x - labelWidth(text) : x, y);
  };
  exitLabel(kExitLeft, "<", "", 0, middle, false);
  exitLabel(kExitRight, "", ">", out.width, middle, true);
  exitLabel(kExitUpLeft, "<^", "", 0, 0, false);
  exitLabel(kExitDownLeft, "<v", "", 0, bottom, false);
  exitLabel(kExitUp, "^", "", out.width / 2, 0, false);
  exitLabel(kExitDown, "v", "", out.width / 2, bottom, false);
  const std::string name = "#" + std::to_string(map);
  label(out, name, out.width - labelWidth(name), 0);
  return true;
}

}  // namespace formats
