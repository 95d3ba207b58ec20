#pragma once
// The pad's pictures, drawn from the sources in content/pad/: the backdrop around the game
// screen, the cross and its arms, the round buttons, and the layout chooser.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "pack/pad/raster.h"

namespace pad_art {

// 5 x 7 letters, rows top to bottom, 'X' for ink.
using Glyphs = std::map<char, std::array<std::string, 7>>;
bool parseGlyphs(const std::string& text, Glyphs& out, std::string& error);

struct ButtonSource {
  std::string pack;
  std::string animation;
  std::string icon;
  std::string label;  // empty for none
  Rgba colour;
  bool small = false;  // drawn at half size, for the buttons in the design area's corners
};
bool parseButtons(const std::string& text, std::vector<ButtonSource>& out, std::string& error);

// Jump x, jump y, shot x, shot y per layout, design coordinates.
using Layouts = std::vector<std::array<int, 4>>;
bool parseLayouts(const std::string& text, Layouts& out, std::string& error);

enum class Direction { Up, Down, Left, Right };

inline constexpr int kPressSteps = 4;  // frames of a press animation, rest to pressed
inline constexpr int kGlowSteps = 6;   // frames of the chooser's highlight

Picture backdrop(int width, int height);
Picture crossBase(bool active);
Picture arm(Direction d, int step);
Picture button(const ButtonSource& b, const Glyphs& glyphs, int step);
Picture chooserPanel();
Picture chooserCell(int layout, const std::array<int, 4>& place, const Glyphs& glyphs, bool on,
                    int glowStep);

// Where a direction's arm picture sits from the cross's centre (design units, y up).
std::array<int, 2> armOffset(Direction d);

}  // namespace pad_art
