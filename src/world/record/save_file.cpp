#include <string>

#include "device/lib_file_manager.h"
#include "platform/engine/files.h"
#include "world/my_canvas.h"
#include "world/record/save_layout.h"
#include "world/state_codes.h"

namespace {

// About three seconds at the menus' 15 frames a second.
constexpr int kNoticeFrames = 45;
constexpr std::uint32_t kNoticeBand = 0x000000;
constexpr std::uint32_t kNoticeText = 0xFFFFFF;
constexpr int kNoticeTop = 220;
constexpr int kNoticeHeight = 20;
constexpr int kNoticeSize = 12;

std::string savePath() { return kelp_lib::Lib_FileManager::getSavePathStatic("scratchpad"); }

}  // namespace

void MyCanvas::loadSaveFile() {
  const std::string path = savePath();
  // A game killed while it wrote the save leaves its temporary file; the save itself is
  // whole, and the leftover goes now rather than at the next change of an option.
  engine::FileUtils::removeLeftoverTemporaries(path);
  // A file far larger than any save is not read at all, and so is left alone as an
  // unreadable one is; anything smaller is read and, when not a save, kept aside (an
  // empty file holds nothing to keep).
  const engine::FileRead read = saveFile.take(
      path, kelp_lib::Lib_FileManager::loadFileDataStatic(path, engine::kPlayerTextLimit));
  if (acceptSave(read.bytes ? *read.bytes : std::vector<std::uint8_t>())) return;
  if (read.bytes && !read.bytes->empty()) {
    saveFile.setAside(path, "holds " + std::to_string(read.bytes->size()) +
                                " bytes where a save holds " + std::to_string(world::kSaveBytes));
  }
  soundPlayer.setVolume(60);
  scratchPad_Write();
}

void MyCanvas::scratchPad_Write() {
  const std::vector<std::uint8_t> buffer(saveArea.begin(), saveArea.end());
  if (buffer.size() != world::kSaveBytes) return;
  bool written = false;
  if (saveFile.mayWrite()) {
    int error = 0;
    written = kelp_lib::Lib_FileManager::fileWriteStatic(buffer, "scratchpad", &error);
    saveFile.wrote(savePath(), written, error);
  }
  if (!written && saveFile.takeFirstFailure()) saveNoticeFrames = kNoticeFrames;
}

void MyCanvas::DrawSaveNotice() {
  // The logo's picture covers the screen: a failure while it shows (the first save of a
  // fresh block is written then) waits for the screen to show.
  if (saveNoticeFrames <= 0 || gameState == world::state::kLogo) return;
  --saveNoticeFrames;
  GraphicsBrew& g = screenGraphics;
  // The screens keep their own clip and colour from frame to frame.
  const int x = g.clipX, y = g.clipY, w = g.clipW, h = g.clipH;
  const std::uint32_t colour = std::uint32_t(g.red) << 16 | std::uint32_t(g.green) << 8 | g.blue;
  g.setClip(0, 0, 240, 240);
  g.setColor(kNoticeBand);
  g.fillRect(0, kNoticeTop, 240, kNoticeHeight);
  g.setColor(kNoticeText);
  g.drawString(vantor::String("NOT SAVED"), 120, kNoticeTop + 14, 0, kNoticeSize);
  g.setClip(x, y, w, h);
  g.setColor(colour);
}
