/*
 * Feeds hand-built byte arrays to the readers of the game's data files and checks what ends up in
 * a GameRecord. Small builders write little-endian words and whole map records, so a test can
 * damage one length, count or entry at a time. Non-empty but damaged input is expected to be cut
 * to the limits or to give an empty result, while an empty text, damage or placement file leaves
 * the earlier data standing. Two tests also require the checked-access counter to stay at zero, so
 * the readers must keep their own bounds rather than lean on the record's index guard.
 */
#include "world/record/data_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using world::Bytes;
using world::GameRecord;

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

void putLE32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void putLE16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// One map record: header bytes, W x H cells of `fill`, six exits, start position, and
// `extra` further payload bytes.
Bytes mapRecord(std::uint8_t tiles, std::uint8_t block, int w, int h, std::uint8_t fill,
                std::uint16_t sx, std::uint16_t sy, int extra = 0) {
  // Without `extra` the payload is 5 header bytes, the cells, 6 exits and 4 bytes of start
  // position: a 1 x 1 map takes 5 + 1 + 6 + 4 = 16 bytes.
  Bytes payload = {7, tiles, block, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h)};
  payload.insert(payload.end(), std::size_t(w * h), fill);
  for (std::uint8_t e = 1; e <= 6; ++e) payload.push_back(e);
  putLE16(payload, sx);
  putLE16(payload, sy);
  payload.insert(payload.end(), std::size_t(extra), 0xEE);
  Bytes rec;
  const auto length = static_cast<std::uint32_t>(payload.size());
  // The length goes out high byte first, unlike the start position, and does not count its own
  // four bytes, so the next record begins 4 + length bytes further on.
  for (int i = 3; i >= 0; --i) rec.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
  rec.insert(rec.end(), payload.begin(), payload.end());
  return rec;
}

class DataFiles : public ::testing::Test {
 protected:
  // The counter of refused accesses outlives a single test, so it is cleared here for the checks
  // on count() to speak of this test alone.
  void SetUp() override { world::checked::resetForTest(); }
  std::unique_ptr<GameRecord> r = std::make_unique<GameRecord>();
};

TEST_F(DataFiles, TextLinesSplitOnlyAtCrLf) {
  struct Case {
    std::string file;
    std::vector<std::string> lines;
  };
  // A lone CR or an LF before a CR stays inside the line, and text after the last CR LF is
  // dropped. The second case gives one line after a case that gave two, so slot 1 must lose its
  // old "C".
  const Case cases[] = {
      {"A\rB\r\nC\r\n", {"A\rB", "C"}}, {"one\r\ntwo", {"one"}}, {"\r\n\r\nx\r\n", {"", "", "x"}},
      {"a\n\rb\r\n", {"a\n\rb"}},       {"trailing\r", {}},
  };
  for (const Case& c : cases) {
    r->textLines[5] = "stale";
    EXPECT_EQ(world::readTextLines(*r, bytesOf(c.file)), int(c.lines.size())) << c.file;
    for (std::size_t k = 0; k < c.lines.size(); ++k) EXPECT_EQ(r->textLines[long(k)], c.lines[k]);
    EXPECT_EQ(r->textLines[long(c.lines.size())], "") << "no stale or partial line";
  }
}

TEST_F(DataFiles, TextFileLimitsAreKept) {
  std::string many;
  for (int i = 0; i < 300; ++i) many += "x\r\n";
  EXPECT_EQ(world::readTextLines(*r, bytesOf(many)), 240);

  std::string longLine(2000, 'L');
  longLine += "\r\nnext\r\n";
  EXPECT_EQ(world::readTextLines(*r, bytesOf(longLine)), 2);
  EXPECT_EQ(r->textLines[0].size(), world::kTextLineLimit);
  EXPECT_EQ(r->textLines[1], "next");

  // The 4998 letters plus CR LF fill bytes 0 to 4999, so the first line is complete and "lost"
  // begins just beyond what is read.
  std::string big(4998, 'a');
  big += "\r\nlost\r\n";  // the line end straddles the 5000-byte limit
  EXPECT_EQ(world::readTextLines(*r, bytesOf(big)), 1);
  EXPECT_EQ(r->textLines[0].size(), world::kTextLineLimit);

  r->textLines[0] = "kept";
  EXPECT_EQ(world::readTextLines(*r, {}), 0);
  EXPECT_EQ(r->textLines[0], "kept");
}

TEST_F(DataFiles, DamageTableFollowsItsHeader) {
  // With 2 in the first byte the table begins at byte 6, so the five 9s are skipped.
  EXPECT_TRUE(world::readDamageTable(*r, {2, 9, 9, 9, 9, 9, 4, 5, 6}));
  EXPECT_EQ(r->damageTable, (Bytes{4, 5, 6}));
  EXPECT_FALSE(world::readDamageTable(*r, {}));
  EXPECT_EQ(r->damageTable, (Bytes{4, 5, 6}));
  // A header length that runs past the end gives an empty table, not a read past it.
  EXPECT_TRUE(world::readDamageTable(*r, {200, 1, 2, 3}));
  EXPECT_TRUE(r->damageTable.empty());
  EXPECT_EQ(r->damageByte(0), 0);
}

TEST_F(DataFiles, PlacementsAreSignedAndCountIsBounded) {
  Bytes file;
  putLE32(file, 2);
  for (int j = 0; j < 2; ++j) {
    putLE16(file, 3);
    putLE16(file, 0xFFF0);  // -16
    putLE16(file, 100);
    putLE16(file, 812);
    file.push_back(0x80);
    file.push_back(120);
  }
  ASSERT_TRUE(world::readPlacements(*r, file));
  EXPECT_EQ(r->objectLimit, 2);
  EXPECT_EQ(r->placements[1].x, -16);
  EXPECT_EQ(r->placements[1].type, 812);
  EXPECT_EQ(r->placements[1].flags, 0x80);
  EXPECT_EQ(r->placements[1].firstSlot, 120);

  struct Case {
    std::uint32_t declared;
    int records;
    int limit;
  };
  // The limit is the smallest of the declared count, the records present and 860. 0xFFFFFFFF
  // counts as negative and gives 0, not the 5 records that follow.
  const Case cases[] = {{900, 900, 860}, {50, 10, 10}, {0xFFFFFFFF, 5, 0}, {3, 3, 3}};
  for (const Case& c : cases) {
    Bytes bad;
    putLE32(bad, c.declared);
    bad.insert(bad.end(), std::size_t(10 * c.records), 1);
    ASSERT_TRUE(world::readPlacements(*r, bad));
    EXPECT_EQ(r->objectLimit, c.limit) << c.declared << " declared, " << c.records << " present";
  }
  r->objectLimit = 7;
  EXPECT_FALSE(world::readPlacements(*r, {}));
  EXPECT_EQ(r->objectLimit, 7);
  EXPECT_EQ(world::checked::count(), 0);
}

TEST_F(DataFiles, MotionIndexStaysInsideTheRecordArea) {
  Bytes pack;
  putLE32(pack, 3);
  // Three motions need four entries, because the records of motion m run from entry m up to entry
  // m + 1. The last entry, 5, is therefore also the total.
  for (std::uint32_t v : {0u, 2u, 3u, 5u}) putLE32(pack, v);
  pack.resize(world::kMotionRecordArea + 5 * world::kMotionRecordBytes, 0);
  ASSERT_TRUE(world::readMotionPack(*r, pack));
  EXPECT_EQ(r->motionCount, 3);
  EXPECT_EQ(r->motionIndex[3], 5);
  EXPECT_EQ(world::motionRecordCount(*r), 5u);

  Bytes bad;
  putLE32(bad, 100000);  // more motions than the index has room for
  putLE32(bad, 0);
  putLE32(bad, 0x7FFFFFFF);  // an entry far past the records
  putLE32(bad, 0x80000000);  // a negative entry
  // Two whole records and 7 stray bytes leave room for 2, so the huge entry is cut to 2 and the
  // negative one is raised to 0.
  bad.resize(world::kMotionRecordArea + 2 * world::kMotionRecordBytes + 7, 0);
  ASSERT_TRUE(world::readMotionPack(*r, bad));
  EXPECT_EQ(r->motionCount, world::kMaxMotionCount);
  EXPECT_EQ(r->motionIndex[1], 2);
  EXPECT_EQ(r->motionIndex[2], 0);
  for (std::int32_t e : r->motionIndex) ASSERT_LE(e, 2);

  // A pack shorter than its own index: every entry points at no records.
  Bytes tiny;
  putLE32(tiny, 10);
  putLE32(tiny, 4);
  ASSERT_TRUE(world::readMotionPack(*r, tiny));
  EXPECT_EQ(r->motionCount, 10);
  for (std::int32_t e : r->motionIndex) ASSERT_EQ(e, 0);
}

TEST_F(DataFiles, LoadMapWalksRecordLengths) {
  Bytes pack = mapRecord(6, 0, 1, 1, 1, 0, 0, 4);  // payload length 20
  ASSERT_EQ(pack.size(), 24u);
  Bytes second = mapRecord(9, 1, 2, 2, 0x33, 48, 96, 11);  // payload length 30
  ASSERT_EQ(second.size(), 34u);
  pack.insert(pack.end(), second.begin(), second.end());
  r->mapPack = pack;
  Bytes attributes(256, 1);
  attributes.insert(attributes.end(), 100, 2);  // block 1 is short: its last 156 bytes are 0

  // Reaching map 1 means stepping over map 0 by its length: 4 + 20 = 24 is where the second record
  // starts, and its payload follows at 28.
  world::loadMap(*r, 1, attributes);
  EXPECT_EQ(r->mapHeader[0], 7);
  EXPECT_EQ(r->mapHeader[1], 9);  // read at offset 28 + 1
  EXPECT_EQ(r->mapHeader[2], 1);
  EXPECT_EQ(r->mapWidth, 2);
  EXPECT_EQ(r->mapHeight, 2);
  EXPECT_EQ(r->mapCells[3], 0x33);
  // Only 2 x 2 cells come from the file, and the cell after them holds the filler 0xF0.
  EXPECT_EQ(r->mapCells[4], 0xF0);
  EXPECT_EQ(r->mapTrailer[5], 6);
  // The stored start lies 16 right of and 32 below the position used: 48 - 16 = 32 and 96 - 32 =
  // 64.
  EXPECT_EQ(r->startX, 32);
  EXPECT_EQ(r->startY, 64);
  EXPECT_EQ(r->tileAttr[99], 2);
  EXPECT_EQ(r->tileAttr[100], 0);
  EXPECT_EQ(r->tileAttr[255], 0);

  r->gameFile = 1;
  r->mapPack = mapRecord(6, 0, 1, 1, 1, 0, 0);
  for (int m = 0; m < 5; ++m) {
    Bytes more = mapRecord(6, 0, 1, 1, 1, 0, 0);
    r->mapPack.insert(r->mapPack.end(), more.begin(), more.end());
  }
  // The file's own exit byte at index 2 is 3. With gameFile 1 it is replaced: map 5 belongs to the
  // section that starts at map 1, and 1 + 1 = 2.
  world::loadMap(*r, 5, {});
  EXPECT_EQ(r->mapTrailer[2], 2) << "file B restarts at the first map of the section, plus one";
  EXPECT_EQ(r->startX, -16);
}

TEST_F(DataFiles, BadMapRecordsGiveTheEmptyMap) {
  Bytes good = mapRecord(6, 0, 3, 2, 1, 40, 40);
  Bytes tooLong = good;
  tooLong[3] = 200;                                 // length runs past the pack
  Bytes tooBig = mapRecord(6, 0, 80, 60, 1, 0, 0);  // 4800 cells
  Bytes shortPayload = mapRecord(6, 0, 3, 2, 1, 40, 40);
  // The last 3 bytes belong to the start position. The length is then lowered to 18 to match, so
  // the record fits its pack and only its contents are too short.
  shortPayload.resize(shortPayload.size() - 3);
  shortPayload[3] = static_cast<std::uint8_t>(shortPayload.size() - 4);
  struct Case {
    const char* what;
    Bytes pack;
    int map;
  };
  const Case cases[] = {
      {"length past the pack", tooLong, 0},
      {"over 4000 cells", tooBig, 0},
      {"payload without its exits", shortPayload, 0},
      {"map number past the pack", good, 3},
      {"negative map number", good, -1},
      {"empty pack", {}, 0},
  };
  for (const Case& c : cases) {
    // A good 3 x 2 map is loaded first, so the cells hold 1s that the bad record must wipe, and
    // there is a width and height for it to leave unchanged.
    r->mapPack = good;
    world::loadMap(*r, 0, {});
    r->mapPack = c.pack;
    world::loadMap(*r, c.map, {});
    for (std::uint8_t cell : r->mapCells) ASSERT_EQ(cell, 0xF0) << c.what;
    EXPECT_EQ(r->mapWidth, 3) << c.what;
    EXPECT_EQ(r->mapHeight, 2) << c.what;
  }
  EXPECT_EQ(world::checked::count(), 0);
}

}  // namespace
