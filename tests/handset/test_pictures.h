#pragma once
// Pictures the drawing tests share, made from PNG bytes written by the tests.
#include <cstdint>

#include "handset/image.h"

namespace handset_test {

// The colour of pixel (x, y) of the distinct picture: (x * 30, y * 40, 200).
std::uint32_t sourceColour(int x, int y);
// An 8 x 6 picture whose every pixel has a colour of its own.
vantor::Image distinctPicture();
// A w x h picture of one colour.
vantor::Image plainPicture(int w, int h, std::uint32_t rgb);

}  // namespace handset_test
