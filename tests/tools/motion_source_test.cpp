// The motion-script assembler and disassembler against the record layout.
#include "formats/motion_source.h"

#include <gtest/gtest.h>

#include <random>

#include "formats/motion_commands.h"

namespace {

using formats::MotionPack;
using formats::MotionRecord;

struct Assembled {
  bool ok;
  MotionPack pack;
  std::vector<std::string> errors;
};

// The file name t.vms is what the expected error positions start with.
Assembled assemble(const std::string& text) {
  Assembled a;
  a.ok = formats::assembleMotions({{"t.vms", text}}, a.pack, a.errors);
  return a;
}

struct RecordCase {
  const char* line;  // one record in source form, as the disassembler writes it
  std::vector<std::pair<int, int>> bytes;  // (offset, value) pairs; every other byte is 0
};

// One record for every command, with operands that land on distinct bytes.
const RecordCase kRecords[] = {
    {"move img=2 frames=8 src=16,32 size=24,40 off=-3,5 fliph flipv",
     {{0, 2},
      {1, 8},
      {3, 1},
      {7, 16},
      {6, 32},
      {10, 24},
      {8, 40},
      {5, 253},
      {4, 5},
      {15, 1},
      {14, 1}}},
    {"box at=-4,-300 size=8,600",
     {{3, 2}, {6, 252}, {7, 255}, {4, 0xD4}, {5, 0xFE}, {10, 8}, {8, 0x58}, {9, 2}}},
    {"colour entry=0 rgb=255,128,1 entry2=6 rgb2=9,8,7",
     {{3, 3}, {5, 1}, {11, 255}, {10, 128}, {9, 1}, {13, 7}, {17, 9}, {16, 8}, {15, 7}}},
    {"speed vx=-2 vy=300 add collide gravity row=3",
     {{3, 4}, {6, 254}, {7, 255}, {4, 0x2C}, {5, 1}, {10, 1}, {8, 1}, {9, 1}, {0, 3}}},
    {"var v=300 op=addvar n=-5 if=ne cmp=-2 cmpvar goto=210:7",
     {{3, 5},
      {1, 0x2C},
      {2, 1},
      {0, 0x21},
      {6, 251},
      {7, 255},
      {4, 4},
      {8, 254},
      {9, 255},
      {10, 255},
      {16, 1},
      {14, 210},
      {12, 7}}},
    {"random max=99 min=50 goto=3:2", {{3, 7}, {6, 99}, {4, 50}, {10, 3}, {8, 2}}},
    {"spawn motion=20:1 at=8,-12 from=100 search=from child screen",
     {{3, 8}, {10, 20}, {8, 1}, {6, 8}, {4, 244}, {5, 255}, {12, 100}, {13, 2}, {16, 1}, {17, 1}}},
    {"react 24=210 25=0 31=3000", {{3, 10}, {4, 211}, {6, 1}, {18, 0xB9}, {19, 0x0B}}},
    {"goto to=1000:5", {{3, 15}, {0, 0xE8}, {1, 3}, {6, 5}}},
    {"target var=499", {{3, 20}, {0, 0xF3}, {1, 1}}},
    {"aim var=7 d0=0 d4=1 d15=127", {{3, 21}, {0, 7}, {4, 128}, {8, 129}, {19, 255}}},
    {"cmpfield field=5 less=10 equal=0 greater=2", {{3, 25}, {2, 5}, {0, 11}, {6, 1}, {4, 3}}},
    {"distance axis=y within=40 near=7 far=8", {{3, 26}, {2, 1}, {8, 40}, {0, 8}, {4, 9}}},
    {"flags class=81 f0=2,1 f3=31,0", {{3, 30}, {0, 82}, {6, 3}, {4, 1}, {18, 32}}},
    {"getfield obj=-1 var=100 field=47", {{3, 35}, {0, 255}, {4, 100}, {6, 47}}},
    {"setfield obj=2 value=9 fromvar field=33", {{3, 36}, {0, 2}, {4, 9}, {2, 1}, {6, 33}}},
    {"key key=jump obj=1 goto=30:0", {{3, 40}, {0, 10}, {7, 1}, {10, 30}}},
    {"sound id=41 loop", {{3, 50}, {0, 41}, {1, 1}}},
    {"repeat b0=4", {{3, 250}, {0, 4}}},
    {"raw cmd=77 b0=1 b19=255", {{3, 77}, {0, 1}, {19, 255}}},
};

// Goes both ways for each record: the line must produce exactly the listed bytes, and those bytes
// must print as the same line, so the table keeps to the disassembler's own spelling. Wide numbers
// are stored low byte first: the -300 of the box is 0xFED4, so byte 4 is 0xD4 and byte 5 is 0xFE.
// Some operands are stored plus one, such as react's 24=210 as 211 and 25=0 as 1, which tells a
// given 0 from an absent operand.
TEST(MotionSource, EveryCommandEncodesOnItsBytesAndDisassemblesToTheSameLine) {
  for (const RecordCase& c : kRecords) {
    SCOPED_TRACE(c.line);
    Assembled a = assemble(std::string("motion 5\n  ") + c.line + "\n");
    ASSERT_TRUE(a.ok) << (a.errors.empty() ? "" : a.errors[0]);
    ASSERT_EQ(a.pack.length(5), 1);
    // Starts all zero, so a byte the line should not touch is checked as well.
    MotionRecord expected{};
    for (auto [offset, value] : c.bytes) expected[size_t(offset)] = uint8_t(value);
    EXPECT_EQ(a.pack.records[a.pack.first(5)], expected);
    EXPECT_EQ(formats::disassembleRecord(expected), c.line);
  }
}

// The index has 3059 entries of 4 bytes after a 4-byte count: 4 + 4 * 3059 = 12240. The extra
// entry at the end closes the last motion, since a motion's length is the next entry minus its
// own: 3 - 1 = 2 for motion 7.
TEST(MotionSource, PackLayoutHasTheFullIndexAndRecordsFrom12240) {
  Assembled a = assemble("motion 3\n  goto to=3:0\nmotion 7\n  repeat\n  repeat\n");
  ASSERT_TRUE(a.ok);
  formats::Bytes bytes = formats::writeMotionPack(a.pack);
  ASSERT_EQ(bytes.size(), 12240u + 3 * 20);
  EXPECT_EQ(formats::readLE(bytes, 0, 4), 3058u);
  // Motions 0..3 start at record 0, motion 3 holds record 0, 4..7 start at 1, motion 7
  // holds records 1 and 2, and every later entry (up to entry 3058) is 3.
  for (int m = 0; m <= 3; ++m) EXPECT_EQ(formats::readLE(bytes, 4 + 4 * m, 4), 0u);
  for (int m = 4; m <= 7; ++m) EXPECT_EQ(formats::readLE(bytes, 4 + 4 * m, 4), 1u);
  EXPECT_EQ(formats::readLE(bytes, 4 + 4 * 8, 4), 3u);
  EXPECT_EQ(formats::readLE(bytes, 4 + 4 * 3058, 4), 3u);
  // Byte 3 of a record is its command: 15 for goto, 250 for repeat.
  EXPECT_EQ(bytes[12240 + 3], 15);
  EXPECT_EQ(bytes[12240 + 20 + 3], 250);
}

// The constant, the motion name and the label are all defined in a.vms, and b.vms uses the last
// two. A label takes no record of its own: `loop` names the record after it, step 1 of motion 40.
TEST(MotionSource, LabelsConstantsAndNamedMotionsResolveAcrossFiles) {
  std::vector<formats::SourceFile> files = {
      {"a.vms",
       "const SPEED = 3\nmotion 40 SHOT\n  speed vx=SPEED\nloop:\n  move frames=9\n"
       "  goto to=:loop\n"},
      {"b.vms", "motion 41\n  goto to=SHOT:loop\n  react 24=SHOT\n"}};
  MotionPack pack;
  std::vector<std::string> errors;
  ASSERT_TRUE(formats::assembleMotions(files, pack, errors)) << errors[0];
  // The third record of motion 40, after speed and move.
  const MotionRecord& back = pack.records[pack.first(40) + 2];
  EXPECT_EQ(back[0], 40);  // goto to=40:1
  EXPECT_EQ(back[6], 1);
  const MotionRecord& far = pack.records[pack.first(41)];
  EXPECT_EQ(far[0], 40);
  EXPECT_EQ(far[6], 1);
  EXPECT_EQ(pack.records[pack.first(41) + 1][4], 41);  // motion 40 stored plus one
  // The constant SPEED reached the low byte of vx.
  EXPECT_EQ(pack.records[pack.first(40)][6], 3);
}

// Builds a pack by hand, one motion of 20 records per command code, sends it through text and
// back, and compares the two packs as written bytes. The fixed seed gives each run the same
// records.
TEST(MotionSource, RandomRecordsOfEveryCommandSurviveARoundTrip) {
  std::mt19937 random(12345);
  // Three codes are put in beside those the command table lists.
  std::vector<int> codes = {0, 9, 200};
  for (const formats::CommandForm& c : formats::motionCommands()) codes.push_back(c.code);
  MotionPack pack;
  for (int m = 0; m < int(codes.size()); ++m) {
    pack.index[size_t(m)] = uint32_t(pack.records.size());
    for (int k = 0; k < 20; ++k) {
      MotionRecord r{};
      // About three bytes in four stay zero, so records mix given and absent operands.
      for (uint8_t& b : r) b = uint8_t(random() % 4 == 0 ? random() : 0);
      // Set after the random fill, which also writes byte 3.
      r[3] = uint8_t(codes[size_t(m)]);
      pack.records.push_back(r);
    }
  }
  // Entries past the last motion, up to the closing one, all hold the record count, which makes
  // those motions empty.
  for (size_t m = codes.size(); m < pack.index.size(); ++m)
    pack.index[m] = uint32_t(pack.records.size());
  std::string text, error;
  ASSERT_TRUE(formats::disassembleMotions(pack, text, error)) << error;
  Assembled again = assemble(text);
  ASSERT_TRUE(again.ok) << again.errors[0];
  EXPECT_EQ(formats::writeMotionPack(again.pack), formats::writeMotionPack(pack));
}

// The pack keeps no label names, so the target at step 1 comes back as r1. A goto into another
// motion keeps its number form, 10:0.
TEST(MotionSource, DisassemblerLabelsBranchTargetsInsideAMotion) {
  Assembled a = assemble(
      "motion 9\n  speed vx=1\nloop:\n  move frames=4\n  goto to=:loop\n  goto to=10:0\n"
      "motion 10\n  repeat\n");
  ASSERT_TRUE(a.ok);
  std::string text, error;
  ASSERT_TRUE(formats::disassembleMotions(a.pack, text, error)) << error;
  EXPECT_NE(text.find("motion 9\n  speed vx=1\nr1:\n  move frames=4\n  goto to=:r1\n"
                      "  goto to=10:0\n"),
            std::string::npos)
      << text;
  Assembled again = assemble(text);
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(formats::writeMotionPack(again.pack), formats::writeMotionPack(a.pack));
}

TEST(MotionSource, DisassemblerRefusesAPackWhoseIndexIsNotInMotionOrder) {
  Assembled a = assemble("motion 1\n  repeat\nmotion 2\n  repeat\n");
  ASSERT_TRUE(a.ok);
  // Motion 1 now starts at record 1 and motion 2 at record 0, so the starts fall where they should
  // rise.
  std::swap(a.pack.index[1], a.pack.index[2]);
  std::string text, error;
  EXPECT_FALSE(formats::disassembleMotions(a.pack, text, error));
  EXPECT_NE(error.find("goes back"), std::string::npos) << error;
}

struct ErrorCase {
  const char* source;
  const char* where;  // "t.vms:LINE:"
  const char* what;
};

const ErrorCase kErrors[] = {
    {"motion 1\n  move img=256\n", "t.vms:2:", "'img' = 256 is outside 0..255"},
    {"motion 1\n\n  move frames=128\n", "t.vms:3:", "'frames' = 128 is outside -128..127"},
    {"motion 1\n  box at=-32769,0\n", "t.vms:2:", "outside -32768..32767"},
    {"motion 1\n  react 24=65535\n", "t.vms:2:", "outside -1..65534"},
    {"motion 1\n  var v=1 cmp=8388608\n", "t.vms:2:", "outside -8388608..8388607"},
    {"motion 1\n  speed vx=fast\n", "t.vms:2:", "neither a number nor a constant"},
    {"motion 1\n  jump\n", "t.vms:2:", "unknown command 'jump'"},
    {"motion 1\n  move colour=3\n", "t.vms:2:", "'move' has no operand 'colour'"},
    {"motion 1\n  move b1=3\n", "t.vms:2:", "byte b1 belongs to a named operand"},
    {"motion 1\n  move img=1 img=2\n", "t.vms:2:", "given twice"},
    {"motion 1\n  goto to=1:nowhere\n", "t.vms:2:", "motion 1 has no label 'nowhere'"},
    {"motion 1\n  goto to=1\n", "t.vms:2:", "needs MOTION:STEP"},
    {"motion 1\n  box at=1\n", "t.vms:2:", "takes 2 values"},
    {"  repeat\n", "t.vms:1:", "before the first 'motion'"},
    {"motion 3058\n", "t.vms:1:", "outside 0..3057"},
    {"motion 4\nmotion 4\n", "t.vms:2:", "already defined at t.vms:1"},
    {"const A = 1\nconst A = 2\n", "t.vms:2:", "defined again"},
    {"motion 1\nx:\nx:\n", "t.vms:3:", "defined twice"},
};

TEST(MotionSource, ErrorsNameTheFileTheLineAndTheFault) {
  for (const ErrorCase& c : kErrors) {
    SCOPED_TRACE(c.source);
    Assembled a = assemble(c.source);
    EXPECT_FALSE(a.ok);
    ASSERT_FALSE(a.errors.empty());
    // The position must open the message and the fault must be in that same message; other errors
    // beside it are allowed.
    bool found = false;
    for (const std::string& e : a.errors)
      found = found || (e.rfind(c.where, 0) == 0 && e.find(c.what) != std::string::npos);
    EXPECT_TRUE(found) << a.errors[0];
  }
}

}  // namespace
