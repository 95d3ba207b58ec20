#include "world/reload/reload.h"

#include <mutex>
#include <set>

#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"
#include "world/reload/reload_files.h"
#include "world/state_codes.h"

namespace world {

namespace {

namespace S = state;

// The watcher runs on a thread of its own; this is all it shares with the frame.
struct Pending {
  std::mutex lock;
  std::set<std::string> files;
  std::string caption;
  std::function<void(const std::string&)> report;
};

Pending& pending() {
  static Pending p;
  return p;
}

// The caption's strip across the top of the 240 x 240 screen.
constexpr int kCaptionHeight = 11;
constexpr int kCaptionX = 2;
constexpr int kCaptionTextSize = 8;
constexpr int kTextOriginX = 24;
constexpr int kTextOriginY = 8;
constexpr std::uint32_t kCaptionBack = 0x600000;
constexpr std::uint32_t kCaptionText = 0xFFFFFF;

}  // namespace

void requestReload(const std::vector<std::string>& files) {
  Pending& p = pending();
  std::lock_guard<std::mutex> hold(p.lock);
  p.files.insert(files.begin(), files.end());
}

void showReloadError(const std::string& line) {
  Pending& p = pending();
  std::lock_guard<std::mutex> hold(p.lock);
  p.caption = line;
}

void setReloadReporter(std::function<void(const std::string&)> report) {
  Pending& p = pending();
  std::lock_guard<std::mutex> hold(p.lock);
  p.report = std::move(report);
}

void clearReloadState() {
  Pending& p = pending();
  std::lock_guard<std::mutex> hold(p.lock);
  p.files.clear();
  p.caption.clear();
}

bool reloadIsSafe(const MyCanvas& c) {
  switch (c.gameState) {
    case S::kTitle:
    case S::kStageSelect:
    case S::kRecords:
    case S::kKeyConfig:
      return true;
    // Play, once the map is entered and until it is left, outside a boss's room.
    case S::kPlay:
    case S::kBeamIn:
      return c.subState == 1 && !isBossRoom(c);
    // The rest hold pictures, maps or scripts half way: a boss fight, a map being left or
    // entered, the menus over play (which draw the map they came from), loading, the
    // screens after a stage and the endings.
    default:
      return false;
  }
}

void applyPendingReload(MyCanvas& c) {
  Pending& p = pending();
  std::vector<std::string> files;
  std::function<void(const std::string&)> report;
  {
    std::lock_guard<std::mutex> hold(p.lock);
    if (p.files.empty() || !reloadIsSafe(c)) return;
    files.assign(p.files.begin(), p.files.end());
    p.files.clear();
    report = p.report;
  }
  const std::string taken = takeFiles(c, files);
  if (report && !taken.empty()) report(taken);
}

void drawReloadCaption(MyCanvas& c) {
  std::string line;
  {
    Pending& p = pending();
    std::lock_guard<std::mutex> hold(p.lock);
    if (p.caption.empty()) return;
    line = p.caption;
  }
  GraphicsBrew& g = c.screenGraphics;
  g.setColor(kCaptionBack);
  g.fillRect(0, 0, 240, kCaptionHeight);
  g.setColor(kCaptionText);
  // Handset text is placed from its own origin; what runs past the screen's right is cut.
  g.drawString(vantor::String(line.c_str()), kCaptionX + kTextOriginX, 1 + kTextOriginY, 1,
               kCaptionTextSize);
}

}  // namespace world
