/*
 * Reads the save into the record and writes the block back to the same file, at once when the
 * bytes read were refused.
 */
#include "device/lib_file_manager.h"
#include "world/my_canvas.h"

void MyCanvas::loadSaveFile() {
  const std::vector<std::uint8_t> file = kelp_lib::Lib_FileManager::loadFileDataStatic(
      kelp_lib::Lib_FileManager::getSavePathStatic("scratchpad"));
  if (acceptSave(file)) return;
  soundPlayer.setVolume(60);
  scratchPad_Write();
}

void MyCanvas::scratchPad_Write() {
  const std::vector<std::uint8_t> buffer(saveArea.begin(), saveArea.end());
  // A block of any other size would be refused on loading.
  if (buffer.size() != world::kSaveBytes) return;
  kelp_lib::Lib_FileManager::fileWriteStatic(buffer, "scratchpad");
}
