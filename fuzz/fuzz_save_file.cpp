// The save file ("scratchpad") through the start-up rule and the fields the game reads from
// the block at once, then on through the screens that read the saved fields: a game canvas
// (with the screens) starts from the save, loads (the volume, the key bindings and the
// option words), and each of the title, the options, the pad layouts, the stage select,
// the records and the continue screen runs a few frames with changing keys.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/canvas_host.h"
#include "screens/canvas_factory.h"
#include "screens/title.h"
#include "world/record/game_record.h"

namespace {

namespace S = world::state;

constexpr std::int32_t kScreens[] = {S::kTitle,       S::kOptions, S::kKeyConfig,
                                     S::kStageSelect, S::kRecords, S::kContinue};

void runFrames(MyCanvas& c, std::uint32_t& keys, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    fuzz_host::CanvasHost::holdKeys(c, keys, frame, 2);
    c.Repaint();
    kelp_lib::Lib_Render_Manager::getInstance()->clear();
    fuzz_host::CanvasHost::endInput();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  {
    static world::GameRecord record;
    record.acceptSave(std::vector<std::uint8_t>(data, data + size));
    record.takePendingScores();
    record.loadRecordsTable();
  }
  static const bool dispatched = [] {
    MyCanvas::setStateDispatch(&screens::dispatchState);
    return true;
  }();
  (void)dispatched;
  fuzz_host::CanvasHost& host = fuzz_host::CanvasHost::instance();
  host.writeSaveFile("scratchpad", data, size);
  std::unique_ptr<MyCanvas> canvas = host.makeCanvas();
  MyCanvas& c = *canvas;
  std::uint32_t keys = size;
  for (std::size_t i = 0; i < size && i < 8; ++i) keys = keys * 31 + data[i];
  c.gameState = S::kLoading;
  c.subState = 0;
  runFrames(c, keys, 16);
  for (std::int32_t screen : kScreens) {
    c.gameState = screen;
    c.subState = 0;
    runFrames(c, keys, 6);
  }
  screens::stopAchievementResync();
  host.endCanvas(canvas);
  return 0;
}
