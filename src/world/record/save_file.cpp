#include "device/lib_file_manager.h"
#include "platform/engine/files.h"
#include "world/my_canvas.h"

void MyCanvas::loadSaveFile() {
  const std::string path = kelp_lib::Lib_FileManager::getSavePathStatic("scratchpad");
  // A game killed while it wrote the save leaves its temporary file; the save itself is
  // whole, and the leftover goes now rather than at the next change of an option.
  engine::FileUtils::removeLeftoverTemporaries(path);
  const std::vector<std::uint8_t> file = kelp_lib::Lib_FileManager::loadFileDataStatic(path);
  if (acceptSave(file)) return;
  soundPlayer.setVolume(60);
  scratchPad_Write();
}

void MyCanvas::scratchPad_Write() {
  const std::vector<std::uint8_t> buffer(saveArea.begin(), saveArea.end());
  if (buffer.size() != world::kSaveBytes) return;
  kelp_lib::Lib_FileManager::fileWriteStatic(buffer, "scratchpad");
}
