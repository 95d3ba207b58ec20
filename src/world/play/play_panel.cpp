// The picture of a play frame: the map (with the rooms whose water moves), the flash, the
// objects and the player, the start blink, and the bottom panel with its bars, the captions
// and the score.
#include <algorithm>

#include "handset/graphics_helpers.h"
#include "world/map/map_view.h"
#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"
#include "world/play/play_numbers.h"
#include "world/play/screen_flash.h"
#include "world/player/player_numbers.h"
#include "world/state_codes.h"

namespace PL = world::play;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kEnergyColour = 0xFFE7A5;
constexpr std::uint32_t kLakeSky = 0x30B0F0;
constexpr std::uint32_t kTideSky = 0x38B8F8;
constexpr int kSkyHeight = 120;
constexpr int kReadyLine = 34;
constexpr int kReadyY = 112;
constexpr int kReadyBlink = 8;
constexpr int kScoreDigits = 8;
constexpr int kScoreFirstPattern = 27;

bool flashFrame(int screenFlash) {
  return screenFlash == 60 || screenFlash == 58 || screenFlash == 56;
}

// Both ring copies of a band of map layer `layer`, rows sy..sy + h at screen row y. A map
// layer is a render texture, whose rows are stored bottom-up, so the band's source rows are
// counted from the layer's foot.
void drawLayerBand(MyCanvas& c, GraphicsBrew& g, int layer, int y, int h, int sy) {
  const vantor::Image& picture = c.images[world::kFirstLayerSlot + layer];
  const int x = -world::kScreenLeftMargin - c.scrollX % world::kRingWidth;
  const int stored = picture.getHeight() - sy - h;
  drawImageBand(g, picture, x, y, h, stored);
  drawImageBand(g, picture, x + world::kRingWidth, y, h, stored);
}

void drawBackground(MyCanvas& c, GraphicsBrew& g) {
  const int layer = c.ShownMapLayer();
  if (c.mapNo == PL::kWaterMapA || c.mapNo == PL::kWaterMapB) {
    g.setColor(kLakeSky);
    g.fillRect(0, 0, 240, kSkyHeight);
    c.DrawMapLayer(g, layer, c.waterOffset);
    drawLayerBand(c, g, layer, 128, 112, 128);
    return;
  }
  if (c.mapNo == PL::kTideMap) {
    g.setColor(kTideSky);
    g.fillRect(0, 0, 240, kSkyHeight);
    c.DrawMapLayer(g, layer, 0);
    c.DrawMapLayer(g, layer, c.waterOffset);
    drawLayerBand(c, g, layer, 192, 48, 192);
    return;
  }
  if (!world::flashCoversScreen(c)) c.DrawMapLayer(g, layer, 0);
  world::drawFlash(c, g);
}

}  // namespace

void MyCanvas::DrawPlayScreen() {
  GraphicsBrew& g = screenGraphics;
  g.setClip(0, 0, 240, 240);
  drawBackground(*this, g);
  if (flashFrame(screenFlash)) world::drawWhiteFrame(*this, g);
  if (screenFlash > 0) --screenFlash;
  DrawScript();
  if (readyTimer > 0 && readyTimer % kReadyBlink != 0) {
    XCString(g, kReadyY, vantor::String(textLines[kReadyLine].c_str()));
  }
}

void MyCanvas::DrawBottomPanel(GraphicsBrew& g) {
  if (hudHidden != 0) {
    g.setColor(kBlack);
    g.fillRect(0, 184, 256, 56);
    return;
  }
  g.setColor(kWhite);
  g.fillRect(16, 214, 59, 10);
  g.setColor(kBlack);
  g.fillRect(17, 215, 57, 8);
  const int e = std::min(objects.data()[0].energy(), world::player::kFullEnergy);
  if (e > 0) {
    g.setColor(kEnergyColour);
    g.fillRect(18, 216, 2 * e - 1, 6);
    g.setColor(kWhite);
    g.fillRect(18, 218, 2 * e - 1, 2);
    g.setColor(kBlack);
    for (int k = 0; k < e - 1; ++k) g.fillRect(19 + 2 * k, 216, 1, 6);
  }
  DrawWeaponBar(g);
  if (bossAlive == 0 || bossEnergy <= 0 || !world::isBossRoom(*this)) return;
  g.setColor(kWhite);
  g.drawRect(136, 214, 59, 10);
  g.setColor(kBlack);
  g.fillRect(137, 215, 57, 8);
  g.setColor(PL::bossBarColour(stage, mapNo));
  const int ticks = std::min(bossEnergy, world::player::kFullEnergy);
  for (int k = 0; k < ticks; ++k) g.fillRect(138 + 2 * k, 216, 1, 6);
}

void MyCanvas::DrawCaptions(GraphicsBrew& g) {
  for (int slot = 0; slot < 3; ++slot) {
    const int line = captionSlots[3 * slot];
    if (line == 0 || !textLines.contains(line)) continue;
    XCString(g, captionSlots[3 * slot + 1] - 8, captionSlots[3 * slot + 2],
             vantor::String(textLines[line].c_str()));
  }
}

void MyCanvas::DrawScoreDigits(GraphicsBrew& g) {
  int value = score;
  int digits[kScoreDigits] = {};
  for (int k = kScoreDigits - 1; k >= 0; --k) {
    digits[k] = value % 10;
    value /= 10;
  }
  for (int k = 0; k < kScoreDigits; ++k) {
    GP(g, 1, 8, 8, 86 + 8 * k, 3, kScoreFirstPattern + digits[k]);
  }
}
