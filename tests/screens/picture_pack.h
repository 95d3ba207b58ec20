#pragma once
// A fixture pack for pictures of whole screens: every sheet is numbered colour blocks, one
// colour a cell, so each pattern a screen draws lands on the screen as a colour of its own,
// and a screen can be compared pixel for pixel with a committed picture.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/png.h"
#include "screens/canvas_fixture.h"

namespace screens_test {

// The colour of cell n of every sheet, as the screen holds it (0xRRGGBBAA).
std::uint32_t cellColour(int n);
// A sheet of cw x ch cells, each its own colour but for its top row and left column, which
// stay transparent so neighbouring cells stand apart.
std::vector<std::uint8_t> cellSheet(int width, int height, int cw, int ch);
// The text file of `lines` (line k at index k), 240 lines long.
std::vector<std::uint8_t> textFileOf(const std::vector<std::string>& lines);
// "" when the two pictures are the same, else where they first differ.
std::string firstMismatch(const engine::Bitmap& got, const engine::Bitmap& want);

class PictureTest : public CanvasTest {
 protected:
  // Plain maps 0..196, placements, attributes, the text of `lines` and sheets 1, 2 and 5.
  void writeCellPack(const std::vector<std::string>& lines);
  // Makes the canvas and runs it through loading into the title.
  void bootToTitle();
  // Compares the game screen with the committed picture `name` in tests/screens/expected;
  // with VANTOR_WRITE_EXPECTED set it writes the picture instead and skips.
  void expectScreen(const std::string& name);
};

}  // namespace screens_test
