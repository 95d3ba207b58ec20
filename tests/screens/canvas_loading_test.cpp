/*
 * Drives the canvas through its loading state over a folder of small crafted data files and checks
 * the tables, key bindings, options and layers that come out. SetUp writes a good set of files; a
 * test then replaces or removes some, or writes a save, before enterLoading makes the canvas and
 * puts it at the start of the load. framesToTitle steps it with loadingFrame until the title state
 * shows. Files and save have to be in place before those calls, since they are read on the way.
 */
#include <cstdio>
#include <functional>

#include "input/lib_multi_input.h"
#include "platform/engine/files.h"
#include "screens/canvas_fixture.h"
#include "sound/lib_sound_ck_manager.h"
#include "world/record/data_files.h"

namespace screens_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as the counts in the placement and motion files are: 3 becomes 03 00 00 00. The
// save's words and the map pack's lengths run the other way, high byte first.
void putLE32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Bytes textOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Runs frames until the title state is reached; the number of frames it took, or -1.
int framesToTitle(MyCanvas& canvas, const std::function<void()>& frame) {
  // The state is looked at after each frame, so the count includes the frame that entered the
  // title. The limit of 40 is well above the 13 a full load takes and turns a stuck loader into a
  // failure, not a hang.
  for (int n = 1; n <= 40; ++n) {
    frame();
    if (canvas.gameState == world::state::kTitle) return n;
  }
  return -1;
}

class Loading : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    writeData("txt/t.txt", textOf(" AB0\r\nab\r\nGAME START\r\n"));
    writeData("bin/damage.bin", {1, 0, 0, 0, 0, 7, 8});
    Bytes placements;
    putLE32(placements, 3);
    // resize gives the whole length, count included: 4 bytes of count and 30 zero bytes.
    placements.resize(4 + 30, 0);
    writeData("bin/haichi.d", placements);
    Bytes motions;
    putLE32(motions, 5);
    // Again the whole length: 12240 + 80 = 12320 bytes, of which the first four hold the count.
    motions.resize(12240 + 20 * 4, 0);
    writeData("bin/allscript.d", motions);
    // A pack of one map: the length 1 with its high byte first, then the single byte 9.
    writeData("map/map.pac", {0, 0, 0, 1, 9});
  }
  // Repaints directly, without the fixture's frame(), and then drains the pool by hand so that
  // what one step released does not pile up into the next.
  void loadingFrame() {
    canvas->Repaint();
    engine::AutoreleasePool::instance().drain();
  }
  // Starts at the loader's first step without sitting through the logo. makeCanvas already reads
  // the save, so a test's own save must be written before this call.
  void enterLoading() {
    makeCanvas();
    canvas->gameState = world::state::kLoading;
    canvas->subState = 0;
  }
};

TEST_F(Loading, ReadsEveryFileOneStepAFrameAndEntersTheTitle) {
  enterLoading();
  const int frames = framesToTitle(*canvas, [this] { loadingFrame(); });
  // Five frames of waiting, three set-up steps, then damage, a free frame, placements, a
  // free frame and the motions.
  EXPECT_EQ(frames, 13);
  EXPECT_EQ(canvas->textLines[2], "GAME START");
  // The file holds seven bytes; the first five are not part of the table.
  EXPECT_EQ(canvas->damageTable, (Bytes{7, 8}));
  EXPECT_EQ(canvas->objectLimit, 3);
  EXPECT_EQ(canvas->motionCount, 5);
  EXPECT_EQ(canvas->motionIndex[5], 0);
  // The pack is kept as read, its four length bytes included.
  EXPECT_EQ(canvas->mapPack.size(), 5u);
  EXPECT_EQ(canvas->prevState, world::state::kLoading);
  EXPECT_EQ(canvas->subState, 500);
  EXPECT_EQ(canvas->keyLatch, 1);
  for (GraphicsEx* g : canvas->layerGraphics) EXPECT_NE(g, nullptr);
  // No save was written here, so these three are the defaults of a fresh block.
  EXPECT_EQ(canvas->volumeLevel, 3);
  EXPECT_EQ(canvas->chargeMode, 1);
  EXPECT_EQ(canvas->autoFire, 1);
}

TEST_F(Loading, TheEndClearsABackKeyLeftUnusedAndLeavesTheAchievementLatch) {
  enterLoading();
  // The tracker is a singleton shared with the canvas, so both flags can be set here and looked at
  // after the load.
  kelp_lib::Lib_MultiInput& tracker = *kelp_lib::Lib_MultiInput::getInstance();
  tracker.backKeyPressed = 1;
  tracker.achievementLatch = 1;
  ASSERT_GT(framesToTitle(*canvas, [this] { loadingFrame(); }), 0);
  EXPECT_EQ(tracker.backKeyPressed, 0);
  EXPECT_EQ(tracker.achievementLatch, 1) << "the pad's, held until the finger is lifted";
  // The singleton outlives this test; a latch left at 1 would reach the tests that run after it in
  // the same process.
  tracker.achievementLatch = 0;
}

TEST_F(Loading, KeyBindingsComeFromTheSavedIndexes) {
  enterLoading();
  ASSERT_GT(framesToTitle(*canvas, [this] { loadingFrame(); }), 0);
  struct Binding {
    const char* name;
    std::int32_t value;
    int expected;
  };
  // With no save written, these are the key codes the default indexes lead to. The two alternative
  // keys share one code.
  const Binding bindings[] = {
      {"up", canvas->bindUp, 15},
      {"down", canvas->bindDown, 16},
      {"left", canvas->bindLeft, 14},
      {"right", canvas->bindRight, 13},
      {"weapon", canvas->bindWeapon, 7},
      {"shot", canvas->bindShot, 10},
      {"jump", canvas->bindJump, 12},
      {"up alt", canvas->bindUpAlt, 31},
      {"down alt", canvas->bindDownAlt, 31},
  };
  for (const Binding& b : bindings) EXPECT_EQ(b.value, b.expected) << b.name;
  // No lookup went outside its table on the way.
  EXPECT_EQ(world::checked::count(), 0);
}

TEST_F(Loading, ABindingIndexPastTheTableGivesNoKey) {
  Bytes block(world::save::kBytes, 0);
  // Words in the save are big-endian, so 3 in the third byte makes 3 * 256 = 768, far past the
  // table's end.
  block[world::save::keyBinding(1) + 2] = 0x03;  // up: index 1000
  block[world::save::keyBinding(2) + 3] = 1;     // down: index 1, the down key
  writeSave(block);
  enterLoading();
  ASSERT_GT(framesToTitle(*canvas, [this] { loadingFrame(); }), 0);
  EXPECT_EQ(canvas->bindUp, 0);
  // The refused index costs only its own binding; the next word is still looked up.
  EXPECT_EQ(canvas->bindDown, 16);
  EXPECT_GE(world::checked::count(), 1);
  EXPECT_NE(world::checked::firstReport().find("key code table"), std::string::npos)
      << world::checked::firstReport();
}

TEST_F(Loading, MissingFilesLeaveEmptyTablesAndTheLoaderGoesOn) {
  // SetUp has written these five, so they are taken away again before the load. bin/all.mhd is not
  // among them because SetUp never writes it.
  for (const char* name :
       {"txt/t.txt", "bin/damage.bin", "bin/haichi.d", "bin/allscript.d", "map/map.pac"})
    std::remove(data.file(name).c_str());
  enterLoading();
  EXPECT_GT(framesToTitle(*canvas, [this] { loadingFrame(); }), 0);
  EXPECT_EQ(canvas->textLines[0], "");
  EXPECT_TRUE(canvas->damageTable.empty());
  EXPECT_EQ(canvas->objectLimit, 0);
  EXPECT_EQ(canvas->motionCount, 0);
  EXPECT_TRUE(canvas->mapPack.empty());
}

// Each data file is read within its format's bound: a file of exactly that many bytes is
// read, one a byte larger is left out as a missing one is, with one line naming it.
TEST_F(Loading, EachDataFileIsReadWithinItsBound) {
  makeCanvas();
  for (const char* name : {"txt/t.txt", "bin/damage.bin", "bin/all.mhd", "bin/haichi.d",
                           "bin/allscript.d", "map/map.pac"}) {
    const std::size_t limit = world::dataFileLimit(name);
    // Were a format's bound not below the general one, the general limit could refuse the larger
    // file and this test would prove nothing about the format's own.
    EXPECT_LT(limit, engine::kLargestFile) << name;
    writeData(name, Bytes(limit, 1));
    EXPECT_EQ(MyCanvas::loadDataFile(name).size(), limit) << name;
    writeData(name, Bytes(limit + 1, 1));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(MyCanvas::loadDataFile(name).empty()) << name;
    // The second call is there for the message: it must fail again without adding another line.
    EXPECT_TRUE(MyCanvas::loadDataFile(name).empty()) << name;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("vantor: " + data.file(name) + ": cannot be read (is larger than ", 0), 0u)
        << err;
    // The searched ending is 31 characters long with its newline, so finding it at size - 31 means
    // that the text ends with it.
    EXPECT_EQ(err.find("); the game goes on without it\n"), err.size() - 31) << err;
    // The first newline is also the last character, so there is exactly one line.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "said once: " << err;
  }
  // A picture has no tighter bound of its own and falls back to the general limit.
  EXPECT_EQ(world::dataFileLimit("png/0.png"), engine::kLargestFile);
}

// bin/all.mhd is read by the first map change and kept: the later ones use what was read
// (they read the file again, once for each map change, before).
TEST_F(Loading, TheTileAttributesAreReadOnce) {
  // Two maps of 18 by 20 cells that differ only in their third byte. Each record is 5 + 360 + 10 =
  // 375 bytes, filled with 1 after the five header bytes, and follows its length, high byte first:
  // 00 00 01 77.
  Bytes pack;
  for (int m = 0; m < 2; ++m) {
    const Bytes map = [m] {
      Bytes record = {0, 0, std::uint8_t(m), 18, 20};
      record.resize(5 + 18 * 20 + 10, 1);
      return record;
    }();
    for (int i = 3; i >= 0; --i) pack.push_back(std::uint8_t(map.size() >> (8 * i)));
    pack.insert(pack.end(), map.begin(), map.end());
  }
  writeData("map/map.pac", pack);
  // Two blocks of 256 attributes. Tile 1 has 1 in the first and 3 in the second, so its value
  // tells which block a map change took.
  Bytes attributes(512, 0);
  attributes[1] = 1;
  attributes[256 + 1] = 3;
  writeData("bin/all.mhd", attributes);
  makeCanvas();
  canvas->MAPExpansion();
  canvas->Load_Map(0);
  EXPECT_EQ(canvas->tileAttr[1], 1);
  // With the file gone, a second read would come back empty and could not give the 3 expected
  // next.
  std::remove(data.file("bin/all.mhd").c_str());
  canvas->Load_Map(1);
  EXPECT_EQ(canvas->tileAttr[1], 3) << "block 1 of the file read at the first map change";
  // Now the file is back with another value: a 4 after the next map change would mean it was read
  // again.
  attributes[256 + 1] = 4;
  writeData("bin/all.mhd", attributes);
  canvas->Load_Map(1);
  EXPECT_EQ(canvas->tileAttr[1], 3);
  canvas->tileAttributeFileRead = false;
  canvas->Load_Map(1);
  EXPECT_EQ(canvas->tileAttr[1], 4) << "as a reload of the data has it read again";
}

TEST_F(Loading, TheWholeBootRunsThroughTheFrameLoop) {
  makeCanvas();
  int frames = 0;
  // Unlike the other tests this one starts from a new canvas and goes through the logo; the limit
  // of 200 ends the loop if the title never comes.
  while (canvas->gameState != world::state::kTitle && frames < 200) {
    frame();
    ++frames;
  }
  EXPECT_EQ(canvas->gameState, world::state::kTitle);
  // The logo takes 46 frames, the fade six and the hold five more; the first of them
  // sets the logo up.
  EXPECT_GE(frames, 46 + 6 + 5);
  // Between 57 and 77 frames: the 20 to spare leave room for the loader's own steps.
  EXPECT_LE(frames, 46 + 6 + 5 + 20);
  EXPECT_EQ(canvas->canvasFrameRate, 15);
  EXPECT_TRUE(canvas->titleSprite != nullptr);
  EXPECT_TRUE(canvas->logoFadeRect == nullptr);
}

TEST_F(Loading, ASecondPassKeepsTheMapPackAndReadsTheMotionsAgain) {
  enterLoading();
  ASSERT_GT(framesToTitle(*canvas, [this] { loadingFrame(); }), 0);
  // Four bytes where the first pack had five, so the size shows which of the two the canvas holds.
  writeData("map/map.pac", {0, 0, 0, 0});
  Bytes motions;
  putLE32(motions, 9);
  motions.resize(12240, 0);
  writeData("bin/allscript.d", motions);
  // The load is started again by hand on the same canvas; enterLoading would make a new one, which
  // has no pack to keep.
  canvas->gameState = world::state::kLoading;
  canvas->subState = 0;
  canvas->initDelay = 5;
  ASSERT_GT(framesToTitle(*canvas, [this] { loadingFrame(); }), 0);
  EXPECT_EQ(canvas->mapPack.size(), 5u) << "the map pack is read once";
  EXPECT_EQ(canvas->motionCount, 9);
  EXPECT_EQ(canvas->motionPack.size(), 12240u);
}

TEST_F(Loading, APictureLoadedOverALayerSlotLeavesTheLayerUsable) {
  enterLoading();
  ASSERT_GT(framesToTitle(*canvas, [this] { loadingFrame(); }), 0);
  // Taken before the picture slots are disturbed, so the drawing below goes through a pointer that
  // must have stayed valid.
  GraphicsEx* layer = canvas->layerGraphics[0];
  ASSERT_NE(layer, nullptr);
  canvas->readGrp(51, 3);
  // Emptying a slot must not take a layer's image with it.
  canvas->images[52].reset();
  layer->setColor(0xFFFFFF);
  layer->fillRect(0, 0, 8, 8);
  canvas->layerGraphics[1]->fillRect(0, 0, 8, 8);
  canvas->run();
  EXPECT_EQ(canvas->layerImages[0].getGraphics(), layer);
  EXPECT_NE(layer->target, nullptr);
}

TEST_F(Loading, TheOptionsComeFromTheirSaveWords) {
  struct Option {
    const char* name;
    int offset;
  };
  using namespace world::save;
  const Option options[] = {{"volume", kVolumeLevel},
                            {"vibration", kVibrationOff},
                            {"charge", kChargeMode},
                            {"auto fire", kAutoFire},
                            {"speed", kSpeedMode}};
  // One word at a time is 1 and the others 0, so two options read from each other's place would
  // show. For charge the values must be 0, 0, 1, 0, 0.
  for (const Option& o : options) {
    SCOPED_TRACE(o.name);
    Bytes block(kBytes, 0);
    block[std::size_t(o.offset) + 3] = 1;
    writeSave(block);
    enterLoading();
    ASSERT_GT(framesToTitle(*canvas, [this] { loadingFrame(); }), 0);
    // The speed is read by the scripts as variable 85.
    const std::int32_t values[] = {canvas->volumeLevel, canvas->vibrationOff, canvas->chargeMode,
                                   canvas->autoFire, canvas->scriptVars[85]};
    // The values stand in the order of the options table. o is a reference into that table, so
    // comparing addresses finds the option whose word was set.
    for (std::size_t i = 0; i < std::size(options); ++i)
      EXPECT_EQ(values[i], &options[i] == &o ? 1 : 0) << options[i].name;
    canvas.reset();
  }
}

// Every word of the block at the ends of the int range: start-up reads them all without
// overflow (the sanitizer build stops on any) and refuses what names nothing.
TEST_F(Loading, SaveWordsAtTheEndsOfTheIntRangeAreReadWithoutOverflow) {
  for (const std::uint32_t word : {0x7FFFFFFFu, 0x80000000u}) {
    SCOPED_TRACE(word);
    Bytes block(world::save::kBytes, 0);
    // Only whole words are filled: a save of 150 bytes takes 37 of them, and its last two bytes
    // stay 0.
    for (std::size_t at = 0; at + 4 <= block.size(); at += 4)
      for (int i = 0; i < 4; ++i) block[at + std::size_t(i)] = std::uint8_t(word >> (24 - 8 * i));
    writeSave(block);
    enterLoading();
    ASSERT_GT(framesToTitle(*canvas, [this] { loadingFrame(); }), 0);
    EXPECT_EQ(canvas->virtualPad.padLayout, 1) << "no layout is taken from the save";
    EXPECT_EQ(canvas->bindUp, 0) << "a binding index past the table gives no key";
    // A record is a plain number and not an index, so even the extreme value is kept as it is.
    EXPECT_EQ(canvas->records[1], std::int32_t(word));
    canvas.reset();
  }
}

TEST_F(Loading, AVolumeLevelNoTableHasIsSilence) {
  Bytes block(world::save::kBytes, 0);
  // The bytes 7F FF FF FF, high byte first, make the largest int.
  for (int i = 0; i < 4; ++i)
    block[world::save::kVolumeLevel + std::size_t(i)] = i == 0 ? 0x7F : 0xFF;
  writeSave(block);
  enterLoading();
  ASSERT_GT(framesToTitle(*canvas, [this] { loadingFrame(); }), 0);
  // The level itself is kept as saved; only the volume worked out from it falls to zero.
  EXPECT_EQ(canvas->volumeLevel, 0x7FFFFFFF);
  EXPECT_EQ(kelp_lib::Lib_SoundCkManager::getInstance().musicVolume, 0.0f);
}

}  // namespace
}  // namespace screens_test
