// The built data folder passes the validator, and its motion pack survives the trip through
// the disassembler and the assembler byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>

#include "formats/map_pack.h"
#include "platform/anim/anim_format.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::binPath;
using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

TEST(BuiltPack, PassesTheValidator) {
  auto r = runProgram({binPath("vantor-check"), VANTOR_DATA_DIR});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // One line: the folder, how many files were read, and no problems.
  EXPECT_EQ(r.out.find(std::string(VANTOR_DATA_DIR) + ": "), 0u) << r.out;
  EXPECT_NE(r.out.find(" files checked, no problems\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
  EXPECT_EQ(r.err, "");
}

// The pad's buttons that stand by the design area's corners (their places are the pad's:
// menu at 1214, 669; option at 69, 672; achievements at 55, 668, y up) are drawn small
// enough to stay whole inside the 1280 x 720 area in every frame of their press.
TEST(BuiltPack, TheCornerButtonsOfThePadFitInsideTheDesignArea) {
  const std::string file = readText(std::string(VANTOR_DATA_DIR) + "/pad/vantor_ui.ssbp");
  anim::AnimData data;
  std::string error;
  ASSERT_TRUE(
      anim::decode(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), data, error))
      << error;
  struct Corner {
    const char* pack;
    const char* animation;
    int x, y;
  };
  const Corner corners[] = {{"btn_menu", "btn_menu", 1214, 669},
                            {"btn_option", "btn_option", 69, 672},
                            {"btn_achievement", "btn_option", 55, 668}};
  for (const Corner& c : corners) {
    const anim::Animation* a = data.find(c.pack, c.animation);
    ASSERT_NE(a, nullptr) << c.pack;
    for (const anim::Frame& f : a->frames) {
      const int cx = c.x + f.offsetX;
      const int cy = c.y + f.offsetY;
      EXPECT_GE(cx - f.width / 2, 0) << c.pack;
      EXPECT_LE(cx + f.width / 2, 1280) << c.pack;
      EXPECT_GE(cy - f.height / 2, 0) << c.pack;
      EXPECT_LE(cy + f.height / 2, 720) << c.pack;
    }
  }
}

TEST(BuiltPack, MotionPackDisassemblesToSourceThatAssemblesToTheSameFile) {
  TempDir t;
  const std::string pack = std::string(VANTOR_DATA_DIR) + "/bin/allscript.d";
  auto dis = runProgram({binPath("vantor-disasm"), "-o", t.file("all.vms"), pack});
  ASSERT_EQ(dis.status, 0) << dis.err;
  auto as = runProgram({binPath("vantor-asm"), "-o", t.file("again.d"), t.file("all.vms")});
  ASSERT_EQ(as.status, 0) << as.err;
  const std::string original = readText(pack);
  ASSERT_FALSE(original.empty());
  EXPECT_TRUE(readText(t.file("again.d")) == original);
}

TEST(BuiltPack, ToolsReportBadSourcesWithFileAndLine) {
  TempDir t;
  std::string source = t.write("bad.vms", "motion 1\n  move img=999\n");
  auto r = runProgram({binPath("vantor-asm"), "-o", t.file("out.d"), source});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(source + ":2: operand 'img' = 999 is outside 0..255"), std::string::npos)
      << r.err;
  auto check = runProgram({binPath("vantor-check"), t.path()});
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("bin/allscript.d: missing"), std::string::npos) << check.out;
}

// A small pack of only maps and attributes: 185 copies of one room, of which exactly maps 1,
// 2 and 93 and maps 94 and 182 are not boss rooms within the ranges; 0 and 183 lie outside.
std::string packWithSharedLayouts(const TempDir& t) {
  formats::MapRecord room;
  room.width = 18;
  room.height = 20;
  room.cells.assign(18 * 20, 0);
  for (int x = 0; x < 18; ++x) room.cells[size_t(16 * 18 + x)] = 1;
  std::vector<formats::MapRecord> maps(185, room);
  for (int m = 1; m <= 182; ++m) maps[size_t(m)].cells[0] = 0xF0;
  for (int m : {1, 2, 93, 94, 182}) maps[size_t(m)].cells[0] = 0;
  maps[94].cells[5] = maps[182].cells[5] = 1;
  formats::Bytes attributes(formats::kAttrBlockSize, 0);
  attributes[1] = 1;
  const formats::Bytes pack = formats::writeMapPack(maps);
  t.write("map/map.pac", std::string(pack.begin(), pack.end()));
  t.write("bin/all.mhd", std::string(attributes.begin(), attributes.end()));
  return t.path();
}

// The number in "vantor-check: N problems".
int problemCount(const std::string& err) {
  const size_t at = err.find("vantor-check: ");
  return at == std::string::npos ? -1 : std::atoi(err.c_str() + at + 14);
}

TEST(BuiltPack, SharedLayoutsAreListedAsWarningsOrCountedAsProblems) {
  TempDir t;
  const std::string dir = packWithSharedLayouts(t);
  // The small pack misses most files; the layouts add to its problems only when asked.
  auto plain = runProgram({binPath("vantor-check"), dir});
  EXPECT_EQ(plain.status, 1);
  EXPECT_EQ(plain.out.find("layout"), std::string::npos) << plain.out;
  const int missing = problemCount(plain.err);
  EXPECT_GT(missing, 0) << plain.err;

  auto warn = runProgram({binPath("vantor-check"), "--layouts", "warn", dir});
  EXPECT_EQ(problemCount(warn.err), missing) << warn.err;
  EXPECT_NE(warn.out.find("2 shared layouts (maps 1..93 and 94..182, boss rooms aside):\n"
                          "  warning: maps 1, 2 and 93 share one layout (18 x 20), tiles and all\n"
                          "  warning: maps 94 and 182 share one layout (18 x 20), tiles and all\n"),
            std::string::npos)
      << warn.out;

  auto fail = runProgram({binPath("vantor-check"), "--layouts", "error", dir});
  EXPECT_EQ(fail.status, 1);
  EXPECT_EQ(problemCount(fail.err), missing + 2) << fail.err;
  EXPECT_NE(fail.out.find("map/map.pac: maps 1, 2 and 93 share one layout (18 x 20)"),
            std::string::npos)
      << fail.out;
  EXPECT_EQ(fail.out.find("warning"), std::string::npos) << fail.out;

  auto wrong = runProgram({binPath("vantor-check"), "--layouts", "maybe", dir});
  EXPECT_EQ(wrong.status, 2) << wrong.err;
}

// Today's pack still shares layouts: listed, they leave the check passing.
TEST(BuiltPack, SharedLayoutsAsWarningsLeaveTheCheckPassing) {
  auto r = runProgram({binPath("vantor-check"), "--layouts", "warn", VANTOR_DATA_DIR});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find(" files checked, no problems\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" (maps 1..93 and 94..182, boss rooms aside)"), std::string::npos) << r.out;
}

}  // namespace
