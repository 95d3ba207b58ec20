/*
 * Checks a data folder as a whole and lists what is missing, malformed or refers to something that
 * is not there. validatePack makes one Validator, whose run() takes the files in a fixed order
 * because later checks use what earlier ones stored: picture sizes and damage rows feed the motion
 * check, and maps, placements and motions together feed the stage-frame check. Problems are
 * appended to the caller's list and checking goes on, so one run can report many. packFiles and
 * missingPackFiles work without the Validator and give a quick presence test over the same names.
 */
#include "formats/validate.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "formats/game_numbers.h"
#include "formats/map_pack.h"
#include "formats/motion_commands.h"
#include "formats/motion_pack.h"
#include "formats/picture.h"
#include "formats/png_read.h"
#include "platform/host/achievement_list.h"

namespace formats {

namespace {

constexpr int kStageTileSlot = 6;

class Validator {
 public:
  Validator(const std::string& dir, std::vector<std::string>& problems)
      : dir_(dir), problems_(problems) {}

  // The order matters: checkMotions needs the picture sizes and the damage row count, checkMaps
  // the attribute block count, checkPlacements the maps and motions, and checkStageFrames the
  // placements and the frames put off by checkMotions. A check moved ahead of its input would skip
  // tests or compare with empty data.
  void run() {
    checkPictures();
    checkText();
    checkDamage();
    checkAttributes();
    checkMotions();
    checkMaps();
    checkPlacements();
    checkStageFrames();
    checkSounds();
    for (const char* f :
         {"orvela_logo.png", "title.png", "pad/tex/vantor_1_bg.png", "font/labels.png"}) {
      Bytes b;
      PngInfo info;
      std::string error;
      if (load(f, b) && !inspectPNG(b, info, error)) problem(f, error);
    }
    Bytes b;
    load("pad/vantor_ui.ssbp", b);
    checkAchievements();
  }
  // Counts distinct names passed to load, so a file asked for twice counts once and a missing or
  // empty one still counts.
  std::size_t filesChecked() const { return checked_.size(); }

 private:
  void problem(const std::string& file, const std::string& what) {
    problems_.push_back(file + ": " + what);
  }

  // Records the problem itself when a file is missing or empty, so callers just return on false.
  // On true, out has at least one byte, which checkDamage relies on when it reads b[0].
  bool load(const std::string& relative, Bytes& out) {
    checked_.insert(relative);
    std::filesystem::path p = std::filesystem::path(dir_) / relative;
    if (!readFile(p.string(), out) || !std::filesystem::is_regular_file(p)) {
      problem(relative, "missing");
      return false;
    }
    if (out.empty()) {
      problem(relative, "empty");
      return false;
    }
    return true;
  }

  // A silent test that records no problem and does not count the file. It is asked after
  // havePicture_, so a picture that is present but did not decode is not also reported as missing.
  bool exists(const std::string& relative) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(dir_) / relative, ec);
  }

  static std::string picture(int n) { return "png/" + std::to_string(n) + ".png"; }

  void checkPictures() {
    for (int n = 0; n <= kHighestPicture; ++n) {
      Bytes b;
      if (!load(picture(n), b)) continue;
      PngInfo info;
      std::string error;
      if (!inspectPNG(b, info, error)) {
        problem(picture(n), error);
        continue;
      }
      // Recorded before the palette tests, so a picture that decodes but has no palette still
      // lends its size to the frame and tile checks.
      havePicture_.insert(n);
      pictureSize_[n] = {info.width, info.height};
      if (!info.indexed) {
        problem(picture(n), "not a palette picture; the game recolours pictures by palette");
        continue;
      }
      if (info.paletteEntries > kMaxPaletteEntries)
        problem(picture(n), "palette of " + std::to_string(info.paletteEntries) +
                                " entries; a palette holds at most " +
                                std::to_string(kMaxPaletteEntries));
      for (int e : recolouredEntries(n))
        if (e >= info.paletteEntries)
          problem(picture(n), "palette entry " + std::to_string(e) +
                                  " is recoloured by the game but the palette has " +
                                  std::to_string(info.paletteEntries) + " entries");
    }
  }

  void checkText() {
    const char* f = "txt/t.txt";
    Bytes b;
    if (!load(f, b)) return;
    if (b.size() > size_t(kMaxTextBytes))
      problem(f, std::to_string(b.size()) + " bytes; the game reads at most " +
                     std::to_string(kMaxTextBytes));
    int lines = 0;
    size_t start = 0;
    // A line counts once its CR LF is found, so text after the last pair is not counted. For "ab",
    // CR, LF, "cd" the pair is at i = 2: the length is 2, lines becomes 1, start becomes 4, and
    // the extra ++i steps over the LF.
    for (size_t i = 0; i + 1 < b.size(); ++i) {
      if (b[i] != 13 || b[i + 1] != 10) continue;
      if (i - start > size_t(kMaxTextLineLength))
        problem(f, "line " + std::to_string(lines) + " is " + std::to_string(i - start) +
                       " characters; at most " + std::to_string(kMaxTextLineLength));
      ++lines;
      start = i + 2;
      ++i;
    }
    if (lines > kMaxTextLines)
      problem(f, std::to_string(lines) + " lines; the game keeps at most " +
                     std::to_string(kMaxTextLines));
    if (lines < kTextLinesNeeded)
      problem(f, std::to_string(lines) + " lines ending in CR LF; the screens name lines up to " +
                     std::to_string(kTextLinesNeeded - 1));
  }

  void checkDamage() {
    const char* f = "bin/damage.bin";
    Bytes b;
    if (!load(f, b)) return;
    // The first byte plus 4 is the header length, so a first byte of 12 puts the rows at offset
    // 16. A part row at the end is dropped by the division below. On the early return damageRows_
    // stays -1, which turns the damage class check off.
    size_t header = size_t(b[0]) + 4;
    if (b.size() < header + kDamageRowSize) {
      problem(f, "no whole damage row after the " + std::to_string(header) + "-byte header");
      return;
    }
    damageRows_ = int((b.size() - header) / kDamageRowSize);
  }

  void checkAttributes() {
    const char* f = "bin/all.mhd";
    Bytes b;
    if (!load(f, b)) return;
    if (b.size() % kAttrBlockSize != 0)
      problem(f, std::to_string(b.size()) + " bytes is not a whole number of 256-byte blocks");
    attrBlocks_ = int(b.size() / kAttrBlockSize);
  }

  void checkMotions() {
    const char* f = "bin/allscript.d";
    Bytes b;
    std::string error;
    if (!load(f, b)) return;
    if (!readMotionPack(b, motions_, error)) {
      problem(f, error);
      return;
    }
    // While this is false no motion record is examined and checkPlacements does not ask for
    // motions, so one unreadable file does not bring a problem for each placement.
    haveMotions_ = true;
    for (int m : requiredMotions())
      if (!motions_.has(m))
        problem(f, "motion " + std::to_string(m) + " is used by the program but has no records");
    for (int m = 0; m < kMotionCount; ++m)
      for (uint32_t r = motions_.first(m); r < motions_.end(m); ++r)
        checkRecord(m, int(r - motions_.first(m)), motions_.records[r]);
  }

  // A negative step means that just the motion has to exist. Steps count from 0 within the motion,
  // so one of 5 records accepts 0 to 4.
  void checkMotionRef(const std::string& where, int motion, int step) {
    if (!motions_.has(motion)) {
      problem("bin/allscript.d",
              where + " names motion " + std::to_string(motion) + ", which has no records");
    } else if (step >= 0 && step >= motions_.length(motion)) {
      problem("bin/allscript.d", where + " names record " + std::to_string(step) + " of motion " +
                                     std::to_string(motion) + ", which has " +
                                     std::to_string(motions_.length(motion)));
    }
  }

  static std::string recordName(int m, int k, const CommandForm& form) {
    return "motion " + std::to_string(m) + " record " + std::to_string(k) + " (" + form.mnemonic +
           ")";
  }

  // Tests the operands of the record's command form, each by what its ref says the number refers
  // to. Frames from the stage tile slot cannot be judged yet and go into stageFrames_. A command
  // byte without a form gives no operands to test, so its record is passed over.
  void checkRecord(int m, int k, const MotionRecord& record) {
    const CommandForm* form = commandByCode(record[kCommandByte]);
    if (!form) return;
    std::string where = recordName(m, k, *form);
    // With code 36 a nonzero byte 2 turns the operand named value into a script variable number,
    // so it gets a range test although its ref is None.
    bool fromVar = form->code == 36 && record[2] != 0;
    for (const OperandForm& op : form->operands) {
      int v = readComponent(record, op.parts[0]);
      bool absent = componentIsZero(record, op.parts[0]);
      std::string at = where + " " + op.name;
      switch (op.ref) {
        case RefKind::None:
          if (fromVar && std::string(op.name) == "value" && v >= kScriptVariables)
            problem("bin/allscript.d", at + " reads script variable " + std::to_string(v) + " of " +
                                           std::to_string(kScriptVariables));
          break;
        case RefKind::Motion:
          // A Target has a second part, the record within the motion, and is tested even when
          // zero. For other kinds a zero component is taken as naming no motion.
          if (op.kind == OperandKind::Target)
            checkMotionRef(at, v, readComponent(record, op.parts[1]));
          else if (!absent)
            checkMotionRef(at, v, -1);
          break;
        case RefKind::Image: {
          // Slots 7 to 13 are treated as slot 6, so v = 9 is looked up as 6 while the message
          // keeps the script's number. Maps and placements are not read yet at this point, so
          // frames from slot 6 have to wait.
          int slot = v >= 7 && v <= 13 ? kStageTileSlot : v;
          if (!havePicture_.count(slot) && !exists(picture(slot)))
            problem("bin/allscript.d", at + " draws from image slot " + std::to_string(v) +
                                           ", but " + picture(slot) + " is missing");
          else if (slot == kStageTileSlot)
            stageFrames_.push_back({m, k});
          else
            checkFrame(where, slot, record);
          break;
        }
        case RefKind::Sound:
          if (v == 26 || v > 58)
            problem("bin/allscript.d",
                    at + " plays sound " + std::to_string(v) + "; sounds are 0..25 and 27..58");
          break;
        case RefKind::DamageClass:
          if (v >= 1 && damageRows_ >= 0 && v >= damageRows_)
            problem("bin/allscript.d", at + " sets damage class " + std::to_string(v) +
                                           ", but bin/damage.bin has " +
                                           std::to_string(damageRows_) + " rows");
          break;
        case RefKind::Variable:
          if (v >= kScriptVariables)
            problem("bin/allscript.d", at + " names script variable " + std::to_string(v) + " of " +
                                           std::to_string(kScriptVariables));
          break;
        case RefKind::Field:
          if (v >= kObjectFields)
            problem("bin/allscript.d", at + " names object field " + std::to_string(v) + " of " +
                                           std::to_string(kObjectFields));
          break;
      }
    }
  }

  // A move record's frame must lie inside its picture (a picture of another size in a
  // player's pack is drawn clipped, which is never what the script meant).
  void checkFrame(const std::string& where, int slot, const MotionRecord& record,
                  const std::string& inStage = "") {
    auto size = pictureSize_.find(slot);
    if (size == pictureSize_.end()) return;
    // Bytes 6 and 7 hold y and x; the height and width are two-byte numbers at 8 and 10. With x =
    // 240 and w = 16 a picture 256 wide just holds the frame; w = 32 reaches 272 and is reported.
    int x = record[7], y = record[6];
    int w = int(readLE(Bytes(record.begin(), record.end()), 10, 2));
    int h = int(readLE(Bytes(record.begin(), record.end()), 8, 2));
    if (w == 0 || h == 0) return;
    auto [pw, ph] = size->second;
    if (x + w > pw || y + h > ph)
      problem("bin/allscript.d", where + " draws " + std::to_string(w) + "x" + std::to_string(h) +
                                     " at " + std::to_string(x) + "," + std::to_string(y) + " of " +
                                     picture(slot) + inStage + ", which is " + std::to_string(pw) +
                                     "x" + std::to_string(ph));
  }

  // The maps a stage reaches from its first map through the maps' exits.
  std::set<int> stageMaps(int first) const {
    // A map enters seen before it goes on the list, so loops of exits come to an end. The caller
    // has to make sure that first is a map in the pack.
    std::set<int> seen{first};
    std::vector<int> todo{first};
    while (!todo.empty()) {
      int m = todo.back();
      todo.pop_back();
      for (uint8_t e : maps_[size_t(m)].exits) {
        // Exits hold the map number plus one, with 0 for none: 5 leads to map 4. Numbers past the
        // pack are dropped here, as checkMaps has reported them.
        int next = int(e) - 1;
        if (e != 0 && size_t(next) < maps_.size() && seen.insert(next).second) todo.push_back(next);
      }
    }
    return seen;
  }

  // Every motion a motion can lead to: its branches, spawns and reactions.
  void followMotions(std::vector<int> todo, int tilePicture,
                     std::map<int, std::set<int>>& pictures) const {
    while (!todo.empty()) {
      int m = todo.back();
      todo.pop_back();
      // pictures[m] doubles as the visited mark: a motion is expanded once for each tile picture,
      // so cycles end and a second stage with the same tile picture repeats no work. Motions
      // without records get no entry.
      if (!motions_.has(m) || !pictures[m].insert(tilePicture).second) continue;
      for (uint32_t r = motions_.first(m); r < motions_.end(m); ++r) {
        const CommandForm* form = commandByCode(motions_.records[r][kCommandByte]);
        if (!form) continue;
        for (const OperandForm& op : form->operands)
          if (op.ref == RefKind::Motion && !componentIsZero(motions_.records[r], op.parts[0]))
            todo.push_back(readComponent(motions_.records[r], op.parts[0]));
      }
    }
  }

  // In play image slot 6 holds the tile picture of the map the stage started on, so the
  // frames a stage's motions draw from it are checked against that picture; motions no
  // stage places (the title's, the demo's, the program's own) against picture 6, which
  // the slot holds from start-up.
  void checkStageFrames() {
    std::map<int, std::set<int>> pictures;
    for (int first : stageFirstMaps()) {
      if (first < 0 || size_t(first) >= maps_.size()) continue;
      std::set<int> stage = stageMaps(first);
      std::vector<int> placed;
      for (const Placement& p : placements_)
        if (stage.count(p.map)) placed.push_back(p.type);
      followMotions(placed, maps_[size_t(first)].tilePicture, pictures);
    }
    for (auto [m, k] : stageFrames_) {
      // k counts within the motion, so the motion's first record is added back. commandByCode
      // cannot return null here, since checkRecord stored only records whose form it had found.
      const MotionRecord& record = motions_.records[motions_.first(m) + uint32_t(k)];
      std::string where = recordName(m, k, *commandByCode(record[kCommandByte]));
      auto found = pictures.find(m);
      if (found == pictures.end()) {
        checkFrame(where, kStageTileSlot, record);
        continue;
      }
      // A motion reached from stages with different tile pictures has to fit all of them, so one
      // record may be reported more than once.
      for (int tilePicture : found->second)
        checkFrame(where, tilePicture, record, " (image slot 6 in play)");
    }
  }

  // Every tile a map shows must be a cell of its tile picture.
  void checkTiles(const std::string& where, const MapRecord& r) {
    auto size = pictureSize_.find(r.tilePicture);
    if (size == pictureSize_.end()) return;
    // Tiles are 16 x 16 and part tiles at the edges do not count: a 256 x 128 picture gives 16 * 8
    // = 128 cells, tiles 0 to 127. 0xF0 and 0xFF are accepted whatever the size. The scan returns
    // at the first bad tile, so a map adds at most one such problem.
    int cells = (size->second.first / 16) * (size->second.second / 16);
    for (size_t i = 1; i < r.cells.size(); ++i) {
      int t = r.cells[i];
      if (t < cells || t == 0xF0 || t == 0xFF) continue;
      problem("map/map.pac", where + " shows tile " + std::to_string(t) + ", but " +
                                 picture(r.tilePicture) + " holds tiles 0.." +
                                 std::to_string(cells - 1));
      return;
    }
  }

  void checkMaps() {
    const char* f = "map/map.pac";
    Bytes b;
    std::string error;
    if (!load(f, b)) return;
    if (!readMapPack(b, maps_, error)) {
      problem(f, error);
      return;
    }
    if (int(maps_.size()) <= kHighestMap)
      problem(f, std::to_string(maps_.size()) + " maps; the program asks for maps up to " +
                     std::to_string(kHighestMap));
    for (size_t m = 0; m < maps_.size(); ++m) {
      const MapRecord& r = maps_[m];
      std::string where = "map " + std::to_string(m);
      if (r.width < 18)
        problem(f, where + " is " + std::to_string(r.width) + " columns; the screen needs 18");
      if (r.height < 20)
        problem(f, where + " is " + std::to_string(r.height) + " rows; the screen needs 20");
      if (attrBlocks_ >= 0 && r.attrBlock >= attrBlocks_)
        problem(f, where + " uses attribute block " + std::to_string(r.attrBlock) +
                       ", but bin/all.mhd has " + std::to_string(attrBlocks_));
      int slot = r.tilePicture;
      if (!havePicture_.count(slot) && !exists(picture(slot)))
        problem(f, where + " takes its tiles from " + picture(slot) + ", which is missing");
      else
        checkTiles(where, r);
      for (size_t e = 0; e < size_t(kExitCount); ++e)
        if (r.exits[e] != 0 && size_t(r.exits[e]) > maps_.size())
          problem(f, where + " exit " + std::to_string(e) + " leads to map " +
                         std::to_string(r.exits[e] - 1) + ", which is not in the pack");
    }
  }

  void checkPlacements() {
    const char* f = "bin/haichi.d";
    Bytes b;
    std::string error;
    if (!load(f, b)) return;
    std::vector<Placement> list;
    if (!readPlacements(b, list, error)) {
      problem(f, error);
      return;
    }
    if (!list.empty()) placements_.assign(list.begin() + 1, list.end());  // 0 is no placement
    if (int(list.size()) < kMinPlacementCount)
      problem(f, std::to_string(list.size()) +
                     " records; the object slots the play code uses need " +
                     std::to_string(kMinPlacementCount));
    // Walks list and not placements_, so that j is the record number in the file; placements_ has
    // lost record 0 and is shifted by one.
    for (size_t j = 1; j < list.size(); ++j) {
      const Placement& p = list[j];
      if (p.map < 0 || size_t(p.map) >= maps_.size()) continue;
      std::string where = "placement " + std::to_string(j) + " on map " + std::to_string(p.map);
      const MapRecord& r = maps_[size_t(p.map)];
      // Positions run 16 to a map cell. On a map of 18 by 20 cells x may be 0 to 272 and y -64 to
      // 256.
      if (p.x < 0 || p.x > (r.width - 1) * 16 || p.y < -64 || p.y > (r.height - 4) * 16)
        problem(f, where + " at " + std::to_string(p.x) + "," + std::to_string(p.y) +
                       " lies outside its map");
      if (haveMotions_ && !motions_.has(p.type))
        problem(f, where + " starts motion " + std::to_string(p.type) + ", which has no records");
    }
  }

  void checkAchievements() {
    Bytes b;
    if (!load(host::kAchievementListFile, b)) return;
    std::vector<host::Achievement> list;
    std::string error;
    if (!host::parseAchievementList(std::string(b.begin(), b.end()), list, error))
      problem(host::kAchievementListFile, error);
  }

  void checkSounds() {
    Bytes b;
    load("sound/se.ckb", b);
    for (int n = 0; n <= kHighestMusic; ++n) load("sound/" + std::to_string(n) + ".cks", b);
  }

  std::string dir_;
  std::vector<std::string>& problems_;
  std::set<std::string> checked_;
  std::set<int> havePicture_;
  std::map<int, std::pair<int, int>> pictureSize_;
  // -1 means that the count is not known, as opposed to a count of 0; tests against this and
  // attrBlocks_ are skipped while they are negative.
  int damageRows_ = -1;
  int attrBlocks_ = -1;
  bool haveMotions_ = false;
  MotionPack motions_;
  std::vector<MapRecord> maps_;
  std::vector<Placement> placements_;
  std::vector<std::pair<int, int>> stageFrames_;  // motion, record: frames drawn from slot 6
};

}  // namespace

bool validatePack(const std::string& dataDir, std::vector<std::string>& problems,
                  std::size_t* filesChecked) {
  // Entries the caller already had in problems do not affect the result; only growth during this
  // call counts.
  size_t before = problems.size();
  if (filesChecked != nullptr) *filesChecked = 0;
  if (!std::filesystem::is_directory(dataDir)) {
    problems.push_back(dataDir + ": not a folder");
    return false;
  }
  Validator validator(dataDir, problems);
  validator.run();
  if (filesChecked != nullptr) *filesChecked = validator.filesChecked();
  return problems.size() == before;
}

// Built on the first call and kept, so the reference stays valid. The names match those the
// Validator loads; a file added to one has to be added to the other, or the quick look and the
// full check disagree.
const std::vector<std::string>& packFiles() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> f;
    for (int n = 0; n <= kHighestPicture; ++n) f.push_back("png/" + std::to_string(n) + ".png");
    for (const char* name :
         {"txt/t.txt", "bin/damage.bin", "bin/all.mhd", "bin/allscript.d", "map/map.pac",
          "bin/haichi.d", "orvela_logo.png", "title.png", "pad/tex/vantor_1_bg.png",
          "pad/vantor_ui.ssbp", "sound/se.ckb", "font/labels.png"}) {
      f.push_back(name);
    }
    for (int n = 0; n <= kHighestMusic; ++n) f.push_back("sound/" + std::to_string(n) + ".cks");
    f.push_back(host::kAchievementListFile);
    return f;
  }();
  return files;
}

std::vector<std::string> missingPackFiles(const std::string& dataDir) {
  std::vector<std::string> missing;
  for (const std::string& name : packFiles()) {
    // The error_code form does not throw, so a path that cannot be examined is listed as missing;
    // for a folder that does not exist every name is.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(dataDir) / name, ec)) {
      missing.push_back(name);
    }
  }
  return missing;
}

}  // namespace formats
