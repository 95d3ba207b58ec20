#pragma once
// A headless engine view with the 1280 x 720 design area, the handset screen and overlay
// targets made as the game canvas makes them, and a clean frame for every test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "handset/graphics_brew.h"
#include "handset/render_manager.h"
#include "platform/engine/node.h"
#include "platform/engine/texture.h"

namespace handset_test {

class HeadlessScreen : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Draws the frame's pool into the targets and reads the 240 x 240 screen.
  engine::Bitmap drawFrame();
  // The overlay as last drawn, the right way up.
  engine::Bitmap overlayPixels() const;
  // Ends the frame: frees what it drew, as the next frame's start does.
  void endFrame();

  kelp_lib::Lib_Render_Manager& manager() { return *kelp_lib::Lib_Render_Manager::getInstance(); }

  engine::Layer* gameLayer = nullptr;
};

// 0xRRGGBBAA of an opaque 0xRRGGBB.
constexpr std::uint32_t opaque(std::uint32_t rgb) { return rgb << 8 | 0xFF; }
constexpr std::uint32_t Transparent = 0;

// The first pixel where two pictures differ, as text; "" when they are the same.
std::string firstDifference(const engine::Bitmap& got, const engine::Bitmap& want);

}  // namespace handset_test
